// The client's general settings: those that belong to no feature with a module of its own.

#include "ini/presentation/info.h"

#include "frame/module.h"

namespace gamecfg::ini {
namespace {

// clang-format off
struct Tables {
  const Settings& settings;
  Value SetupWeb = settings.settings_page_address;

  // Pixels. The channels are 0 nearby, 1 cross-server, 2 world, 3 system, 4 announcement and 5 general.
  Table Chat = {
      {"EmotionX",            20}, {"EmotionY",            80},
      {"MaxCount",            50},  // messages kept for each channel
      {"HideTime",          5000},  // milliseconds that a bubble stays at the card table
      // The channel that each screen opens with, and where its quick chat stands.
      {"OpenInMain",           1}, {"MainOffsetX",          0}, {"MainOffsetY",     0},
      {"OpenInTableChoose",    0}, {"ChooseOffsetX",       60}, {"ChooseOffsetY", -15},
      {"OpenInTable",          0}, {"TableOffsetX",       -40}, {"TableOffsetY",   10},
      {"OpenInMMO",            0}, {"MMOOffsetX",           0}, {"MMOOffsetY",      0},
      // The emotion panel. "EmotionLine" counts its rows and "EmotionRow" its columns.
      {"EmotionLine",          4}, {"EmotionRow",           6},
      {"EmotionSize",         50}, {"EmotionRealSize",     50},
      {"EmotionSpaceWidth",   15}, {"EmotionSpaceHeight",  10}};

  Table T_Info = {
      {"Magic",      {{"DefAtkDis",                     6},
                      {"AtkAngle",                    120},    // degrees
                      {"MaxChgNum",                     5}}},  // target switches
      {"Gift",       {{"PlusNum",                   10000},    // what one press of "+" adds
                      {"BoYiLev",                       1},    // the gaming level needed to give
                      {"LessMoney",                100000},    // the smallest gift
                      {"ServiceCharge",                 0},
                      {"ThresholdValue",        100000000},    // from here on the client asks twice
                      {"BeginTime",            2021052000},    // YYYYMMDDHH, local time
                      {"EndTime",              2023052023},
                      {"SendSpace",                 60000}}},  // milliseconds between reminders
      {"NetConnect", {{"AccountServerTimeOut",         10},
                      {"GameServerTimeOut",            10},
                      {"ConnectASTimeOut",             60}}}};

  // The money condition for gold and for the premium currency.
  Table GoldCfg = {{"money", 2100}, {"emoney", 0}};

  // The quest file by exact server type.
  Table MissionIni = {{0, "ini/Questinfo.ini"}, {16, "ini/QuestinfoPassionServer.ini"}};

  // The rebate shop. A refresh costs tokens of the item "costType".
  Table T_RebateInfo = {{"costType",     3322775},
                        {"npcID",          24702},
                        {"cost_value",         1},
                        {"cost_inc",           1},
                        {"cost_limit",        30},
                        {"refreshDelay",       2}};

  // The effect that marks a suspicious item in the bag.
  Table MpcGoodsInfo = {{"ShadinessOffsetX", 45}, {"ShadinessOffsetY", 40},
                        {"ShadinessScaleX",   0}, {"ShadinessScaleY",   0}};

  // The seconds of play time left at which a minor is warned, ascending.
  Table T_Nonage_Offline = List({60, 120, 180, 300, 900, 1800});

  // By dialog id; records may nest to any depth.
  Table T_DlgInfo = {{766, {{"BetSound", ""}, {"PotEffect", ""}}}};

