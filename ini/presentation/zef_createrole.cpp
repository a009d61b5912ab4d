// The slots of the role-creation screen: a man in each even slot, and the woman of the same profession after him.

#include "frame/module.h"

namespace gamecfg::ini {
namespace {

// clang-format off
struct Tables {
  // "space" is the pixels between slots. "pro" is a creation code, not a profession class; no slot has 18 or 19.
  Table roleData = Table{{"space", 30}, {"amount", 20}} + Records(
            {"faceAni", "pro"},
      {{ 0, {"Face9",       0}}, { 1, {"Face209",  1}},
       { 2, {"Face2",       2}}, { 3, {"Face202",  3}},
       { 4, {"Face4",       4}}, { 5, {"Face204",  5}},
       { 6, {"Face3",       6}}, { 7, {"Face203",  7}},
       { 8, {"Face5",       8}}, { 9, {"Face205",  9}},
       {10, {"Face6",      10}}, {11, {"Face206", 11}},
       {12, {"Face7",      12}}, {13, {"Face207", 13}},
       {14, {"Face8",      14}}, {15, {"Face208", 15}},
       {16, {"Face12",     16}}, {17, {"Face212", 17}},
       {18, {"Face10",     20}}, {19, {"Face210", 21}}});
};
// clang-format on

}  // namespace

void ZefCreateRole(Module& module) {
  module.Name("zef_createrole");
  auto& t = module.Own<Tables>();
  module.Publish("GetRoleSpaceX", [&] { return t.roleData["space"]; });
  module.Publish("GetRoleAmount", [&] { return t.roleData["amount"]; });
  module.Publish("GetRoleFaceAni", [&](Arg slot) { return t.roleData[slot]["faceAni"]; });
  module.Publish("GetRolePro", [&](Arg slot) { return t.roleData[slot]["pro"]; });
  module.Publish("Unload", [&] { Drop(t.roleData); });
}

}  // namespace gamecfg::ini
