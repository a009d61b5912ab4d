// The loaded modules of one Config, and which operation stands behind each global name.
//
// Invariant: a name is bound to nothing, or to an operation of a module that the registry holds.
#pragma once

#include <memory>
#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "frame/module.h"
#include "gamecfg/host.h"
#include "gamecfg/settings.h"

namespace gamecfg {

struct ModuleDefinition {
  std::string_view load_name;
  void (*define)(Module& module);
};

// Every module there is. The frame knows none of them: ini/modules.cpp defines this.
std::span<const ModuleDefinition> AllModules() noexcept;

class Registry {
 public:
  // Without a `host` the registry makes a default one.
  Registry(Host* host, Settings settings);

  // Makes a fresh instance, binds its names and lets go of the instance before it.
  std::shared_ptr<const Module> Load(const ModuleDefinition& definition) noexcept;

  const Operation* Find(std::string_view name) const noexcept {
    const auto place = places_[name].AsInteger();
    return place ? bound_[static_cast<std::size_t>(*place)] : nullptr;
  }

  Value Call(std::string_view name, MoreArgs args) const noexcept {
    const Operation* operation = Find(name);
    return operation ? operation->Run(args) : Value();
  }

  // A global name's number, which it keeps from the first time it is asked for.
  std::size_t PlaceOf(ValueView name) noexcept;

  // Unbinds the entry's global name if it still reaches that entry.
  void Withdraw(const Module::Entry& entry) noexcept;

  // The names that have an operation, in no order.
  std::vector<std::string> Names() const;

  // The module that has put its ModuleTable under this global name, if any.
  std::shared_ptr<const Module> FindGlobalTable(std::string_view name) const noexcept;

  Host& host() const noexcept { return host_; }
  const Settings& settings() const noexcept { return settings_; }

 private:
  struct Loaded {
    std::string_view load_name;
    std::shared_ptr<const Module> module;
  };

  std::unique_ptr<Host> default_host_;
  Host& host_;
  Settings settings_;
  T_UserData login_;
  std::vector<Loaded> loaded_;
  Table places_;  // global name -> its place in bound_
  std::vector<const Operation*> bound_;
};

}  // namespace gamecfg
