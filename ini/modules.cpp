/*
 * Expands one list of modules twice: first to declare their functions, then to tabulate those
 * under their load names.
 */
#include "frame/registry.h"

namespace gamecfg {
namespace ini {

#define MODULE(load_name, Define) void Define(Module& module);
#include "ini/modules.inc"
#undef MODULE

}  // namespace ini

std::span<const ModuleDefinition> AllModules() noexcept {
  static constexpr ModuleDefinition kModules[] = {
#define MODULE(load_name, Define) {load_name, ini::Define},
#include "ini/modules.inc"
#undef MODULE
  };
  // The array is static, so the span stays valid after the return.
  return kModules;
}

}  // namespace gamecfg
