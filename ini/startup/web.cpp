// The mini-game web page: when its entry is shown, its web view, and its address with the player's identities, which
// the client signs in between.

#include "ini/startup/web.h"

#include "frame/debug_log.h"
#include "frame/module.h"
#include "gamecfg/host.h"
#include "ini/startup/web_text.h"

namespace gamecfg::ini {
namespace {

enum WebType { E_WEB_VORDA = 1 };

// clang-format off
struct Tables {
  // By web type: the view in pixels, which "show" 0 overrides with the full screen, and the window in local time.
  Table Pages = Records(
                     {"x", "y",  "w", "h", "show", "start_time",     "end_time"},
      {{E_WEB_VORDA, {  0,   0, 1334, 690,      0, "20210101000000", "20210428170000"}}});

  // By web type: the last request that had a check-code source.
  Table T_WebData;
};
// clang-format on

Value StartRequest(Tables& t, Cell web_type, const Table& player) {
  if (t.Pages[web_type].IsNil()) return {};
  Value source = CheckCodeSource({player["aid"], player["rid"], player["sid"], player["an"], kKeySlot, kSiteGameType,
                                  player["sid"], player["areano"]});
  if (!source.IsNil()) t.T_WebData.Set(web_type, player);
  return source;
}

// The site relies on plain HTTP and on the bare member names. It decodes the parameter before it reads the
// object, so the name has to be escaped as well as encoded.
std::string PageAddress(const Tables& t, const Settings& settings, Cell web_type, Cell sign) {
  if (web_type != E_WEB_VORDA) return "";
  const Cell player = t.T_WebData[web_type];
  const auto escaped_name = JsonEscape(player["an"]);
  // clang-format off
  return Concat("http://", settings.mini_game_host, ":8080/?returnparam=",
                "{AID:",        player["aid"],
                ",RID:",        player["rid"],
                ",SID:",        player["sid"],
                ",AN:\"",       urlencode(escaped_name), "\"",
                ",GameType:\"", kSiteGameType,           "\"",
                ",ServerId:\"", player["sid"],           "\"",
                ",AreaID:\"",   player["areano"],        "\"",
                ",Sign:\"",     urlencode(sign),         "\"}").value_or("");
  // clang-format on
}

}  // namespace

bool IsWebPageShown(Cell page, std::string_view now) {
  return !page.IsNil() && page["start_time"].AsText().value_or(now) <= now &&
         now <= page["end_time"].AsText().value_or(now);
}

void Web(Module& module) {
  module.Name("WebCfg");
  auto& t = module.Own<Tables>();
  module.Publish("GetShow", [&](Arg web_type) { return IsWebPageShown(t.Pages[web_type], module.host().LocalTime()); });
  module.Publish("GetInfo", [&](Arg web_type, Arg key, Arg fallback) { return t.Pages[web_type][key].Or(fallback); });
  module.Publish("GetCheckCode", [&](Arg web_type, Arg account_id, Arg role_id, Arg server_id, Arg role_name,
                                     Arg /*server_number*/, Arg area) {
    return StartRequest(t, web_type,
                        {{"aid", IntegerField(account_id)},
                         {"rid", IntegerField(role_id)},
                         {"sid", IntegerField(server_id)},
                         {"an", role_name},
                         {"areano", IntegerField(area)}});
  });
  module.Publish("GetUrl", [&](Arg web_type, Arg sign) { return PageAddress(t, module.settings(), web_type, sign); });
  module.Publish("GetJsCall", [] { return true; });
  PublishDebugLog(module, "okt.log");
}

}  // namespace gamecfg::ini
