// The allow list of game servers, by exact name: 1 for a listed server, 0 for any other.

#include "frame/module.h"

namespace gamecfg::ini {
namespace {

struct Tables {
  const Settings& settings;
  Table AllowList = {{settings.listed_server, 1}};
};

}  // namespace

void ServerListCn(Module& module) {
  module.Name("serverlist_cn");
  auto& t = module.Own<Tables>(module.settings());
  module.Publish("IsServerValid", [&](Arg server_name) { return t.AllowList[server_name].Or(0); });
  module.Publish("Unload", [&] { Drop(t.AllowList); });
}

}  // namespace gamecfg::ini
