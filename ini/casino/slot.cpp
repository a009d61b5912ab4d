// The themed slot machines: the lobby, and each theme's help pages, machine screen, wheel, result records and sounds.
//
// Fields that end in X and Y are offsets and those in W and H are size changes, in pixels; the client adds them to the
// place and size that its dialog layout gives the control. The lobby's group 1 shows theme 0, and so on.

#include "frame/module.h"

namespace gamecfg::ini {
namespace {

enum Theme { kOwnStyle = 0, kPirate = 1, kEgyptian = 2 };

// Turns a sheet with a line per field and a column per theme into a record per theme.
Table ThemeColumns(std::initializer_list<KeyedRow<3>> lines) {
  return ByRule(kOwnStyle, kEgyptian, [&](int theme) {
    Table record = Table::WithRoomFor(lines.size());
    for (const auto& line : lines) record.Set(line.key, line.cells[theme]);
    return record;
  });
}

Table QuickItem(int npc_id, const char* chip_value) {
  return {{"NpcID", npc_id}, {"ManagerType", 0}, {"ChipIcon", "tongyong_jinbipic"}, {"ChipValue", chip_value}};
}

// The third row repeats the second, and lies beyond the group's `ItemCount`.
Table QuickItems(const Table& lower_stake, const Table& higher_stake) {
  return List({lower_stake, higher_stake, higher_stake});
}

// clang-format off
// The client puts an icon's number or a digit in place of %d. Icons: 0 idle, 1 to 7 winning, 98 the mini-game, 99 the
// box, 100 wild.
Table MachineScreen(const char* prefix) {
  const auto image = [&](const char* name) { return Concat(prefix, name); };
  return {{"InitIcon",               "2,1,2,5,6,3,4,1,5,100,4,100,2,7,5"},
          {"AutoTimes",              "100,50,20,10,5"},
          {"AutoTimesBtnAniSection", image("tybtn")},
          {"AutoTimesBtnSpace",      68},
          {"AutoTimesLastBtnSpace",  68},
          {"Icon",                   image("tb%dpic")},
          {"DingNum",                image("x%dpic")},  // the jackpot's digits
          {"Douhao",                 image("dhpic")},   // the comma among them
          {"DingNumStepXAdd",        5},
          {"NewNum",                 image("%dpic")},   // the digits of the amount won
          {"NewNumStepXAdd",         0},
          {"LeftTimesFontColor",     0xff7b4518},
          {"LeftTimesFontSize",      28},

          {"ListIconX",     65}, {"ListIconY",     20}, {"ListIconW", -100}, {"ListIconH", -100},
          {"DlgBgX",         0}, {"DlgBgY",       -68}, {"DlgBgAniSection",       image("bjpic")},
          {"DlgBgFullX",     0}, {"DlgBgFullY",   -68}, {"DlgBgFullAniSection",   image("dbjpic")},
          {"ChipsBetBgX",  155}, {"ChipsBetBgY",  -20}, {"ChipsBetBgAniSection",  image("jsrkpic")},
          {"AutoTimesBgX",   0}, {"AutoTimesBgY",   0}, {"AutoTimesBgAniSection", image("autotimespic")},
          {"LeftTimesX",   -25}, {"LeftTimesY",   -37},

          {"AutoTimesScrollViewX", 0}, {"AutoTimesScrollViewY",  0},
          {"AutoTimesScrollViewW", 0}, {"AutoTimesScrollViewH", 30}};
}

// The lucky-time wheel, with an icon and an amount image for each of its eight prizes.
Table Wheel(const char* prefix) {
  const auto image = [&](const char* name) { return Concat(prefix, name); };
  return {{"EffectAmount", 1}, {"Effect0", "qv_xzpct"},

          {"DlgBgX", 235}, {"DlgBgY", 35}, {"DlgBgW",    0}, {"DlgBgH",    0}, {"DlgBgAniSection", image("zpdpic")},
          {"SpinX",   30}, {"SpinY",  45}, {"SpinW",  -100}, {"SpinH",  -100}, {"SpinAniSection",  image("xspinbtn")},

          {"Icon0X",   -25}, {"Icon0Y",   -15}, {"Icon0AniSection",   image("bxpic")},
          {"Icon1X",   -25}, {"Icon1Y",   -15}, {"Icon1AniSection",   image("bxpic")},
          {"Icon2X",   -35}, {"Icon2Y",   -15}, {"Icon2AniSection",   image("bxpic")},
          {"Icon3X",   -25}, {"Icon3Y",   -15}, {"Icon3AniSection",   image("777tbpic")},
          {"Icon4X",   -20}, {"Icon4Y",   -15}, {"Icon4AniSection",   image("777tbpic")},
          {"Icon5X",   -35}, {"Icon5Y",   -15}, {"Icon5AniSection",   image("777tbpic")},
          {"Icon6X",   -30}, {"Icon6Y",   -15}, {"Icon6AniSection",   image("777tbpic")},
          {"Icon7X",   -30}, {"Icon7Y",   -15}, {"Icon7AniSection",   image("777tbpic")},

          {"Number0X", -30}, {"Number0Y", -20}, {"Number0AniSection", image("xy1pic")},
          {"Number1X", -25}, {"Number1Y", -20}, {"Number1AniSection", image("xy2pic")},
          {"Number2X", -30}, {"Number2Y", -20},
          // Starter data: the rest of the amount images.
                                                {"Number2AniSection", image("xy3pic")},
          {"Number3X", -30}, {"Number3Y", -20}, {"Number3AniSection", image("xy4pic")},
          {"Number4X", -30}, {"Number4Y", -20}, {"Number4AniSection", image("xy5pic")},
          {"Number5X", -30}, {"Number5Y", -20}, {"Number5AniSection", image("xy6pic")},
          {"Number6X", -30}, {"Number6Y", -20}, {"Number6AniSection", image("xy7pic")},
          {"Number7X", -30}, {"Number7Y", -20}, {"Number7AniSection", image("xy8pic")}};
}

Table Sounds(const char* theme_word) {
  const auto sound = [&](const char* name) { return Concat("sound/slot_", theme_word, "_", name); };
  return {{"S_Bg",              sound("bgm.mp3")},
          {"S_LuckTimeBg",      sound("lucktime_bgm.mp3")},
          {"S_FreeBg",          sound("free_bgm.mp3")},
          {"S_Score",           sound("general_click.wav")},
          {"S_Add",             sound("general_click.wav")},
          {"S_Del",             sound("general_click.wav")},
          {"S_Auto",            sound("general_click.wav")},
          {"S_Spin",            sound("start.wav")},
          {"S_Roll",            sound("rotating.wav")},
          {"S_Highlight",       sound("focus.wav")},
          {"S_WinChipsEffect",  "sound/slot_win_3.wav"},  // the highest tier of winnings
          {"S_WinChipsEffect2", "sound/slot_win_2.wav"},
          {"S_WinChipsEffect3", "sound/slot_win_1.wav"},
          {"S_LuckTime",        sound("lucktime.wav")},
          {"S_LuckTimePopUp",   sound("lucktime_popup.wav")},
          {"S_LuckTimeSpin",    sound("lucktime_start.wav")},
          {"S_LuckTimeRoll",    sound("lucktime_rotating.wav")},
          {"S_LuckTimeResult",  sound("lucktime_win.wav")}};
}

struct Tables {
  Table MainInfo = {{"AdvertMax",                1},
                    {"RoomCount",                3},
                    {"RoomSpace",              290},
                    {"LastRoomSpace",          345},
                    {"AdvertPointSpace",        24},
                    {"AdvertIconChangeTime", 10000},   // milliseconds
                    {"JackpotGivePrizeHour",    20},
                    {"JackpotGivePrizeWDay",     6}};  // 0 is Sunday

