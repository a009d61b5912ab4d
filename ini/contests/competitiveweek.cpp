// The calendar of the arena's PK contests, their notices, and the awards for taking part.

#include "frame/module.h"
#include "ini/contests/contest.h"

namespace gamecfg::ini {
namespace {

// Answers the client's questions about the arena contests from tables that the module owns, with
// ContestId as the key that ties calendar, awards, tips and titles together. Calendar lookups go
// by row number or, through an index built on first use, by contest id. For an award, a contest
// and the player's level or battle power give a group, and contest, group and place then lead to
// the item. Awards and flag-war NPCs also depend on the server kind, which is asked for at each
// lookup. Unload drops only some of the tables.
enum ContestId {
  ACT_RANK = 1,
  ACT_TEAM_PK = 2,
  ACT_MASS_PK = 3,
  ACT_PROF_PK = 4,
  ACT_FLAG_WAR = 5,
  ACT_FLAG_WAR_CROSS = 6,
  ACT_BATTLE_PK = 7,
  ACT_WEEK_PK = 8,
  ACT_MONTH_PK = 9,
  ACT_ELITE_PK = 10,
  ACT_ELITE_PK_CROSS = 11,
  ACT_TEAM_PK_CROSS = 12,
};

// What the comma-separated entries of an OpenDate are.
enum DateType { kWeekdays = 1, kMonthDays = 2, kDates = 3 };

constexpr int NoticeTime = 120;       // how long a notice lasts, in seconds
constexpr int NoticeInterval = 2000;  // between two notices, in milliseconds

// One group's award. Each item is its type, its count and its gift flag.
Table Items(std::initializer_list<PrizeItem> items) { return PrizeList("Num", 0, items); }

// Stores the same award under each group from 1 to kBandCount, so within that range the group
// doesn't change what a player gets.
Table ForEveryGroup(const Table& award) { return SameFor(1, kBandCount, award); }

// Starter data: the awards of contests 7 to 12 on old servers, and all awards on new and passion servers.
Table StarterAwards() {
  const Table placeholder = ForEveryGroup(Items({{3327132, 1, 0}}));
  // Covers the whole run of ids from 7 to 12, so the numbering in ContestId matters here: a
  // contest given an id inside this run gets the placeholder too.
  const Table later_contests = SameFor(ACT_BATTLE_PK, ACT_TEAM_PK_CROSS, placeholder);
  // Adds contests 2, 3 and 4 to the later ones. Contests 1, 5 and 6 get no award on any server
  // kind.
  const Table all_contests = later_contests + Table{{ACT_TEAM_PK, ForEveryGroup(Items({{3314709, 1, 0}}))},
                                                    {ACT_MASS_PK, ForEveryGroup(Items({{3314726, 1, 0}}))},
                                                    {ACT_PROF_PK, placeholder}};
  // Old servers receive only the later contests here, because Award itself already lists their
  // contests 2 to 4.
  return ByServerKind(later_contests, all_contests, all_contests);
}

// Joins the section name and a point's fields into one flat record, so GetTitleInfo reads either
// with a single field name.
Table Title(const char* ani_section) { return Table{{"AniSection", ani_section}} + Point(0, 0); }

// clang-format off
struct Tables {
  // The battle-power PK has no row: `battlepk` holds its times.
  Table CompetitiveWeekInfo = Table{{"Count", 11}} + Records(
          {"id",               "name",               "DateType", "OpenDate",              "NoticeTime", "EnableCross"},
    {{ 0, {ACT_RANK,           "Qualifier",          kWeekdays,  "1,2,3,4,5,6,7",         kNil,         kNil}},
     { 1, {ACT_TEAM_PK,        "Team PK Tournament", kWeekdays,  "6",                     "19:55",      kNil}},
     { 2, {ACT_MASS_PK,        "Skill Team PK",      kWeekdays,  "3",                     "19:45",      kNil}},
     { 3, {ACT_PROF_PK,        "Class PK War",       kWeekdays,  "1",                     "19:15",      kNil}},
     { 4, {ACT_FLAG_WAR,       "Capture the Flag ",  kWeekdays,  "6",                     "21:00",      kNil}},
     { 5, {ACT_FLAG_WAR_CROSS, "Cross-server CTF",   kWeekdays,  "5",                     "21:00",      true}},
     { 6, {ACT_WEEK_PK,        "Weekly PK War",      kWeekdays,  "6",                     "20:00",      kNil}},
     { 7, {ACT_MONTH_PK,       "Monthly PK War",     kMonthDays, "1",                     "20:00",      kNil}},
     { 8, {ACT_ELITE_PK,       "Elite PK",           kWeekdays,  "5",                     "19:55",      kNil}},
     { 9, {ACT_ELITE_PK_CROSS, "CS Elite PK",        kDates,     "2020-02-18,2020-02-25", "19:55",      true}},
     {10, {ACT_TEAM_PK_CROSS,  "CS Team PK",         kWeekdays,  "4",                     kNil,         true}}});

