// The activity centre: its daily tabs, the calendar of regular play and the special-activity pages. Display texts are
// GBK. The module reads no server type: the client applies each row's show code, and reads the fields with "New" in
// their names on new servers.

#include "frame/gbk.h"
#include "frame/module.h"

namespace gamecfg::ini {
namespace {

// The servers on which the client shows a row.
enum Show { kNever = 0, kAll = 1, kOld = 2, kNew = 3, kPassion = 4 };

constexpr Cell kSurvivalTitle = "生存挑战赛"_gbk;
constexpr Cell kSurvivalBackground = "ActivityCenter_JulyEatChicken";

// clang-format off
// A list button, and the dialog's title while it is chosen.
Table ListButton(Cell text, Show show) {
  return {{"DlgTitleAni",  "ActivityCenter_Title"}, {"DlgTitleNewAni", "ActivityCenter_Title"},
          {"TitleOffsetX", 0},                      {"TitleOffsetY",   0},
          {"ListBtnText",  text},                   {"ListBtnTextNew", text},
          {"Show",         show}};
}

// `key` is the client's own number for the page that the tab opens.
Table Tab(Cell text, int key) { return ListButton(text, kAll) + Table{{"Key", key}}; }

// Where path-finding leads, in map cells. NPC 0 opens no dialog.
Table Target(int map, int x, int y, int npc, int radius = 0) {
  return {{"MapID", map}, {"MapX", x}, {"MapY", y}, {"Radius", radius}, {"NpcID", npc}, {"GUIID", 0}};
}

// An activity that runs the whole day on each of its weekdays.
Table Play(Show show, Cell background, Cell weekdays, const Table& target, Cell items) {
  return target + Table{{"Show",        show},
                        {"InsideBgAni", background},
                        {"ItemType",    items},
                        {"Time",        {{"Year", "20120113-20900113"}, {"WDay", weekdays}, {"Hower", "00002359"}}}};
}

// The path-find button has a rectangle in pixels for big screens and one for small screens.
Table Page(int id, Cell title, Show show, Cell background, const Table& target) {
  const Table button = {{"x", 555}, {"y", 435}, {"w", 135}, {"h", 45}};
  return ListButton(title, show) + target + Table{{"ID",                id},
                                                  {"InsideBgAni",       background},
                                                  {"InsideBtnAni",      "ActivityCenter_ActivityBtn"},
                                                  {"InsideBtnText",     "立即寻路"_gbk},
                                                  {"InsideBtnGUIBig",   button},
                                                  {"InsizeBtnGUISmall", button}};
}

// Starter data: the title and the background of the moon-themed page, rows 0 and 1.
Table StarterMoonPage() {
  constexpr Cell kTitle = "赏月活动"_gbk;
  return SameFor(0, 1, {{"ListBtnText", kTitle}, {"ListBtnTextNew", kTitle},
                        {"InsideBgAni", "ActivityCenter_MoonPage"}});
}

struct Tables {
  // The activity-welfare list's text colours: of a completed entry, and of every other.
  Table Other = {{"OverFontColor", 0xFF7FFF00}, {"OtherFontColor", 0xFFF7F6AB}};

  Table Daily = {
      {"Count", 5},
      {0, Tab("更新公告"_gbk,  2)},   // update notice
      {1, Tab("日常签到"_gbk,  6)},   // daily sign-in
      {2, Tab("活跃福利"_gbk,  5)},   // activity welfare
      {3, Tab("常规玩法"_gbk, 10)},   // regular play
      {4, Tab("魔头追缉"_gbk,  8)}};  // boss pursuit

