// The short list of NPC types that the client shows.

#include "frame/module.h"

namespace gamecfg::ini {
namespace {

struct Tables {
  Table npcData = {{"amount", 3}, {0, 1}, {1, 679}, {2, 6120}};
};

}  // namespace

void ZefNpc(Module& module) {
  module.Name("zefnpc");
  auto& t = module.Own<Tables>();
  module.Publish("GetShowNpcAmount", [&] { return t.npcData["amount"]; });
  module.Publish("GetNpcType", [&](Arg entry) { return t.npcData[entry.IfNumber()]; });
  module.Publish("Unload", [&] { Drop(t.npcData); });
}

}  // namespace gamecfg::ini
