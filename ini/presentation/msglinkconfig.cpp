// The clickable links inside chat messages. A marker is the opening of a link exactly as a message holds it.

#include "frame/module.h"

namespace gamecfg::ini {
namespace {

enum LinkType { kOpenTexasHall = 0, kAcceptTexasInvitation = 1 };

constexpr Cell kTryMarker = "[Link Let~me~try";
constexpr Cell kInvitationMarker = "[Link Invitation6";
constexpr Cell kJoinNow = "<color=0xffece804><link>[Join Now]</link></color>";

// clang-format off
struct Tables {
  // The markers whose links the client shows, and those whose links it leaves out.
  Table ClickLink = {{"show", {{"count", 2}, {0, kTryMarker}, {1, kInvitationMarker}}},
                     {"skip", {{"count", 1}, {0, "[Link Open~the~Forging~interface~to~participate!"}}}};

  // "show" takes the marker's place, and a click carries "secondkey": for link 0, the order to walk to NPC 6297.
  Table LinkData = Table{{"count", 2}} + Records(
           {"firstkey",        "secondkey",                        "show",   "linktype"},
      {{0, {kTryMarker,        "</F>NpcPosition_PathFind</N>6297", kJoinNow, kOpenTexasHall}},
       {1, {kInvitationMarker, "world",                            kJoinNow, kAcceptTexasInvitation}}});
};
// clang-format on

}  // namespace

void MsgLinkConfig(Module& module) {
  module.Name("MsgLinkConfig");
  auto& t = module.Own<Tables>();
  module.Publish("GetClickLink", [&](Arg list, Arg key) { return t.ClickLink[list][key].OrZeroFor(key, {"count"}); });
  module.Publish("GetLinkData", [&](Arg link, Arg field) { return t.LinkData[link][field].Or(""); });
  module.Publish("GetLinkDataCount", [&] { return t.LinkData["count"]; });
  module.Publish("Unload", [&] { Drop(t.ClickLink, t.LinkData); });
}

}  // namespace gamecfg::ini
