// The shooting mini-game: a hero shoots beans at monsters that cross the stage. Positions and sizes are in pixels. The
// game server decides the hits and the awards.

#include "frame/module.h"
#include "gamecfg/host.h"

namespace gamecfg::ini {
namespace {

// clang-format off
struct Tables {
  Table HeroInfo = {{"hero", {{"x", 520}, {"y", 680}, {"dir", 3}, {"zoom", 200}}}};

  // The stage's images, by group.
  Table GroupInfo =
      SameFor(1, 3, {{"Bg", "NewRefBreath_BigBG"}, {"Mask", "AllNightGhosts_ZZ"}, {"Name", "SeniorGhosts1"}});

  // Where the beans start and where the box ends up. By default a shot fires "shoot" + 1 beans.
  Table BeanInfo = {{"bean",        {{"x", 512}, {"y", 550}, {"speed", 1}, {"shoot", 2}}},
                    {"box",         {{"x", 910}, {"y", 600}, {"speed", 0.4}}},
                    {"ShootCursor", {{0, "Data/Cursor/Normal.ani"},
                                     {1, "Data/Cursor/miaozhunjing.ani"},   // aiming scope
                                     {2, "Data/Cursor/bukegongji.ani"}}}};  // cannot attack

  // How far a monster moves at most, the sounds, the countdown, and what a monster plays for each kind of hit.
  Table EffectInfo = Table{{"MoveMax",  800},
                           {"sound",    {{"atk", "sound/atk.mp3"}, {"hit", "sound/hit.mp3"}}},
                           {"CountNum", ByRule(1, 9, [](int number) { return Concat("CountK", number); })}} + Records(
                 {"action", "effect"},
      {{"dodge", {     310, "bgye_sb"}},
       {"crit",  {     310, "bgyx_bj"}},
       {"kill",  {     330, "bgyx_ms"}},
       {"die",   {     330, kNil}},
       {"atk",   {     310, kNil}}});

  // Icons by award kind: money, experience and the item box. There is none under 3.
  Table AwardInfo = {{1, "AllNightGhosts_Money"}, {2, "AllNightGhosts_EXP"}, {4, "AllNightGhosts_BoxBG"}};

  // By look. "w" and "h" are the size of the area in which a shot hits.
  Table MonsterInfo = InEveryRow({{"x", 900}, {"rotatez", -90}, {"scale", 100}}, Records(
             {"y", "w", "h", "speed", "name",            "namecolor", "namesize"},
      {{103, {500, 100, 200,     -50, "ThunderApe",       0xFF9F5F9F,         18}},
       {105, {500, 100, 200,     -70, "HillMonster",      0xFF70DB93,         14}},
       {136, {500, 100, 190,     -50, "MonolithMonster",  0xFF9F5F9F,         20}},
       {148, {400, 100, 190,     -60, "BloodyBat",        0xFF9F5F9F,         14}},
       {156, {500, 120, 140,     -80, "Macaque",          0xFFFFFFFF,         14}},
       {197, {400, 100, 190,     -70, "RedDevilL117",     0xFF9F5F9F,         14}},
       {200, {500, 100, 180,     -50, "BladeGhost",       0xFF9F5F9F,         14}},
       {204, {500, 100, 180,     -60, "CecropsBoss",      0xFF00FF00,         14}},
       {205, {400, 100, 220,    -100, "Birdman",          0xFFFFFFFF,         14}},
       {206, {400, 100, 190,     -70, "TombBat",          0xFF00FF00,         14}},
       {211, {500, 100, 140,     -30, "Skeleton",         0xFFFFFFFF,         14}},
       {225, {500, 100, 160,     -80, "VenomousApe",      0xFFFFFFFF,         14}},
       {250, {400, 100, 190,     -70, "BirdKing",         0xFF0000FF,         14}},
       {282, {500, 100, 187,     -60, "BullMonsterL113",  0xFF00FF00,         14}},
       {287, {500, 100, 190,     -70, "DivineHare",       0xFF00FF00,         14}},
       {303, {500, 100, 190,     -50, "SnowApe",          0xFF9F5F9F,         14}},
       {305, {500, 100, 190,     -50, "MountMonster",     0xFF9F5F9F,         14}},
       {356, {500, 100, 150,     -80, "SmartMonkey",      0xFFFFFFFF,         14}},
       {479, {500, 250, 200,     -30, "DancingLion",      0xFFD9D919,         14}},
       {503, {500, 100, 200,     -60, "ThunderApeL58",    0xFF00FF00,         14}},
       {556, {500, 100, 130,     -60, "MacaqueL48",       0xFF0000FF,         14}},
       {605, {400, 100, 190,     -60, "BirdmanL88",       0xFF9F5F9F,         14}},
       {910, {500, 100, 190,     -50, "Guard2",           0xFF9F5F9F,         14}}}));

  // By the number of beans in a shot.
  Table BeanEffects = Records(
           {"below", "hit",     "flight"},
      {{1, {      3, "1_2atk",  "1_2fly"}},
       {2, {      5, "3_4atk",  "3_4fly"}},
       {3, {      7, "5_6atk",  "5_6fly"}},
       {4, {      9, "7_8atk",  "7_8fly"}},
       {5, {     11, "9_10atk", "9_10fly"}}});
};
// clang-format on

// A count beyond the last row gets the first row again.
Cell BeanEffect(const Tables& t, Cell bean_count, Cell kind) {
  if (!bean_count.IsNumber()) return kNil;
  const auto holds_it = [&](Cell row) { return bean_count < row["below"]; };
  return FirstEntry(t.BeanEffects, holds_it).Or(t.BeanEffects[1])[kind];
}

}  // namespace

void DevilsNight(Module& module) {
  module.Name("DevilsNight");
  auto& t = module.Own<Tables>();
  module.Publish("GetHeroInfo", [&](Arg field) { return t.HeroInfo["hero"][field]; });
  module.Publish("GetGroupInfo", [&](Arg group, Arg field) { return t.GroupInfo[group][field]; });
  module.Publish("GetBeanInfo", [&](Arg field) { return t.BeanInfo["bean"][field]; });
  module.Publish("GetBoxInfo", [&](Arg field) { return t.BeanInfo["box"][field]; });
  module.Publish("GetMouseCursor", [&](Arg index) { return t.BeanInfo["ShootCursor"][index]; });
  module.Publish("GetMoveMax", [&] { return t.EffectInfo["MoveMax"]; });
  module.Publish("GetEffectInfo", [&](Arg kind, Arg field) { return t.EffectInfo[kind][field]; });
  module.Publish("GetCountEffect", [&](Arg number) { return t.EffectInfo["CountNum"][number]; });
  module.Publish("GetAwardItemIcon", [&](Arg award_kind) { return t.AwardInfo[award_kind]; });
  module.Publish("GetMonsterInfo", [&](Arg look, Arg field) { return t.MonsterInfo[look][field]; });
  module.Publish("GetBeanAtkEffect", [&](Arg bean_count) { return BeanEffect(t, bean_count, "hit"); });
  module.Publish("GetBeanFlyEffect", [&](Arg bean_count) { return BeanEffect(t, bean_count, "flight"); });
  module.Publish("GetRandomNum", [&] { return module.host().Random(-50, 50); });
  module.Publish("GetRandomPos", [&] { return module.host().Random(-80, 80); });
  // Keeps GroupInfo, BeanInfo, EffectInfo, AwardInfo and BeanEffects.
  module.Publish("Unload", [&] { Drop(t.HeroInfo, t.MonsterInfo); });
}

}  // namespace gamecfg::ini
