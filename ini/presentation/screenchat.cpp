// Screen chat, the messages laid over the game screen: their skins and styles, and the item that sends them.

#include "frame/module.h"

namespace gamecfg::ini {
namespace {

constexpr Cell kHowToObtain = "STR_SCREEN_CHAT_SKIN_ACCESS_1";

// clang-format off
struct Tables {
  // By skin id.
  Table T_ScreenSkin = Records(
              {"Bg",            "Effect", "Access"},
      {{1000, {"DMskin_Kuang3", "",       ""}},
       { 100, {"DMskin_White",  "dmk_cl", kHowToObtain}},
       { 200, {"DMskin_Black",  "dmk_sq", kHowToObtain}},
       { 300, {"DMskin_Red",    "dmk_hg", kHowToObtain}},
       { 400, {"DMskin_Gold",   "dmk_jl", kHowToObtain}},
       { 500, {"DMskin_Green",  "dmk_lg", kHowToObtain}},
       { 600, {"DMskin_Purple", "dmk_hd", kHowToObtain}}});

  // The skin ids in list order.
  Table T_ReferebceId = Table{{"Count", 7}} + ListFrom(0, {1000, 100, 200, 300, 400, 500, 600});

  // Pixels.
  Table T_ScreenSkinOff = {{"Effectoffx", 10}, {"Effectoffy", 30},
                           {"BgoffUp", -20}, {"BgoffDown", 0}, {"BgoffWidth", 20}};

  // The item and its message styles. "Color" is an index into the client's colour settings.
  Table T_ScreenChatTool = Table{{"ToolId", 3314137}, {"Num", 6}} + Records(
           {"Text",                    "Color", "AreaStyle", "FontSize"},
      {{0, {"STR_SCREEN_CHAT_STAGE_1",       3,           0,         32}},
       {1, {"STR_SCREEN_CHAT_STAGE_2",       4,           1,         32}},
       {2, {"STR_SCREEN_CHAT_STAGE_3",       5,           2,         32}},
       {3, {"STR_SCREEN_CHAT_STAGE_4",       6,           0,         20}},
       {4, {"STR_SCREEN_CHAT_STAGE_5",       7,           1,         20}},
       {5, {"STR_SCREEN_CHAT_STAGE_6",       8,           2,         20}}});
};
// clang-format on

}  // namespace

void ScreenChat(Module& module) {
  module.Name("ScreenChat");
  auto& t = module.Own<Tables>();
  module.Publish("GetScreenSkin", [&](Arg skin, Arg field) { return t.T_ScreenSkin[skin][field]; });
  module.Publish("GetScreenSkinInfo", [&](Arg key) { return t.T_ReferebceId[key]; });
  module.Publish("IsScreenChatTool", [&](Arg item_type) { return item_type == t.T_ScreenChatTool["ToolId"] ? 1 : 0; });
  module.Publish("GetScreenChatTool",
                 [&](Arg style, Arg field) { return t.T_ScreenChatTool[style][field].OrEmptyFor(field, {"Text"}); });
  module.Publish("GetScreenChatToolNum", [&] { return t.T_ScreenChatTool["Num"]; });
  module.Publish("GetScreenSkinOff", [&](Arg key) { return t.T_ScreenSkinOff[key].Or(0); });
}

}  // namespace gamecfg::ini
