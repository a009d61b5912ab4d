// One load of one module: what it owns and the names it publishes. It brings in the tables, searches and texts
// that every module is written with.
//
// Invariant: a Module and its operations stay where they are until the module is loaded again, so an Unload can drop
// tables and withdraw names, its own included, while it runs.
#pragma once

#include <cstdint>
#include <initializer_list>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "frame/cell.h"
#include "frame/operation.h"
#include "frame/search.h"
#include "frame/table.h"
#include "frame/text.h"
#include "gamecfg/settings.h"

namespace gamecfg {

class Host;
class Registry;

// The current login: the only state that modules share. `userdata` writes it, and sets it back to all nil when it is
// loaded; the others read it through ini/server_type.h.
struct T_UserData {
  std::optional<std::int64_t> serverType;
  std::optional<bool> isNewServer;
  std::optional<bool> isPassion;
};

class Module {
 public:
  using Names = std::initializer_list<std::string_view>;

  struct Entry {
    std::string_view field;            // its name in the ModuleTable; empty if it has none
    std::optional<std::size_t> place;  // of its global name in the registry, if it has one
    Operation operation;
  };

  Module(Registry& registry, T_UserData& login) noexcept : registry_(registry), login_(login) {}
  Module(const Module&) = delete;
  Module& operator=(const Module&) = delete;

  // ---- While the module loads. All names are string literals.

  // Names the ModuleTable that the load hands back, and with it the prefix of the global names.
  void Name(const char* name) noexcept { name_ = prefix_ = name; }

  // Sets a prefix that is not the ModuleTable's name. A module with a prefix and no name hands nothing back.
  void Prefix(const char* prefix) noexcept { prefix_ = prefix; }

  // Builds tables or state that last as long as this load.
  template <typename T, typename... Args>
  T& Own(const Args&... args) noexcept {
    T* owned = new T{args...};
    Adopt({owned, [](void* pointer) { delete static_cast<T*>(pointer); }});
    return *owned;
  }

  // The rule: `name` in the ModuleTable, and the prefix, "_" and `name` as the global name.
  void Publish(const char* name, const Operation& operation) noexcept;

  // The exceptions.
  void PublishAs(const char* field, const char* global_name, const Operation& operation) noexcept;
  void PublishGlobalOnly(const char* global_name, const Operation& operation) noexcept;
  void PublishInTableOnly(const char* field, const Operation& operation) noexcept;
  void PublishWithNothingBehind(const char* name) noexcept;
  void PublishDataInTable(const char* field, const Table& data) noexcept;
  void PublishTableItself() noexcept { table_is_global_ = true; }

  // ---- While an operation runs.

  // Takes global names out of the registry, unless another module has published them since.
  void Withdraw(Names global_names) noexcept;
  void WithdrawAll() noexcept { WithdrawAllBut({}); }
  void WithdrawAllBut(Names global_names) noexcept;

  // Calls whichever operation stands behind a global name now.
  Value Call(std::string_view global_name, MoreArgs args = {}) const noexcept;

  T_UserData& login() const noexcept { return login_; }
  Host& host() const noexcept;
  const Settings& settings() const noexcept;

  // ---- For the registry and the ModuleTable.

  std::string_view name() const noexcept { return name_; }
  bool table_is_global() const noexcept { return table_is_global_; }
  const std::vector<Entry>& entries() const noexcept { return entries_; }
  const Operation* FindField(std::string_view field) const noexcept;
  Cell FindData(std::string_view field) const noexcept { return data_ && field == data_field_ ? *data_ : kNil; }

 private:
  using Owned = std::unique_ptr<void, void (*)(void*)>;

  void Adopt(Owned owned) noexcept;
  bool IsAmong(const Entry& entry, Names global_names) const noexcept;

  Registry& registry_;
  T_UserData& login_;
  std::string_view name_;
  std::string_view prefix_;
  bool table_is_global_ = false;
  std::vector<Entry> entries_;
  std::string_view data_field_;
  const Table* data_ = nullptr;
  std::vector<Owned> owned_;
};

}  // namespace gamecfg
