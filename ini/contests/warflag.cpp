// The screens of the flag war: ratings, notices, a player's detail page and achievements. A rating is an index from
// 0 (SSS) to 5 (C). A colour that is a small number is an index into the dialog's own colour settings.

#include "ini/contests/warflag.h"

#include "frame/module.h"

namespace gamecfg::ini {
namespace {

// The achievement types. The detail page numbers its statistics the same way.
enum Statistic {
  kKills = 1,
  kKillStreak = 2,
  kRevivals = 3,
  kShackles = 4,
  kReleases = 5,
  kDamage = 6,
  kFlagsPickedUp = 7,
  kAltarsTaken = 8,
  kFlagsDelivered = 9,
  kDeaths = 10,
  kKillsOfOnePlayer = 11,
  kDeathsByOnePlayer = 12,
};

// clang-format off
// An achievement stage; unless it names ratings, every rating can reach it. Both ends of each range belong to it.
Table Stage(int min_score, int max_score, const Literal& title, const Literal& tip, int color, int best_rating = 0,
            int worst_rating = 5) {
  return {{"MinScore", min_score},   {"MaxScore",      max_score},
          {"MinLevel", best_rating}, {"MaxLevel",      worst_rating},
          {"Describe", title},       {"DescribeColor", color},
          {"tip",      tip},         {"tipColor",      color}};
}

Table Stages(std::initializer_list<Literal> stages) { return Table{{"Count", stages.size()}} + List(stages); }

// Starter data: three stages for each type but the kills. They begin at `first_score` and at 10 and 100 times as much.
Table StarterAchievements() {
  const auto stages = [](const char* title, const char* counted, int first_score) {
    const auto stage = [&](const char* numeral, int from, int to, int color) {
      return Stage(from, to, Concat(title, " ", numeral), Concat(counted, ": ", from, " or more."), color);
    };
    return Stages({stage("I",   first_score,       first_score * 10 - 1,  0),
                   stage("II",  first_score * 10,  first_score * 100 - 1, 1),
                   stage("III", first_score * 100, 999999999,             2)});
  };
  return {{kKillStreak,        stages("Relentless",  "Heroes defeated in a row",     2)},
          {kRevivals,          stages("Lifesaver",   "Revivals",                     1)},
          {kShackles,          stages("Jailer",      "Souls shackled",               1)},
          {kReleases,          stages("Liberator",   "Souls released",               1)},
          {kDamage,            stages("Hard Hitter", "Damage dealt",             10000)},
          {kFlagsPickedUp,     stages("Flag Bearer", "Flags picked up",              1)},
          {kAltarsTaken,       stages("Occupier",    "Bases occupied",               1)},
          {kFlagsDelivered,    stages("Courier",     "Flags delivered",              1)},
          {kDeaths,            stages("Undaunted",   "Defeats",                      1)},
          {kKillsOfOnePlayer,  stages("Rival",       "Wins over the same hero",      2)},
          {kDeathsByOnePlayer, stages("Stubborn",    "Defeats by the same hero",     2)}};
}

struct Tables {
  Table ShowData = {
      {"TipWidth",        1000},
      {"Level",           ListFrom(0, {"Faction_BigSSS", "Faction_BigSS", "Faction_BigS",
                                       "Faction_BigA",   "Faction_BigB",  "Faction_BigC"})},
      {"LevelSmall",      ListFrom(0, {"Faction_SSS",    "Faction_SS",    "Faction_S",
                                       "Faction_A",      "Faction_B",     "Faction_C"})},
      {"PlayerData",      {{"Row", 5}, {"Col", 2}}},
      {"RankNumPerPage",  10},
      {"ShareSynColor",   0xFFFFFF00},
      {"ShareWorldColor", 0xFFFF00FF},
      {"ShareLevel",      6}};  // the worst rating that may share its result

  // The notices for a kill, a kill streak, a revival, a soul shackle and a release. Each is an image, a multiplication
  // sign and digits, placed in pixels from the base offset. `Magic` is a List of the skill ids that bring the notice
  // up; NoticeOfSkill searches those of the notices 2 to 4 only.
  Table EffectData = Table{{"BaseOffsetX", 10},
                           {"BaseOffsetY", 20},
                           {"XName",       "num_ride"},
                           {"NumName",     "num_"},
                           {"NumInterval", 30}} + Records(
           {"name",         "ImgOffsetX", "ImgOffsetY", "XOffsetX", "XOffsetY", "NumOffsetX", "NumOffsetY", "Magic"},
      {{1, {"kill",                  150,         -160,        230,       -160,          260,         -160, kNil}},
       {2, {"MultiKill",            -300,         -160,       -220,       -160,         -190,         -160, kNil}},
       {3, {"revive",                150,         -100,        230,       -100,          260,         -100, kNil}},
       {4, {"suohun",                150,          -40,        230,        -40,          260,          -40, kNil}},
       {5, {"jiechusuohun",          150,          -40,        230,        -40,          260,          -40, kNil}}});