  Table NoramlPlay = {
      {"Count", 14},
      //        show      background                weekdays                  map    x    y    NPC
      // Dark-city battle
      { 0, Play(kOld,     "ActivityCenter_WZjzmc",  "1,3,5",         Target( 1002, 275, 484,  3215),
                "3008058,3008059,3200326,790001,723087")},
      // Horse race
      { 1, Play(kOld,     "ActivityCenter_WZqmds",  "1,2,3,4,5",     Target( 1002, 392, 472,  6001),
                "3312884,3312886")},
      { 2, Play(kPassion, "ActivityCenter_WZqmds",  "1,2,3,4,5",     Target( 1036, 283, 251,  6001),
                "3312884,3312886")},
      // War-flag contest
      { 3, Play(kOld,     "ActivityCenter_WZzqzbs", "6",             Target( 1002, 317, 318,   380),
                "3312887")},
      { 4, Play(kPassion, "ActivityCenter_WZzqzbs", "6",             Target(10364, 222, 237,   380),
                "3312887")},
      // Battle-zone kills
      { 5, Play(kOld,     "ActivityCenter_WZzcsd",  "2,4,6",         Target( 1002, 260, 442, 10123),
                "3312888")},
      // Cross-server task
      { 6, Play(kOld,     "ActivityCenter_WZkfrw",  "1,2,3,4,5,6,7", Target( 1002, 395, 344, 17400),
                "3600029,3200000,3200004,3200001,3200005")},
      { 7, Play(kPassion, "ActivityCenter_WZkfrw",  "1,2,3,4,5,6,7", Target(10364, 283, 291, 17400),
                "3600029,3200000,3200004,3200001,3200005")},
      // Guild contest
      { 8, Play(kOld,     "ActivityCenter_WZbpzbs", "7",             Target( 1002, 323, 251,  4362),
                "3312887")},
      { 9, Play(kPassion, "ActivityCenter_WZbpzbs", "7",             Target(10364, 295, 239,  4362),
                "3312887")},
      // Dragon-island battle
      {10, Play(kOld,     "ActivityCenter_WZszsld", "7",             Target( 1002, 275, 467,  9998),
                "3312888")},
      // Weekly event
      {11, Play(kOld,     "ActivityCenter_WZbtzhy", "7",             Target( 1002, 246, 469, 19127),
                "3302997,3008733,3008970,3008727")},
      // Spirit-realm event
      {12, Play(kOld,     "ActivityCenter_WZglsj",  "7",             Target(10137, 453, 480, 20823),
                "3303520,3303521,3303527,3303975,3307086")},
      // Mine adventure
      {13, Play(kOld,     "ActivityCenter_WZkdmx",  "7",             Target( 1002, 208, 373,  1152),
                "3007530,3007531,3007532,3007533")}};

  // "Rebate" is the list's first button and is not counted. An id once used is never given to another page.
  Table Wonderful = Table{
      {"Count", 4},
      {"Rebate", {{"ListBtnText", "精彩活动"_gbk}, {"ListBtnTextNew", "新服专享"_gbk}, {"Show", kAll}}},
      //      id  title           show      background                   map    x    y    NPC  radius
      // The moon-themed page
      {0, Page(1, kNil,           kOld,     kNil,                Target(1002, 326, 435,     0, 1))},
      {1, Page(3, kNil,           kPassion, kNil,                Target(1036, 264, 263,     0, 1))},
      // The survival challenge
      {2, Page(4, kSurvivalTitle, kOld,     kSurvivalBackground, Target(1002, 314, 435, 24407, 1))},
      {3, Page(5, kSurvivalTitle, kPassion, kSurvivalBackground, Target(1036, 243, 184, 24407, 1))}} +
      FillGaps(StarterMoonPage(), /*depth=*/2);
};
// clang-format on

// The fallbacks differ from list to list: a missing "Show" reads "" in the first two and 1 in the third.

Cell DailyInfo(const Tables& t, Cell row, Cell field) {
  const Cell stored = t.Daily[row][field].IfSet();
  return field == "Key" ? stored.Or(-1) : stored.OrZeroFor(field, {"TitleOffsetX", "TitleOffsetY"});
}

Cell NormalPlayInfo(const Tables& t, Cell row, Cell field) {
  return t.NoramlPlay[row][field].IfSet().OrZeroFor(field, {"MapID", "Radius", "MapX", "MapY", "NpcID", "GUIID"});
}

Cell WonderfulInfo(const Tables& t, Cell row, Cell field) {
  const Cell stored = t.Wonderful[row][field].IfSet();
  if (field == "Show") return stored.Or(kAll);
  return stored.OrZeroFor(field, {"TitleOffsetX", "TitleOffsetY", "MapID", "Radius", "MapX", "MapY", "NpcID", "GUIID"});
}

}  // namespace

void Activity(Module& module) {
  module.Name("Activity");
  auto& t = module.Own<Tables>();
  module.Publish("GetDailyCount", [&] { return t.Daily["Count"].IfSet().Or(0); });
  module.Publish("GetDailyInfo", [&](Arg row, Arg field) { return DailyInfo(t, row, field); });
  module.Publish("GetNormalPlayCount", [&] { return t.NoramlPlay["Count"].IfSet().Or(0); });
  module.Publish("GetNormalPlayInfo", [&](Arg row, Arg field) { return NormalPlayInfo(t, row, field); });
  module.Publish("GetNormalPlayTime",
                 [&](Arg row, Arg field) { return t.NoramlPlay[row]["Time"][field].IfSet().Or(""); });
  module.Publish("GetWonderfulCount", [&] { return t.Wonderful["Count"].IfSet().Or(0); });
  module.Publish("GetWonderfulInfo", [&](Arg row, Arg field) { return WonderfulInfo(t, row, field); });
  module.Publish("GetWonderfulBtnGUI",
                 [&](Arg row, Arg rectangle, Arg field) { return t.Wonderful[row][rectangle][field].IfSet().Or(0); });
  module.Publish("GetOtherInfo", [&](Arg key) { return t.Other[key].IfSet().Or(key == "NewEffect" ? kNil : 0); });
  // Nothing stands behind it, so it keeps all four tables.
  module.PublishWithNothingBehind("Unload");
}

}  // namespace gamecfg::ini