  // The calendar row of each contest id, from the first lookup by id on.
  std::optional<Table> T_Act2Index = std::nullopt;

  // The contests that group by battle power. All others group by level.
  Table UseBattlePK = List({ACT_BATTLE_PK, ACT_ELITE_PK, ACT_ELITE_PK_CROSS});

  // By server kind, contest and award group: `Num` items, one to five, counted from 0.
  Table Award = ByServerKind(
      /*on_old=*/     {{ACT_TEAM_PK, ForEveryGroup(Items({{3314709, 1, 0}}))},
                       {ACT_MASS_PK, ForEveryGroup(Items({{3314726, 1, 0}}))},
                       {ACT_PROF_PK, ForEveryGroup(Items({{3327132, 1, 0}}))}},
      /*on_new=*/     {},
      /*on_passion=*/ {}) + FillGaps(StarterAwards(), /*depth=*/3);

  // Has a tip for exactly the contests that have an award. The number in a text key is not the
  // contest id: contest 7 uses TIPS4 and contest 12 uses TIPS9.
  Table AwardTips = {{ACT_TEAM_PK,        "STR_PK_ATTENDAWARD_TIPS1"},
                     {ACT_MASS_PK,        "STR_PK_ATTENDAWARD_TIPS2"},
                     {ACT_PROF_PK,        "STR_PK_ATTENDAWARD_TIPS3"},
                     {ACT_BATTLE_PK,      "STR_PK_ATTENDAWARD_TIPS4"},
                     {ACT_WEEK_PK,        "STR_PK_ATTENDAWARD_TIPS5"},
                     {ACT_MONTH_PK,       "STR_PK_ATTENDAWARD_TIPS6"},
                     {ACT_ELITE_PK,       "STR_PK_ATTENDAWARD_TIPS7"},
                     {ACT_ELITE_PK_CROSS, "STR_PK_ATTENDAWARD_TIPS8"},
                     {ACT_TEAM_PK_CROSS,  "STR_PK_ATTENDAWARD_TIPS9"}};

  // Row 0 belongs to no contest and shows the same picture as ACT_PROF_PK. It is no automatic
  // default: an unknown contest gets the caller's fallback, and row 0 must be asked for by its
  // number.
  Table T_Title_Ani = {{0,                  Title("Arena_WZzypksPic")},
                       {ACT_RANK,           Title("Solo_WZpwsPic")},
                       {ACT_TEAM_PK,        Title("Team_WZzdpksPic")},
                       {ACT_MASS_PK,        Title("Team_WZzddzpksPic")},
                       {ACT_PROF_PK,        Title("Arena_WZzypksPic")},
                       {ACT_FLAG_WAR,       Title("Flag_WZzqzbsPic")},
                       {ACT_FLAG_WAR_CROSS, Title("Flag_WZkfzqzbsPic")},
                       {ACT_BATTLE_PK,      Title("Arena_WZzdlpksPic")},
                       {ACT_WEEK_PK,        Title("Arena_WZpkzsPic")},
                       {ACT_MONTH_PK,       Title("Arena_WZpkysPic")},
                       {ACT_ELITE_PK,       Title("Elite_WZjypksPic")},
                       {ACT_ELITE_PK_CROSS, Title("Elite_WZkfjypksPic")},
                       {ACT_TEAM_PK_CROSS,  Title("Team_WZkfzdpksPic")}};

  // Old and new servers share one target. On passion servers the first three values differ, while
  // 380 and 4 stay the same.
  Table WarFlagNpc      = ByServerKind(SignUpTarget( 1002, 317, 318,   380, 4),
                                       SignUpTarget( 1002, 317, 318,   380, 4),
                                       SignUpTarget(10364, 222, 237,   380, 4));
  // Here the fourth value changes on passion servers as well, from 17981 to 8713, so it can't be
  // shared between the server kinds.
  Table CrossWarFlagNpc = ByServerKind(SignUpTarget( 1002, 317, 323, 17981, 4),
                                       SignUpTarget( 1002, 317, 323, 17981, 4),
                                       SignUpTarget(10364, 222, 240,  8713, 4));

