/*
 * Collects what a module publishes while it loads, and later unbinds or calls global names through
 * the registry. Publishing an operation appends an Entry and, for a global name, reserves its
 * place; Registry::Load binds the addresses of the operations once `entries_` has stopped growing.
 * Nothing may be published after that, as a reallocation would leave the bindings dangling.
 */
#include "frame/module.h"

#include <algorithm>

#include "frame/registry.h"

namespace gamecfg {

void Module::Adopt(Owned owned) noexcept { owned_.push_back(std::move(owned)); }

void Module::Publish(const char* name, const Operation& operation) noexcept {
  // Reads the prefix now, so Name or Prefix has to be called first: prefix "A" and name "Run" give
  // "A_Run".
  entries_.push_back({name, registry_.PlaceOf(Concat(prefix_, "_", name)), operation});
}

void Module::PublishAs(const char* field, const char* global_name, const Operation& operation) noexcept {
  entries_.push_back({field, registry_.PlaceOf(Cell(global_name)), operation});
}

void Module::PublishGlobalOnly(const char* global_name, const Operation& operation) noexcept {
  PublishAs("", global_name, operation);
}

void Module::PublishInTableOnly(const char* field, const Operation& operation) noexcept {
  entries_.push_back({field, std::nullopt, operation});
}

void Module::PublishWithNothingBehind(const char* name) noexcept { Publish(name, Operation()); }

void Module::PublishDataInTable(const char* field, const Table& data) noexcept {
  // There is one data field per module, so a second call replaces the first. Only the address is
  // kept, and `data` has to live as long as the module.
  data_field_ = field;
  data_ = &data;
}

bool Module::IsAmong(const Entry& entry, Names global_names) const noexcept {
  // Compares addresses, so a listed name that another module has taken over does not count as this
  // entry's.
  return std::any_of(global_names.begin(), global_names.end(),
                     [&](std::string_view name) { return registry_.Find(name) == &entry.operation; });
}

void Module::Withdraw(Names global_names) noexcept {
  for (const Entry& entry : entries_) {
    if (IsAmong(entry, global_names)) registry_.Withdraw(entry);
  }
}

void Module::WithdrawAllBut(Names global_names) noexcept {
  for (const Entry& entry : entries_) {
    if (!IsAmong(entry, global_names)) registry_.Withdraw(entry);
  }
}

Value Module::Call(std::string_view global_name, MoreArgs args) const noexcept {
  return registry_.Call(global_name, args);
}

Host& Module::host() const noexcept { return registry_.host(); }

const Settings& Module::settings() const noexcept { return registry_.settings(); }

const Operation* Module::FindField(std::string_view field) const noexcept {
  for (const Entry& entry : entries_) {
    // Global-only entries have an empty field, and asking for an empty name must not reach them.
    if (!field.empty() && entry.field == field && entry.operation.exists()) return &entry.operation;
  }
  return nullptr;
}

}  // namespace gamecfg
