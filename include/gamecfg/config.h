// The client's way in: load modules, then call their operations by name.
//
//   gamecfg::Config config;
//   config.Load("ini/blackjack");
//   gamecfg::Value y = config.Call("BlackJack_GetCardPos", 100, "y");
//
// No call fails or throws: whatever the name and the arguments, the answer is a Value. One Config and the Values it
// has handed out belong to one thread; two Configs share nothing.
#pragma once

#include <array>
#include <memory>
#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "gamecfg/host.h"
#include "gamecfg/settings.h"
#include "gamecfg/value.h"

namespace gamecfg {

class Module;
class Registry;

// The forms of Call that Config and ModuleTable have in common. Missing arguments are nil and surplus ones are ignored.
// A name with no operation behind it runs nothing and answers nil.
template <typename Target>
class CallsByName {
 public:
  // Takes integers, fractions, booleans, texts, Values, and nullptr for nil; but no char.
  template <Viewable... Args>
  Value Call(std::string_view name, const Args&... args) noexcept {
    const std::array<ValueView, sizeof...(Args)> views{ValueView(args)...};
    return Call(name, std::span<const ValueView>(views));
  }

  // For a client that learns its arguments at run time.
  Value Call(std::string_view name, std::span<const ValueView> args) noexcept {
    return static_cast<Target*>(this)->Run(name, args);
  }

  Value Call(std::string_view name, std::span<const Value> args) noexcept {
    std::array<ValueView, 16> few;
    if (args.size() > few.size()) return Call(name, std::vector<ValueView>(args.begin(), args.end()));
    for (std::size_t i = 0; i < args.size(); ++i) few[i] = args[i];
    return Call(name, std::span<const ValueView>(few.data(), args.size()));
  }
};

// A module's operations by their short names, as one load made them. Once the module is loaded again or its Config is
// gone, the table is empty: it keeps its name and answers nil.
class ModuleTable : public CallsByName<ModuleTable> {
 public:
  const std::string& name() const noexcept { return name_; }

  bool Has(std::string_view operation) const noexcept;

  // The short names that have an operation, sorted.
  std::vector<std::string> Names() const;

  // A data table that the module carries beside its operations; nil if there is none of that name.
  Value Data(std::string_view name) const noexcept;

 private:
  friend class CallsByName<ModuleTable>;
  friend class Config;

  explicit ModuleTable(const std::shared_ptr<const Module>& module);
  Value Run(std::string_view name, std::span<const ValueView> args) noexcept;

  std::string name_;
  std::weak_ptr<const Module> module_;
};

struct LoadResult {
  bool found = false;                // false: there is no such module, and nothing has changed
  std::optional<ModuleTable> table;  // none: the module hands nothing back

  explicit operator bool() const noexcept { return found; }
};

class Config : public CallsByName<Config> {
 public:
  // With a default Host of its own.
  Config();
  explicit Config(Settings settings);

  // `host` must outlive the Config.
  explicit Config(Host& host, Settings settings = {});

  // A Config that was moved from stays usable.
  Config(Config&& other) noexcept;
  Config& operator=(Config&& other) noexcept;
  ~Config();

  // Builds a fresh instance of a module, such as "ini/dice", and binds each of its global names to that instance.
  LoadResult Load(std::string_view module) noexcept;

  // Whether a call by this global name would run an operation.
  bool Has(std::string_view name) const noexcept;

  // The global names that have an operation, sorted.
  std::vector<std::string> Names() const;

  // The ModuleTable that a loaded module has put under a global name, as "ini/pctozefface" does.
  std::optional<ModuleTable> GlobalTable(std::string_view name) const;

  // The names that Load knows.
  static std::vector<std::string_view> Modules();

 private:
  friend class CallsByName<Config>;

  Value Run(std::string_view name, std::span<const ValueView> args) noexcept;

  std::unique_ptr<Registry> registry_;
};

}  // namespace gamecfg
