// The themed slot machines: the lobby, and each theme's help pages, machine screen, wheel, result records and sounds.
//
// Fields that end in X and Y are offsets and those in W and H are size changes, in pixels; the client adds them to the
// place and size that its dialog layout gives the control. The lobby's group 1 shows theme 0, and so on.

#include "frame/module.h"

namespace gamecfg::ini {
namespace {

// Holds the fixed settings of three slot-machine themes and the lobby in front of them, and
// publishes one read function for each table. Callers name a machine by its NPC id; `ThemeOf`
// turns that into a theme, which picks the record that the field is read from. The lobby tables
// skip that step and are read by group or page. Most theme tables are written as sheets with a
// column per theme, and starter data supplies cells that two of the sheets leave as kNil. A
// further theme goes before `kThemeCount` and needs a cell in each sheet line, its sounds and its
// NPC ids in `ThemeOf`.
enum Theme { kOwnStyle = 0, kPirate = 1, kEgyptian = 2, kThemeCount };

// Turns a sheet with a line per field and a column per theme into a record per theme.
Table ThemeColumns(std::initializer_list<KeyedRow<kThemeCount>> lines) {
  // Both bounds are included, so the rule runs for themes 0, 1 and 2 and the result is keyed by
  // the values of `Theme`. The lambda only borrows `lines`, whose elements live no longer than the
  // caller's full expression, so it must not be kept for later use.
  return ByRule(0, kThemeCount - 1, [&](int theme) {
    // The record gets one field per sheet line, so the number of lines is the room it needs.
    Table record = Table::WithRoomFor(lines.size());
    // The theme's number is also the column's index, so the cells of a line must stand in the
    // order of the enum. The `MaxPage` line {3, 4, 5}, for example, gives 3 to kOwnStyle, 4 to
    // kPirate and 5 to kEgyptian. Swapping two columns would raise no compile error and would hand
    // one theme's values to another.
    for (const auto& line : lines) record.Set(line.key, line.cells[theme]);
    return record;
  });
}

// One quick-entry row of the lobby. Only the NPC and the text of its chip range differ between
// rows; the manager type and the chip icon are fixed here for all of them.
Table QuickItem(int npc_id, const char* chip_value) {
  // `ChipValue` is ready-made text such as "20K-1KK", not a pair of numbers, so it can't be
  // compared or added up. The NPC id must also be listed in `ThemeOf`, or the machine behind this
  // row gets no theme.
  return {{"NpcID", npc_id}, {"ManagerType", 0}, {"ChipIcon", "tongyong_jinbipic"}, {"ChipValue", chip_value}};
}

// The third row repeats the second, and lies beyond the group's `ItemCount`.
Table QuickItems(const Table& lower_stake, const Table& higher_stake) {
  // The higher-stake row is passed twice, so a change to it reaches both places. A caller that
  // goes by `ItemCount`, which is 2, stops before the repeat.
  return List({lower_stake, higher_stake, higher_stake});
}

// clang-format off
Table Sounds(const char* theme_word) {
  // Puts the theme's word into the file name: with "pirate", `sound("start.wav")` gives
  // "sound/slot_pirate_start.wav". The lambda refers to the parameter and is used only while this
  // function runs.
  const auto sound = [&](const char* name) { return Concat("sound/slot_", theme_word, "_", name); };
  // The score, add, delete and auto sounds share one click file per theme. The three winning
  // sounds bypass `sound`, so they are the same files in all themes, and their numbers run against
  // those of the keys: `S_WinChipsEffect` plays slot_win_3 and `S_WinChipsEffect3` plays
  // slot_win_1.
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

// Starter data: one machine screen for the pirate and the Egyptian theme, under each one's image prefix.
Table StarterScreen(const char* prefix) {
  // The prefix already ends in an underscore, so the names below are appended as they are:
  // "slotshd_" and "bjpic" give "slotshd_bjpic". A `%d` in a name passes through unchanged, since
  // the client fills it in later.
  const auto image = [&](const char* name) { return Concat(prefix, name); };
  // These are the same 35 fields as in the `SlotInfo` sheet, with the numbers of its first column;
  // only the image prefix varies. The two are separate copies, so a change of layout in the
  // sheet's first column doesn't reach the pirate and Egyptian screens unless it is made here too.
  // `InitIcon` is a single string of fifteen icon numbers and `AutoTimes` one of five spin counts,
  // so a reader has to split them at the commas.
  return {{"InitIcon",               "2,1,2,5,6,3,4,1,5,100,4,100,2,7,5"},
          {"AutoTimes",              "100,50,20,10,5"},
          {"AutoTimesBtnAniSection", image("tybtn")},
          {"AutoTimesBtnSpace",      68},
          {"AutoTimesLastBtnSpace",  68},
          {"Icon",                   image("tb%dpic")},
          {"DingNum",                image("x%dpic")},
          {"Douhao",                 image("dhpic")},
          {"DingNumStepXAdd",        5},
          {"NewNum",                 image("%dpic")},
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

// Keyed first by theme and then by field, like the sheet it is merged into. The sheet already has
// a record for each theme, so its gaps lie one level down, among the fields; that is why the merge
// asks for a depth of 2. The first theme is absent because its column in `SlotInfo` has no kNil
// cell.
Table StarterScreens() { return {{kPirate, StarterScreen("slotshd_")}, {kEgyptian, StarterScreen("slotsaj_")}}; }

// Starter data: one wheel for the pirate and the Egyptian theme, under each one's image prefix.
Table StarterWheel(const char* prefix) {
  // Works like its namesake in `StarterScreen`: "slotsaj_" and "zpdpic" give "slotsaj_zpdpic".
  const auto image = [&](const char* name) { return Concat(prefix, name); };
  // Effects, icons and amounts are numbered from 0, so an `EffectAmount` of 1 goes with `Effect0`
  // alone. The amount images count from 1 instead: `Number0AniSection` names xy1pic and
  // `Number7AniSection` xy8pic. `Effect0` takes no prefix because all themes share that effect.
  // Icons 0 to 2 show one image and 3 to 7 another, and their X offsets differ from icon to icon,
  // so they can't be replaced by one common value.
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
          {"Number2X", -30}, {"Number2Y", -20}, {"Number2AniSection", image("xy3pic")},
          {"Number3X", -30}, {"Number3Y", -20}, {"Number3AniSection", image("xy4pic")},
          {"Number4X", -30}, {"Number4Y", -20}, {"Number4AniSection", image("xy5pic")},
          {"Number5X", -30}, {"Number5Y", -20}, {"Number5AniSection", image("xy6pic")},
          {"Number6X", -30}, {"Number6Y", -20}, {"Number6AniSection", image("xy7pic")},
          {"Number7X", -30}, {"Number7Y", -20}, {"Number7AniSection", image("xy8pic")}};
}

// Supplies the pirate and Egyptian columns of `MiniGameInfo`, which are kNil from top to bottom.
// It has no record for the first theme, whose gaps come from `StarterAmountImages`, so the two
// sources never offer a value for the same cell.
Table StarterWheels() { return {{kPirate, StarterWheel("slotshd_")}, {kEgyptian, StarterWheel("slotsaj_")}}; }

// Starter data: the rest of the amount images on the first theme's wheel.
Table StarterAmountImages() {
  // Holds exactly the sixteen fields that are kNil in the first column of `MiniGameInfo`. The
  // first row starts with the image because the sheet itself sets `Number2X` and `Number2Y`.
  // Without this record the first theme's wheel would have amount images for prizes 0 and 1 only.
  return {{kOwnStyle, {                                      {"Number2AniSection", "slotssl_xy3pic"},
                       {"Number3X", -30}, {"Number3Y", -20}, {"Number3AniSection", "slotssl_xy4pic"},
                       {"Number4X", -30}, {"Number4Y", -20}, {"Number4AniSection", "slotssl_xy5pic"},
                       {"Number5X", -30}, {"Number5Y", -20}, {"Number5AniSection", "slotssl_xy6pic"},
                       {"Number6X", -30}, {"Number6Y", -20}, {"Number6AniSection", "slotssl_xy7pic"},
                       {"Number7X", -30}, {"Number7Y", -20}, {"Number7AniSection", "slotssl_xy8pic"}}}};
}

// All the data that the published functions read. The members are filled by their initializers
// when the object is constructed, and nothing here writes to them afterwards except `Unload`. A
// new table must be added to the list in `Unload` by hand.
struct Tables {
  // Some of these values must agree with the tables below: `AdvertMax` is 1 because `AdvertInfo`
  // has one page, and `RoomCount` is 3 because `RoomInfo` has groups 1 to 3. Times have mixed
  // units: the advert changes after 10000 milliseconds, or 10 seconds, while the jackpot's time is
  // an hour and a weekday, here hour 20 on day 6, a Saturday.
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
  // Gives groups 1, 2 and 3 the same record. The count of 2 stands for the lower-stake and the
  // higher-stake row of `QuickItemInfo`, and must change together with the rows there.
  Table QuickInfo = SameFor(1, 3, {{"ItemCount", 2}});
  // The NPC ids tie a group to its theme: those in group 1 are the ones that `ThemeOf` maps to
  // theme 0, those in group 2 map to theme 1 and those in group 3 to theme 2. If an id moves to
  // another group, or a new one is added, `ThemeOf` has to follow, or the lobby would lead to a
  // machine in another theme's style.
  Table QuickItemInfo = {{1, QuickItems(QuickItem(24401, "20K-1KK"), QuickItem(24403, "2KK-100KK"))},
                         {2, QuickItems(QuickItem(29352, "40K-2KK"), QuickItem(29354, "4KK-200KK"))},
                         {3, QuickItems(QuickItem(29356, "40K-2KK"), QuickItem(29358, "4KK-200KK"))}};

  // `MaxPage` must match the number of page images in its column. The first theme has 3 pages, so
  // its `Page4AniSection` and `Page5AniSection` are kNil; the pirate theme has 4 and lacks only
  // the fifth. These kNil cells mean that there is no such page, and unlike those of `SlotInfo`
  // and `MiniGameInfo` they are not filled from starter data.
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

  // The machine screen. The client puts an icon's number or a digit in place of %d. Icons: 0 idle, 1 to 7 winning, 98
  // the mini-game, 99 the box, 100 wild. The first theme borrows the pirates' auto-spin button.
  Table SlotInfo = ThemeColumns({
      //                                                    own style  pirate  Egyptian
      {"InitIcon",               {"2,1,2,5,6,3,4,1,5,100,4,100,2,7,5",   kNil,     kNil}},
      {"AutoTimes",              {                   "100,50,20,10,5",   kNil,     kNil}},
      {"AutoTimesBtnAniSection", {                    "slotshd_tybtn",   kNil,     kNil}},
      {"AutoTimesBtnSpace",      {                                 68,   kNil,     kNil}},
      {"AutoTimesLastBtnSpace",  {                                 68,   kNil,     kNil}},
      {"Icon",                   {                  "slotssl_tb%dpic",   kNil,     kNil}},
      {"DingNum",                {                   "slotssl_x%dpic",   kNil,     kNil}},  // the jackpot's digits
      {"Douhao",                 {                    "slotssl_dhpic",   kNil,     kNil}},  // the comma among them
      {"DingNumStepXAdd",        {                                  5,   kNil,     kNil}},
      {"NewNum",                 {                    "slotssl_%dpic",   kNil,     kNil}},  // the digits of a win
      {"NewNumStepXAdd",         {                                  0,   kNil,     kNil}},
      {"ListIconX",              {                                 65,   kNil,     kNil}},
      {"ListIconY",              {                                 20,   kNil,     kNil}},
      {"ListIconW",              {                               -100,   kNil,     kNil}},
      {"ListIconH",              {                               -100,   kNil,     kNil}},
      {"DlgBgX",                 {                                  0,   kNil,     kNil}},
      {"DlgBgY",                 {                                -68,   kNil,     kNil}},
      {"DlgBgAniSection",        {                    "slotssl_bjpic",   kNil,     kNil}},
      {"DlgBgFullX",             {                                  0,   kNil,     kNil}},
      {"DlgBgFullY",             {                                -68,   kNil,     kNil}},
      {"DlgBgFullAniSection",    {                   "slotssl_dbjpic",   kNil,     kNil}},
      {"ChipsBetBgX",            {                                155,   kNil,     kNil}},
      {"ChipsBetBgY",            {                                -20,   kNil,     kNil}},
      {"ChipsBetBgAniSection",   {                  "slotssl_jsrkpic",   kNil,     kNil}},
      {"AutoTimesBgX",           {                                  0,   kNil,     kNil}},
      {"AutoTimesBgY",           {                                  0,   kNil,     kNil}},
      {"AutoTimesBgAniSection",  {             "slotssl_autotimespic",   kNil,     kNil}},
      {"AutoTimesScrollViewX",   {                                  0,   kNil,     kNil}},
      {"AutoTimesScrollViewY",   {                                  0,   kNil,     kNil}},
      {"AutoTimesScrollViewW",   {                                  0,   kNil,     kNil}},
      {"AutoTimesScrollViewH",   {                                 30,   kNil,     kNil}},
      {"LeftTimesX",             {                                -25,   kNil,     kNil}},
      {"LeftTimesY",             {                                -37,   kNil,     kNil}},
      {"LeftTimesFontColor",     {                         0xff7b4518,   kNil,     kNil}},
      {"LeftTimesFontSize",      {                                 28,   kNil,     kNil}}}) +
      FillGaps(StarterScreens(), /*depth=*/2);

  // The lucky-time wheel, with an icon and an amount image for each of its eight prizes.
  Table MiniGameInfo = ThemeColumns({
      //                              own style  pirate  Egyptian
      {"DlgBgX",            {               235,   kNil,     kNil}},
      {"DlgBgY",            {                35,   kNil,     kNil}},
      {"DlgBgW",            {                 0,   kNil,     kNil}},
      {"DlgBgH",            {                 0,   kNil,     kNil}},
      {"DlgBgAniSection",   {  "slotssl_zpdpic",   kNil,     kNil}},
      {"EffectAmount",      {                 1,   kNil,     kNil}},
      {"Effect0",           {        "qv_xzpct",   kNil,     kNil}},
      {"SpinX",             {                30,   kNil,     kNil}},
      {"SpinY",             {                45,   kNil,     kNil}},
      {"SpinW",             {              -100,   kNil,     kNil}},
      {"SpinH",             {              -100,   kNil,     kNil}},
      {"SpinAniSection",    {"slotssl_xspinbtn",   kNil,     kNil}},
      {"Icon0X",            {               -25,   kNil,     kNil}},
      {"Icon0Y",            {               -15,   kNil,     kNil}},
      {"Icon0AniSection",   {   "slotssl_bxpic",   kNil,     kNil}},
      {"Icon1X",            {               -25,   kNil,     kNil}},
      {"Icon1Y",            {               -15,   kNil,     kNil}},
      {"Icon1AniSection",   {   "slotssl_bxpic",   kNil,     kNil}},
      {"Icon2X",            {               -35,   kNil,     kNil}},
      {"Icon2Y",            {               -15,   kNil,     kNil}},
      {"Icon2AniSection",   {   "slotssl_bxpic",   kNil,     kNil}},
      {"Icon3X",            {               -25,   kNil,     kNil}},
      {"Icon3Y",            {               -15,   kNil,     kNil}},
      {"Icon3AniSection",   {"slotssl_777tbpic",   kNil,     kNil}},
      {"Icon4X",            {               -20,   kNil,     kNil}},
      {"Icon4Y",            {               -15,   kNil,     kNil}},
      {"Icon4AniSection",   {"slotssl_777tbpic",   kNil,     kNil}},
      {"Icon5X",            {               -35,   kNil,     kNil}},
      {"Icon5Y",            {               -15,   kNil,     kNil}},
      {"Icon5AniSection",   {"slotssl_777tbpic",   kNil,     kNil}},
      {"Icon6X",            {               -30,   kNil,     kNil}},
      {"Icon6Y",            {               -15,   kNil,     kNil}},
      {"Icon6AniSection",   {"slotssl_777tbpic",   kNil,     kNil}},
      {"Icon7X",            {               -30,   kNil,     kNil}},
      {"Icon7Y",            {               -15,   kNil,     kNil}},
      {"Icon7AniSection",   {"slotssl_777tbpic",   kNil,     kNil}},
      {"Number0X",          {               -30,   kNil,     kNil}},
      {"Number0Y",          {               -20,   kNil,     kNil}},
      {"Number0AniSection", {  "slotssl_xy1pic",   kNil,     kNil}},
      {"Number1X",          {               -25,   kNil,     kNil}},
      {"Number1Y",          {               -20,   kNil,     kNil}},
      {"Number1AniSection", {  "slotssl_xy2pic",   kNil,     kNil}},
      {"Number2X",          {               -30,   kNil,     kNil}},
      {"Number2Y",          {               -20,   kNil,     kNil}},
      {"Number2AniSection", {              kNil,   kNil,     kNil}},
      {"Number3X",          {              kNil,   kNil,     kNil}},
      {"Number3Y",          {              kNil,   kNil,     kNil}},
      {"Number3AniSection", {              kNil,   kNil,     kNil}},
      {"Number4X",          {              kNil,   kNil,     kNil}},
      {"Number4Y",          {              kNil,   kNil,     kNil}},
      {"Number4AniSection", {              kNil,   kNil,     kNil}},
      {"Number5X",          {              kNil,   kNil,     kNil}},
      {"Number5Y",          {              kNil,   kNil,     kNil}},
      {"Number5AniSection", {              kNil,   kNil,     kNil}},
      {"Number6X",          {              kNil,   kNil,     kNil}},
      {"Number6Y",          {              kNil,   kNil,     kNil}},
      {"Number6AniSection", {              kNil,   kNil,     kNil}},
      {"Number7X",          {              kNil,   kNil,     kNil}},
      {"Number7Y",          {              kNil,   kNil,     kNil}},
      {"Number7AniSection", {              kNil,   kNil,     kNil}}}) +
      FillGaps(StarterAmountImages(), /*depth=*/2) + FillGaps(StarterWheels(), /*depth=*/2);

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

  // The word in a sound's path is independent of the theme's image prefix: the pirate images begin
  // with "slotshd_" but its sounds with "sound/slot_pirate_". Renaming one set of files therefore
  // doesn't affect the other.
  Table SoundOfSlot5X3 = {{kOwnStyle, Sounds("kelvaro")}, {kPirate, Sounds("pirate")}, {kEgyptian, Sounds("egypt")}};
};
// clang-format on

// Each theme has a lower-stake and a higher-stake machine.
Cell ThemeOf(Cell npc_id) {
  // Theme 0 is a real result, so a caller must not take a zero from here to mean that the machine
  // is unknown.
  if (npc_id.IsOneOf({24401, 24403})) return kOwnStyle;
  // The same two ids as in group 2 of `QuickItemInfo`.
  if (npc_id.IsOneOf({29352, 29354})) return kPirate;
  // The same two ids as in group 3 of `QuickItemInfo`.
  if (npc_id.IsOneOf({29356, 29358})) return kEgyptian;
  // An id that isn't listed, 24402 among them, has no theme. Returning kNil keeps it apart from
  // `kOwnStyle`, which is 0; with 0 as the fallback, a wrong id would quietly get the first
  // theme's settings.
  return kNil;
}

// Gives up the whole data set at once. Nothing here builds the tables again, so a caller should
// read what it needs before calling this.
void Unload(Tables& t) {
  // Names all eleven members of `Tables`, so no table is kept back for use after unloading.
  Drop(t.MainInfo, t.AdvertInfo, t.RoomInfo, t.QuickInfo, t.QuickItemInfo, t.HelpInfo, t.SlotInfo, t.MiniGameInfo,
       t.ScoreInfo, t.ReOpenTip, t.SoundOfSlot5X3);
}

}  // namespace

// Registers the module's functions by name. The names in quotes are what callers look up, so
// renaming one breaks its callers without a compile error here, whereas the lambdas and tables
// behind them can be changed freely.
void Slot(Module& module) {
  module.Name("Slot");
  // The lambdas below capture by reference and so refer to this `Tables` object, not to a copy. It
  // therefore has to live outside this function and outlast everything published here, which a
  // local variable wouldn't do.
  auto& t = module.Own<Tables>();
  // A single lookup, since the lobby's general settings have no page, group or theme.
  module.Publish("GetMain", [&](Arg field) { return t.MainInfo[field]; });
  // Page 1 is the only one with a record, in line with `AdvertMax`.
  module.Publish("GetMainAdvert", [&](Arg page, Arg field) { return t.AdvertInfo[page][field]; });
  // Takes the lobby group from 1 to 3 and not a theme, which is one less: group 2 has the room
  // type 2 but shows theme 1.
  module.Publish("GetMainRoom", [&](Arg group, Arg field) { return t.RoomInfo[group][field]; });
  // A caller reads `ItemCount` here first, to know how many rows to ask `GetQuickItem` for.
  module.Publish("GetQuick", [&](Arg group, Arg field) { return t.QuickInfo[group][field]; });
  // Goes from group to row to field. The row's `NpcID` is the value to pass on to the functions
  // below, which find the theme from it.
  module.Publish("GetQuickItem", [&](Arg group, Arg row, Arg field) { return t.QuickItemInfo[group][row][field]; });
  // For example, NPC 29354 gives kPirate, so `MaxPage` reads the second column of the sheet and
  // returns 4.
  module.Publish("GetHelp", [&](Arg npc_id, Arg field) { return t.HelpInfo[ThemeOf(npc_id)][field]; });
  // For NPC 29358 and the field `Icon` the theme is kEgyptian, whose cell in the sheet is kNil, so
  // the answer is the starter value "slotsaj_tb%dpic". The placeholder is still in it.
  module.Publish("GetSlot", [&](Arg npc_id, Arg field) { return t.SlotInfo[ThemeOf(npc_id)][field]; });
  // The lower and the higher stake share one wheel, because both ids lead to the same theme. NPCs
  // 24401 and 24403 both get "slotssl_xy4pic" for `Number3AniSection`, a value that comes from
  // `StarterAmountImages`.
  module.Publish("GetSlotMiniGame", [&](Arg npc_id, Arg field) { return t.MiniGameInfo[ThemeOf(npc_id)][field]; });
  // `ScoreInfo` has a value in each cell of its sheet, so it is the one themed sheet where a known
  // machine and a listed field never meet a kNil.
  module.Publish("GetScore", [&](Arg npc_id, Arg field) { return t.ScoreInfo[ThemeOf(npc_id)][field]; });
  // For example, NPC 29356 and `S_Spin` give "sound/slot_egypt_start.wav".
  module.Publish("GetSoundOfSlot5X3", [&](Arg npc_id, Arg field) { return t.SoundOfSlot5X3[ThemeOf(npc_id)][field]; });
  // Looks up the NPC id itself and not its theme, because the one id in the table, 24402, has no
  // theme. Other ids get an empty string in place of kNil, so the caller can treat the result as
  // text in either case. What is stored is the key of a text, not the text to show.
  module.Publish("GetReOpenTip", [&](Arg npc_id) { return t.ReOpenTip[npc_id].Or(""); });
  // The lambda calls the free function `Unload` with this module's tables; the function published
  // under that name takes no argument, as the caller has no access to `Tables`.
  module.Publish("Unload", [&] { Unload(t); });
}

}  // namespace gamecfg::ini