  // By page: the dialog laid over the lobby, and the one that a click on it opens.
  Table AdvertInfo = {{1, {{"Icon", ""}, {"MiniDialog", 1846}, {"FullDialog", 1848}}}};

  // These three are keyed by lobby group.
  Table RoomInfo = Records(
           {"Icon",           "RoomType"},
      {{1, {"zefzhu_rkqvpic",          1}},
       {2, {"zefzhu_rkhdpic",          2}},
       {3, {"zefzhu_rkajpic",          3}}});
  Table QuickInfo = SameFor(1, 3, {{"ItemCount", 2}});
  Table QuickItemInfo = {{1, QuickItems(QuickItem(24401, "20K-1KK"), QuickItem(24403, "2KK-100KK"))},
                         {2, QuickItems(QuickItem(29352, "40K-2KK"), QuickItem(29354, "4KK-200KK"))},
                         {3, QuickItems(QuickItem(29356, "40K-2KK"), QuickItem(29358, "4KK-200KK"))}};

  Table HelpInfo = ThemeColumns({
      //                                 own style                  pirate                Egyptian
      {"ReturnX",          {                     0,                      0,                      0}},
      {"ReturnY",          {                     0,                      0,                    -40}},
      {"ReturnW",          {                     0,                      0,                      0}},
      {"ReturnH",          {                     0,                      0,                      0}},
      {"ReturnAniSection", {     "slotssl_backbtn",      "slotshd_backbtn",      "slotsaj_backbtn"}},
      {"LeftX",            {                     0,                      0,                     50}},
      {"LeftY",            {                     0,                      0,                    -40}},
      {"LeftW",            {                     0,                      0,                      0}},
      {"LeftH",            {                     0,                      0,                      0}},
      {"LeftAniSection",   {"slotssl_shangyiyebtn", "slotshd_shangyiyebtn", "slotsaj_shangyiyebtn"}},
      {"RightX",           {                     0,                      0,                    -50}},
      {"RightY",           {                     0,                      0,                    -40}},
      {"RightW",           {                     0,                      0,                      0}},
      {"RightH",           {                     0,                      0,                      0}},
      {"RightAniSection",  {  "slotssl_xiayiyebtn",   "slotshd_xiayiyebtn",   "slotsaj_xiayiyebtn"}},
      {"MaxPage",          {                     3,                      4,                      5}},
      {"Page1AniSection",  {   "slotssl_palybzpic",    "slotshd_palybzpic",    "slotsaj_palybzpic"}},
      {"Page2AniSection",  {   "slotssl_gamebzpic",    "slotshd_gamebzpic",    "slotsaj_gamebzpic"}},
      {"Page3AniSection",  {    "slotssl_lxbz1pic",     "slotshd_lxbz1pic",     "slotsaj_lxbz1pic"}},
      {"Page4AniSection",  {                  kNil,     "slotshd_lxbz2pic",     "slotsaj_lxbz2pic"}},
      {"Page5AniSection",  {                  kNil,                   kNil,     "slotsaj_lxbz3pic"}}});

