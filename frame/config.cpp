/*
 * Gives callers a handle on one registry and the modules loaded into it. Config owns the Registry
 * on the heap and passes loads, lookups and calls on to it. A ModuleTable holds its module only
 * weakly and the methods here lock it anew, so once a later load has replaced that module they
 * answer false, nil or an empty list.
 */
#include "gamecfg/config.h"

#include <algorithm>

#include "frame/registry.h"

namespace gamecfg {

ModuleTable::ModuleTable(const std::shared_ptr<const Module>& module) : name_(module->name()), module_(module) {}

bool ModuleTable::Has(std::string_view operation) const noexcept {
  const auto module = module_.lock();
  return module && module->FindField(operation);
}

std::vector<std::string> ModuleTable::Names() const {
  std::vector<std::string> names;
  if (const auto module = module_.lock()) {
    for (const Module::Entry& entry : module->entries()) {
      if (module->FindField(entry.field)) names.emplace_back(entry.field);
    }
  }
  std::sort(names.begin(), names.end());
  return names;
}

Value ModuleTable::Data(std::string_view name) const noexcept {
  const auto module = module_.lock();
  return module ? module->FindData(name) : kNil;
}

Value ModuleTable::Run(std::string_view name, std::span<const ValueView> args) noexcept {
  // The lock lasts until the answer is made, so the operation and what it captures stay alive even
  // if the module is loaded again meanwhile.
  const auto module = module_.lock();
  const Operation* operation = module ? module->FindField(name) : nullptr;
  return operation ? operation->Run(args) : Value();
}

Config::Config() : Config(Settings()) {}

Config::Config(Settings settings) : registry_(std::make_unique<Registry>(nullptr, std::move(settings))) {}

Config::Config(Host& host, Settings settings) : registry_(std::make_unique<Registry>(&host, std::move(settings))) {}

// Starts with a fresh registry and swaps, so `other` keeps a usable one instead of a null pointer.
// Modules refer to their Registry by address, which the swap leaves unchanged.
Config::Config(Config&& other) noexcept : Config() { registry_.swap(other.registry_); }

Config& Config::operator=(Config&& other) noexcept {
  // The old registry goes away with `taken`. Self-assignment works too: `taken` draws the registry
  // out and the swap puts it back.
  Config taken(std::move(other));
  registry_.swap(taken.registry_);
  return *this;
}

Config::~Config() = default;

LoadResult Config::Load(std::string_view module) noexcept {
  for (const ModuleDefinition& definition : AllModules()) {
    if (definition.load_name != module) continue;
    const auto loaded = registry_->Load(definition);
    // A module that sets a prefix but no name loads with success and hands back no table.
    return {true, loaded->name().empty() ? std::nullopt : std::optional(ModuleTable(loaded))};
  }
  return {};
}

bool Config::Has(std::string_view name) const noexcept { return registry_->Find(name) != nullptr; }

std::vector<std::string> Config::Names() const {
  std::vector<std::string> names = registry_->Names();
  std::sort(names.begin(), names.end());
  return names;
}

std::optional<ModuleTable> Config::GlobalTable(std::string_view name) const {
  const auto module = registry_->FindGlobalTable(name);
  return module ? std::optional(ModuleTable(module)) : std::nullopt;
}

std::vector<std::string_view> Config::Modules() {
  std::vector<std::string_view> names;
  for (const ModuleDefinition& definition : AllModules()) names.push_back(definition.load_name);
  return names;
}

Value Config::Run(std::string_view name, std::span<const ValueView> args) noexcept {
  return registry_->Call(name, args);
}

}  // namespace gamecfg
