/*
 * Keeps the modules of one Config alive and leads each global name to the operation behind it now.
 * `places_` gives a name a lasting index into `bound_`, and loading or withdrawing changes just
 * the pointer stored there. Modules reserve these places while they are defined, and Load binds
 * them afterwards.
 */
#include "frame/registry.h"

namespace gamecfg {

// `host_` may refer to `*default_host_`, so that member has to be declared, and thereby
// initialized, before it. This order also lets the default host outlive the modules.
Registry::Registry(Host* host, Settings settings)
    : default_host_(host ? nullptr : std::make_unique<Host>()),
      host_(host ? *host : *default_host_),
      settings_(std::move(settings)) {}

std::shared_ptr<const Module> Registry::Load(const ModuleDefinition& definition) noexcept {
  auto module = std::make_shared<Module>(*this, login_);
  definition.define(*module);

  // A module publishes the same names at every load, so after this none is left with the instance before.
  for (const Module::Entry& entry : module->entries()) {
    // An entry with nothing behind it also clears what another module has bound to the name.
    if (entry.place) bound_[*entry.place] = entry.operation.exists() ? &entry.operation : nullptr;
  }
  std::erase_if(loaded_, [&](const Loaded& earlier) { return earlier.load_name == definition.load_name; });
  loaded_.push_back({definition.load_name, module});
  return module;
}

std::size_t Registry::PlaceOf(ValueView name) noexcept {
  if (const auto place = places_[name].AsInteger()) return static_cast<std::size_t>(*place);
  // Stores the size before `bound_` grows, so the fourth name gets place 3.
  places_.Set(name, bound_.size());
  bound_.emplace_back();
  return bound_.size() - 1;
}

void Registry::Withdraw(const Module::Entry& entry) noexcept {
  if (entry.place && bound_[*entry.place] == &entry.operation) bound_[*entry.place] = nullptr;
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

}  // namespace gamecfg