  Table SlotInfo = {
      {kOwnStyle, MachineScreen("slotssl_") + Table{{"AutoTimesBtnAniSection", "slotshd_tybtn"}}},
      // Starter data: the layout of the first theme under each theme's image prefix.
      {kPirate,   MachineScreen("slotshd_")},
      {kEgyptian, MachineScreen("slotsaj_")}};

  Table MiniGameInfo = {
      {kOwnStyle, Wheel("slotssl_")},
      // Starter data: the wheel of the first theme under each theme's image prefix.
      {kPirate,   Wheel("slotshd_")},
      {kEgyptian, Wheel("slotsaj_")}};

  // The screen of past results. The first theme borrows the pirates' title and close button.
  Table ScoreInfo = ThemeColumns({
      //                                   own style                  pirate                Egyptian
      {"DlgBgX",             {                     0,                      0,                    -25}},
      {"DlgBgY",             {                     0,                      0,                    -15}},
      {"DlgBgAniSection",    {     "slotssl_jgdkpic",      "slotshd_jgdkpic",      "slotsaj_jgdkpic"}},
      {"DlgTitleX",          {                   -55,                    -55,                   -125}},
      {"DlgTitleY",          {                     0,                      0,                    -20}},
      {"DlgTitleAniSection", {   "slotshd_jsjlwzpic",    "slotshd_jsjlwzpic",    "slotsaj_jsjlwzpic"}},
      {"PageBgX",            {                     0,                      0,                    -14}},
      {"PageBgY",            {                     0,                      0,                      0}},
      {"PageBgAniSection",   {    "slotssl_jgfydpic",     "slotshd_jgfydpic",     "slotsaj_jgfydpic"}},
      {"CloseX",             {                    10,                     10,                     40}},
      {"CloseY",             {                    -5,                     -5,                    -55}},
      {"CloseW",             {                    14,                     14,                     30}},
      {"CloseH",             {                    14,                     14,                     25}},
      {"CloseAniSection",    {       "slotshd_gbbtn",        "slotshd_gbbtn",        "slotsaj_gbbtn"}},
      {"PrePageX",           {                     0,                      0,                    -16}},
      {"PrePageY",           {                     0,                      0,                      0}},
      {"PrePageW",           {                    10,                     10,                     10}},
      {"PrePageH",           {                    17,                     17,                     17}},
      {"PrePageAniSection",  {"slotssl_shangyiyebtn", "slotshd_shangyiyebtn", "slotsaj_shangyiyebtn"}},
      {"NextPageX",          {                     0,                      0,                    -20}},
      {"NextPageY",          {                     0,                      0,                      0}},
      {"NextPageW",          {                    10,                     10,                     10}},
      {"NextPageH",          {                    17,                     17,                     17}},
      {"NextPageAniSection", {  "slotssl_xiayiyebtn",   "slotshd_xiayiyebtn",   "slotsaj_xiayiyebtn"}},
      {"PageX",              {                    10,                     10,                     -5}},
      {"PageY",              {                     0,                      0,                      0}},
      {"PageSize",           {                    30,                     30,                     30}},
      {"PageColor",          {            0xffecea9e,             0xffecea9e,             0xffecea9e}},
      {"ListSize",           {                    20,                     20,                     20}},
      {"ListColor",          {            0xffffffff,             0xffffffff,             0xffffffff}}});

