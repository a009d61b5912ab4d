// The runtime permissions that the client asks the mobile system for, each with the key of its explaining text.

#include "frame/module.h"

namespace gamecfg::ini {
namespace {

// clang-format off
struct Tables {
  // The count is 1, not 2: a client that walks the list does not ask for the camera.
  Table Permissions = Table{{"amount", 1}} + Records(
           {"text",                            "permission"},
      {{0, {"STR_PERMISSION_READ_PHONE_STATE", "android.permission.READ_PHONE_STATE"}},
       {1, {"STR_PERMISSION_CAMERA",           "android.permission.CAMERA"}}});
};
// clang-format on

}  // namespace

void Permission(Module& module) {
  module.Name("permission");
  auto& t = module.Own<Tables>();
  module.Publish("GetPermissonAmount", [&] { return t.Permissions["amount"]; });
  module.Publish("GetPermissonTextByIndex", [&](Arg index) { return t.Permissions[index]["text"]; });
  module.Publish("GetPermissonByIndex", [&](Arg index) { return t.Permissions[index]["permission"]; });
  module.Publish("Unload", [&] { Drop(t.Permissions); });
}

}  // namespace gamecfg::ini
