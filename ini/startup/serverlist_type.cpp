// The control scheme of a game server, by exact name: 0 normal, 1 joystick. Despite the operation's name, this number
// is no server type.

#include "frame/module.h"

namespace gamecfg::ini {
namespace {

struct Tables {
  const Settings& settings;
  Table ControlScheme = {{settings.joystick_server, 1}};
};

}  // namespace

void ServerListType(Module& module) {
  module.Name("serverlist_type");
  auto& t = module.Own<Tables>(module.settings());
  module.Publish("GetServerType", [&](Arg server_name) { return t.ControlScheme[server_name].Or(0); });
  module.Publish("Unload", [&] { Drop(t.ControlScheme); });
}

}  // namespace gamecfg::ini