  // How the number of a Texas win moves, and by seat the rotation of the coin-dealing effect in degrees.
  Table TexasEff = Table{{"WinNumMoveTime", 100},  // milliseconds a step
                         {"WinNumMoveDis",    1},  // pixels a step
                         {"WinNumMoveMax",   20}} + Records(
           {"x", "y", "z"},
      {{0, {  0,   0,   0}},
       {1, {  0,   5,   0}},
       {2, { 60,  10,   0}},
       {3, { 30, 300,   0}},
       {4, {-30, 280,   0}},
       {5, {-30, 185,   0}},
       {6, { 20, 170,   0}},
       {7, {-10, 100,   0}},
       {8, {  0,  90,   0}}});
};
// clang-format on

// The bubbles are controls of dialog 1844, five sizes for other players' words and five for the player's own.
Cell ChatBubbleId(Cell text_length, Cell bubble_kind) {
  constexpr int kOthersBubble = 3000;
  constexpr int kOwnBubble = 5000;
  if (!text_length.IsNumber()) return kNil;
  int control = bubble_kind == kOthersBubble ? kOthersBubble : kOwnBubble;
  for (const int longest_that_fits : {22, 44, 66, 88}) {
    if (text_length > longest_that_fits) ++control;
  }
  return control;
}

// Only the boolean false protects a target; nil does not.
bool CanAttack(Cell id, Cell show_life) { return !(id <= 899999 && show_life == false); }

Cell AttackRange(Cell distance) { return distance > 1 ? distance - 1 : distance.IfNumber(); }

// The limit is tested before the first cost is added, which could overflow. A negative count is not corrected.
Cell RefreshCost(Cell rebate, Cell refreshes_made) {
  const Cell increase = refreshes_made * rebate["cost_inc"];
  return increase > rebate["cost_limit"] - rebate["cost_value"] ? rebate["cost_limit"]
                                                                : rebate["cost_value"] + increase;
}

Cell MinutesToAnnounce(Cell warnings, Cell seconds_left) {
  const auto is_due = [&](Cell seconds) { return seconds_left <= seconds; };
  return FloorDivide(FirstEntry(warnings, is_due), 60).Or(0);
}

}  // namespace

Cell ValueOnKeyPath(Cell tree, MoreArgs keys) {
  for (const ValueView key : keys) {
    tree = tree[key];  // A key that is nil or a record finds nothing.
    if (tree.kind() != Kind::kRecord) return tree.IfSet();
  }
  return kNil;
}

void Info(Module& module) {
  module.Name("Info");
  auto& t = module.Own<Tables>(module.settings());
  module.Publish("GetChatInfo", [&](Arg key) { return t.Chat[key].Or(0); });
  module.Publish("GetInfo", [&](Arg group, Arg key, Arg fallback) { return t.T_Info[group][key].Or(fallback); });
  module.Publish("GetMoneyCondition", [&](Arg currency) { return t.GoldCfg[currency]; });
  module.Publish("GetMissionIni",
                 [&](Arg server_type, Arg fallback) { return t.MissionIni[server_type].Or(fallback); });
  module.Publish("GetRebateInfo", [&](Arg key, Arg fallback) { return t.T_RebateInfo[key].Or(fallback); });
  module.Publish("GetMpcGoodsInfo", [&](Arg key) { return t.MpcGoodsInfo[key].Or(0); });
  module.Publish("GetTexasEffInfo", [&](Arg seat, Arg axis) { return t.TexasEff[seat][axis].Or(0); });
  module.Publish("GetTexasInfo", [&](Arg key) { return t.TexasEff[key].Or(0); });

  module.Publish("GetPokerChatBubbleId",
                 [](Arg text_length, Arg bubble_kind) { return ChatBubbleId(text_length, bubble_kind); });
  module.Publish("CanPK", [](Arg /*pk_mode*/, Arg id, Arg show_life) { return CanAttack(id, show_life); });
  module.Publish("GetMagicAtkRange",
                 [](Arg /*magic_type*/, Arg /*level*/, Arg /*range*/, Arg distance) { return AttackRange(distance); });
  module.Publish("GetRebateRefreshCost",
                 [&](Arg refreshes_made) { return RefreshCost(t.T_RebateInfo, refreshes_made); });
  module.Publish("GetNonageOffLineTip", [&](Arg seconds_online, Arg seconds_allowed) {
    return MinutesToAnnounce(t.T_Nonage_Offline, seconds_allowed - seconds_online);
  });
  module.Publish("GetDlgMultiInfo", [&](Arg dialog, Arg fallback, MoreArgs keys) {
    return ValueOnKeyPath(t.T_DlgInfo[dialog], keys).Or(fallback);
  });
  module.Publish("IsNeedCheckLook", [](Arg look) { return look.IsOneOf({5, 6, 7, 8}); });

  module.Publish("GetPokerChatHeight", [] { return 110; });  // pixels for one chat record at the table
  module.Publish("GetMagicTargetEffect", [] { return "TargetEffect"; });
  module.Publish("GetPokerInvitedCD", [] { return 10000; });   // milliseconds
  module.Publish("GetPokerInvitedTimeOut", [] { return 0; });  // 0 leaves it to the client
  module.Publish("GetEmotionWidth", [] { return 26; });
  module.Publish("GetAchievnetFitstEff", [] { return "activity_yindao"; });
  module.Publish("GetTextGuidClickFitstEff", [] { return "dzpk_xsjcgq"; });
  module.Publish("GetSetupWeb", [&] { return t.SetupWeb; });

  // Keeps SetupWeb, Chat, GoldCfg, MpcGoodsInfo and TexasEff.
  module.Publish("Unload", [&] { Drop(t.T_Info, t.T_RebateInfo, t.MissionIni, t.T_Nonage_Offline, t.T_DlgInfo); });
  module.PublishWithNothingBehind("GetZEFSWitchScenesTime");
}

}  // namespace gamecfg::ini
