#include "frame/registry.h"

namespace gamecfg {

Registry::Registry(Host* host, Settings settings)
    : default_host_(host ? nullptr : std::make_unique<Host>()),
      host_(host ? *host : *default_host_),
      settings_(std::move(settings)) {}

std::shared_ptr<const Module> Registry::Load(const ModuleDefinition& definition) noexcept {
  auto module = std::make_shared<Module>(*this, login_);
  definition.define(*module);

  // A module publishes the same names at every load, so after this none is left with the instance before.
  for (const Module::Entry& entry : module->entries()) {
    if (!entry.global.IsNil()) BindingOf(entry.global) = entry.operation.exists() ? &entry.operation : nullptr;
  }
  std::erase_if(loaded_, [&](const Loaded& earlier) { return earlier.load_name == definition.load_name; });
  loaded_.push_back({definition.load_name, module});
  return module;
}

void Registry::Withdraw(const Module::Entry& entry) noexcept {
  if (entry.global.IsNil()) return;
  const Operation*& binding = BindingOf(entry.global);
  if (binding == &entry.operation) binding = nullptr;
}

std::vector<std::string> Registry::Names() const {
  std::vector<std::string> names;
  for (const auto& field : places_.Fields()) {
    const std::string_view name = field.key.AsText().value_or("");
    if (Find(name)) names.emplace_back(name);
  }
  return names;
}

std::shared_ptr<const Module> Registry::FindGlobalTable(std::string_view name) const noexcept {
  for (const Loaded& loaded : loaded_) {
    if (loaded.module->table_is_global() && loaded.module->name() == name) return loaded.module;
  }
  return nullptr;
}

const Operation*& Registry::BindingOf(const Value& name) noexcept {
  if (const auto place = places_[name].AsInteger()) return bound_[static_cast<std::size_t>(*place)];
  places_.Set(name, bound_.size());
  return bound_.emplace_back();
}

}  // namespace gamecfg