  // The icons' "x,y,w,h", by the number of items shown and then by place.
  Table AttendAwardPos = {
      {1, ListFrom(0, {"160,160,65,65"})},
      {2, ListFrom(0, {  "0,160,65,65", "200,160,65,65"})},
      {3, ListFrom(0, { "40,160,65,65", "140,160,65,65", "240,160,65,65"})},
      {4, ListFrom(0, {  "0,160,65,65",  "70,160,65,65", "140,160,65,65", "200,160,65,65"})},
      {5, ListFrom(0, { "40,160,65,65",  "90,160,65,65", "145,160,65,65", "195,160,65,65", "240,160,65,65"})}};
};
// clang-format on

Cell CalendarRowOf(Tables& t, Cell contest) {
  // An empty optional means that the index has not been built yet. Once filled it is never
  // rebuilt, so row numbers must not change after the first lookup by id.
  if (!t.T_Act2Index) {
    Table& index = t.T_Act2Index.emplace();
    for (const auto& [number, row] : t.CompetitiveWeekInfo.Fields()) index.Set(row["id"], number);  // Count has no id.
  }
  // Ids and row numbers drift apart because contest 7 has no row: id 6 leads to row 5, but id 9
  // leads to row 7.
  return t.CompetitiveWeekInfo[(*t.T_Act2Index)[contest]];
}

// Only one of the two measures counts for a given contest: contest 10 looks at battle power and
// ignores the level, contest 12 does the reverse. An id that is in no table also goes by level.
Cell AwardGroup(const Tables& t, Cell contest, Cell level, Cell battle_power) {
  return ListHolds(t.UseBattlePK, contest) ? BattlePowerBand(battle_power) : LevelBand(level);
}

// Keeps Award, AwardTips, T_Title_Ani and T_Act2Index.
void Unload(Tables& t) {
  Drop(t.CompetitiveWeekInfo, t.AttendAwardPos, t.UseBattlePK, t.WarFlagNpc, t.CrossWarFlagNpc);
}

}  // namespace

void CompetitiveWeek(Module& module) {
  module.Name("CompetitiveWeek");
  // The published functions keep references to these tables and to the module, so the tables
  // belong to the module and not to this call, which ends before the functions are used.
  auto& t = module.Own<Tables>();
  // Rows count from 0, so with a count of 11 the last valid row is 10.
  module.Publish("GetCompetitiveWeekNum", [&](Arg fallback) { return t.CompetitiveWeekInfo["Count"].Or(fallback); });
  // Cells left as kNil give the fallback, such as the NoticeTime of row 0 or EnableCross in the
  // rows that don't set it.
  module.Publish("GetCompetitiveWeekInfo",
                 [&](Arg row, Arg field, Arg fallback) { return t.CompetitiveWeekInfo[row][field].Or(fallback); });
  module.Publish("GetActInfo",
                 [&](Arg contest, Arg field, Arg fallback) { return CalendarRowOf(t, contest)[field].Or(fallback); });
  module.Publish("GetNoticeTime", [] { return NoticeTime; });
  module.Publish("GetNoticeInterval", [] { return NoticeInterval; });
  module.Publish("GetTitleInfo",
                 [&](Arg contest, Arg field, Arg fallback) { return t.T_Title_Ani[contest][field].Or(fallback); });
  // The result is the group that GetAwardNum and GetAward expect.
  module.Publish("GetType",
                 [&](Arg contest, Arg level, Arg battle_power) { return AwardGroup(t, contest, level, battle_power); });
  module.Publish("GetAwardNum",
                 [&](Arg contest, Arg group) { return t.Award[ServerKind(module)][contest][group]["Num"]; });
  // Places run from 0 to one less than GetAwardNum's answer, so an award of one item has only
  // place 0.
  module.Publish("GetAward", [&](Arg contest, Arg group, Arg place, Arg field) {
    return t.Award[ServerKind(module)][contest][group][place][field];
  });
  module.Publish("GetAwardTip", [&](Arg contest) { return t.AwardTips[contest]; });
  // Takes the number of items shown, from 1 to 5, and a place from 0. The second of three items
  // gets "140,160,65,65", a single string that the caller has to split.
  module.Publish("GetPositionInfo", [&](Arg item_count, Arg place) { return t.AttendAwardPos[item_count][place]; });
  module.Publish("GetNpcInfo",
                 [&](Arg field, Arg fallback) { return t.WarFlagNpc[ServerKind(module)][field].Or(fallback); });
  module.Publish("GetCrossNpcInfo",
                 [&](Arg field, Arg fallback) { return t.CrossWarFlagNpc[ServerKind(module)][field].Or(fallback); });
  module.Publish("Unload", [&] { Unload(t); });
}

}  // namespace gamecfg::ini
