// Which professions the role-selection view offers on a game server. The texts have the form of the values in the
// [RoleSelect] section of the client's ini/info.ini.

#include "frame/module.h"

namespace gamecfg::ini {
namespace {

// clang-format off
struct Tables {
  // By server id. Each profession has one sort number, one offset, and a pair of creation codes: male, female.
  Table Layouts = {
      {207, {{"ViewSort",   "0-1-3"},
             {"ViewOffset", "-70,-95,-120"},
             {"ViewParam",  "0-1-4-5-2-3"}}},
      {205, {{"ViewSort",   "0-1-3-8"},
             {"ViewOffset", "-70,-95,-120,-80"},
             {"ViewParam",  "0-1-4-5-2-3-16-17"}}},
      {302, {{"ViewSort",   "0-1-3-8-9-2-4-5-6-7"},
             {"ViewOffset", "-70,-95,-120,-80,-70,-70,-70,-70,-70,-120"},
             {"ViewParam",  "0-1-4-5-2-3-16-17-20-21-12-13-14-15-10-11-8-9-6-7"}}}};
};
// clang-format on

}  // namespace

void RoleSelect(Module& module) {
  module.Name("RoleSelect");
  auto& t = module.Own<Tables>();
  module.Publish("GetInfo", [&](Arg key, Arg server_id) { return t.Layouts[server_id][key].Or(""); });
  // Keeps Layouts.
  module.Publish("Unload", [] {});
}

}  // namespace gamecfg::ini