  Table PlayerDetail = Table{{"Count", 8}} + Records(
           {"index",         "Describe",            "Ani",             "Color"},
      {{0, {kKillStreak,     "Max Combo Kill: %u",  "Faction_ZGJSPic",       0}},
       {1, {kRevivals,       "Revival: %u",         "Faction_SHZLPic",       0}},
       {2, {kShackles,       "Shackled: %u",        "Faction_JSSHPic",       0}},
       {3, {kReleases,       "Unshackled: %u",      "Faction_DQQTPic",       0}},
       {4, {kDamage,         "Total Damage: %u",    "Faction_SQCGPic",       0}},
       {5, {kFlagsPickedUp,  "Flags Captured: %u",  "Faction_SHSPic",        0}},
       {6, {kAltarsTaken,    "Bases Occupied: %u",  "Faction_FHSPic",        0}},
       {7, {kFlagsDelivered, "Flags Delivered: %u", "Faction_HDQZPic",       0}}});

  // By achievement type: `Count` stages, counted from 1.
  Table AchieventData = Table{
      // The last stage is the one score 100000, not everything from there up.
      {kKills, Stages(
          {Stage(     1,      9, "First Blood",   "Defeat 1 hero in the Capture the Flag Contest.",        0),
           Stage(    10,     49, "Unstoppable",   "Defeat 10 heroes in the Capture the Flag Contest.",     0),
           Stage(    50,     99, "Masterly",      "Defeat 50 heroes in the Capture the Flag Contest.",     0),
           Stage(   100,    499, "Wicked Strike", "Defeat 100 heroes in the Capture the Flag Contest.",    0),
           Stage(   500,    999, "Heroic",        "Defeat 500 heroes in the Capture the Flag Contest.",    0),
           Stage(  1000,   4999, "Invincible",    "Defeat 1000 heroes in the Capture the Flag Contest.",   1),
           Stage(  5000,   9999, "Surpassing",    "Defeat 5000 heroes in the Capture the Flag Contest.",   2),
           Stage( 10000,  99999, "Impressive",    "Defeat 10000 heroes in the Capture the Flag Contest.",  3),
           Stage(100000, 100000, "Sage",          "Defeat 100000 heroes in the Capture the Flag Contest.", 4)})}} +
      FillGaps(StarterAchievements());
};
// clang-format on

// "ShareLevel" is not read by key: it answers whether the rating given as the key may share.
Cell ShowSetting(const Tables& t, Cell setting, Cell key) {
  if (setting == "ShareLevel") return key <= t.ShowData[setting] ? 1 : 0;
  return t.ShowData[setting][key].OrEmptyFor(setting, {"Level", "LevelSmall"});
}

}  // namespace

Cell AchievementStage(Cell stages, Cell score, Cell rating) {
  for (Cell number = stages["Count"]; number >= 1; number = number - 1) {
    const Cell stage = stages[number];
    const Cell min_score = stage["MinScore"], max_score = stage["MaxScore"];
    const Cell min_rating = stage["MinLevel"], max_rating = stage["MaxLevel"];
    if (min_score.IsNil() || max_score.IsNil() || min_rating.IsNil() || max_rating.IsNil()) return kNil;
    if (score.IsBetween(min_score, max_score) && rating.IsBetween(min_rating, max_rating)) return number;
  }
  return kNil;
}

Cell NoticeOfSkill(Cell notices, Cell skill_id) {
  return FirstRow(notices, 2, 4, [&](Cell notice) { return ListHolds(notice["Magic"], skill_id); });
}

void WarFlag(Module& module) {
  module.Name("WarFlag");
  auto& t = module.Own<Tables>();
  module.Publish("GetAchievent", [&](Arg type, Arg score, Arg rating) {
    return AchievementStage(t.AchieventData[type], score, rating).Or(-1);
  });
  module.Publish("GetAchieventData", [&](Arg type, Arg stage, Arg field) {
    return t.AchieventData[type][stage][field].OrEmptyFor(field, {"Describe", "tip"});
  });
  module.Publish("GetShowData", [&](Arg setting, Arg key) { return ShowSetting(t, setting, key); });
  module.Publish("GetShowDataSingle", [&](Arg setting) { return t.ShowData[setting].Or(0); });
  module.Publish("GetPlayerDetailCount", [&] { return t.PlayerDetail["Count"].Or(0); });
  module.Publish("GetPlayerDetailData",
                 [&](Arg row, Arg field) { return t.PlayerDetail[row][field].OrZeroFor(field, {"index"}); });
  module.Publish("GetEffectDataBase", [&](Arg setting) {
    return t.EffectData[setting].OrEmptyFor(setting, {"XName", "NumName"});
  });
  module.Publish("GetEffectData",
                 [&](Arg notice, Arg field) { return t.EffectData[notice][field].OrEmptyFor(field, {"name"}); });
  module.Publish("GetEffectIndex", [&](Arg skill_id) { return NoticeOfSkill(t.EffectData, skill_id).Or(-1); });
  // Nothing stands behind it, so it keeps all four tables.
  module.PublishWithNothingBehind("Unload");
}

}  // namespace gamecfg::ini