  // By NPC id, the tip shown when the hidden screen opens again. 24402 is not one of the machines.
  Table ReOpenTip = {{24402, "STR_SLOT_REOPEN_TIP"}};

  Table SoundOfSlot5X3 = {{kOwnStyle, Sounds("kelvaro")}, {kPirate, Sounds("pirate")}, {kEgyptian, Sounds("egypt")}};
};
// clang-format on

// Each theme has a lower-stake and a higher-stake machine.
Cell ThemeOf(Cell npc_id) {
  if (npc_id.IsOneOf({24401, 24403})) return kOwnStyle;
  if (npc_id.IsOneOf({29352, 29354})) return kPirate;
  if (npc_id.IsOneOf({29356, 29358})) return kEgyptian;
  return kNil;
}

void Unload(Tables& t) {
  Drop(t.MainInfo, t.AdvertInfo, t.RoomInfo, t.QuickInfo, t.QuickItemInfo, t.HelpInfo, t.SlotInfo, t.MiniGameInfo,
       t.ScoreInfo, t.ReOpenTip, t.SoundOfSlot5X3);
}

}  // namespace

void Slot(Module& module) {
  module.Name("Slot");
  auto& t = module.Own<Tables>();
  module.Publish("GetMain", [&](Arg field) { return t.MainInfo[field]; });
  module.Publish("GetMainAdvert", [&](Arg page, Arg field) { return t.AdvertInfo[page][field]; });
  module.Publish("GetMainRoom", [&](Arg group, Arg field) { return t.RoomInfo[group][field]; });
  module.Publish("GetQuick", [&](Arg group, Arg field) { return t.QuickInfo[group][field]; });
  module.Publish("GetQuickItem", [&](Arg group, Arg row, Arg field) { return t.QuickItemInfo[group][row][field]; });
  module.Publish("GetHelp", [&](Arg npc_id, Arg field) { return t.HelpInfo[ThemeOf(npc_id)][field]; });
  module.Publish("GetSlot", [&](Arg npc_id, Arg field) { return t.SlotInfo[ThemeOf(npc_id)][field]; });
  module.Publish("GetSlotMiniGame", [&](Arg npc_id, Arg field) { return t.MiniGameInfo[ThemeOf(npc_id)][field]; });
  module.Publish("GetScore", [&](Arg npc_id, Arg field) { return t.ScoreInfo[ThemeOf(npc_id)][field]; });
  module.Publish("GetSoundOfSlot5X3", [&](Arg npc_id, Arg field) { return t.SoundOfSlot5X3[ThemeOf(npc_id)][field]; });
  module.Publish("GetReOpenTip", [&](Arg npc_id) { return t.ReOpenTip[npc_id].Or(""); });
  module.Publish("Unload", [&] { Unload(t); });
}

}  // namespace gamecfg::ini
