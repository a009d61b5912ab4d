// The team PK, the mass team PK and the cross-server team PK: their prizes, the ways to their sign-up NPCs, and the
// colours of the bracket dialogs.

#include "frame/module.h"
#include "ini/contests/contest.h"

namespace gamecfg::ini {
namespace {

// A prize list is keyed by level band * 100 and then by final place * 10. The places are 1 champion, 2 runner-up,
// 3 third place and 4 top eight.
constexpr int kBandStep = 100;
constexpr int kPlaceStep = 10;

// The one prize list that is the same on all servers.
constexpr Cell kCrossServerList = "OSTeamReward";

struct ItemCount {
  int item_type;
  int count;
};

// `ItemRow` items, counted from 1.
Table Items(std::initializer_list<ItemCount> items) {
  Table rows = Table::WithRoomFor(items.size() + 1);
  int row = 0;
  for (const auto& [item_type, count] : items) rows.Set(++row, ContestPrize(item_type, count));
  rows.Set("ItemRow", row);
  return rows;
}

// Starter data: the contests' names, and one place for all of them. NPC 0 opens no dialog.
Table SignUpTargets(int map_id, int x, int y) {
  const Table target = SignUpTarget(map_id, x, y, 0, 4);
  return {{"AutoRunTarget", {{"TeamPK", target}, {"PopTeamPK", target}, {"OSTeamPK", target}}}};
}

// clang-format off
Table PrizesAndTargets() {
  // The mass team PK on old servers.
  const Table places = {{10, Items({{720894, 1}, {721317, 1}, {720889, 1}, {3306997, 3}, {3300612, 5}})},
                        {20, Items({{720895, 1}, {721317, 1}, {720889, 1}, {3306997, 2}, {3310761, 5}})},
                        {30, Items({{723341, 2}, {721317, 1}, {720889, 1}, {3306997, 1}, {3306979, 5}})},
                        {40, Items({{723341, 3}, {721317, 1}, {720889, 1}, {3306978, 5}})}};
  const Table lower_bands = {{100, places}, {200, places}};

  // Starter data: the same prizes for the two upper bands, for the team PK's list "TeamReward", for new and passion
  // servers and for the cross-server list.
  const Table bands   = lower_bands + Table{{300, places}, {400, places}};
  const Table lists   = {{"PopTeamReward", bands}, {"TeamReward", bands}};
  const Table usual   = lists + SignUpTargets( 1002, 452, 291);
  const Table passion = lists + SignUpTargets(10364, 308, 141);
  return ByServerKind(usual, usual, passion) + Table{{kCrossServerList, bands}};
}

struct Tables {
  // By server kind: the prize lists by name, and the sign-up targets by contest. Beside them, the cross-server list.
  Table TeamPKInfo = PrizesAndTargets();

  // By bracket dialog.
  Table Color = Records(
                 {"WinnerColor", "FightColor", "LoadColor", "FinalColor"},
      {{"24up",  {   0xFFFFC336,   0xFFFFFFFF,        kNil,         kNil}},
       {"8to24", {   0xFF7D7376,   0xFFFFFFFF,  0xFF7D7E8B,         kNil}},
       {"Final", {         kNil,         kNil,        kNil,   0xFFFFFFFF}}});
};
// clang-format on

Cell PrizesOf(const Tables& t, const Module& module, Cell list_name, Cell band, Cell place) {
  const Cell lists = list_name == kCrossServerList ? Cell(t.TeamPKInfo) : t.TeamPKInfo[ServerKind(module)];
  return lists[list_name][band * kBandStep][place * kPlaceStep];
}

}  // namespace

void TeamPK(Module& module) {
  module.Name("TeamPK");
  auto& t = module.Own<Tables>();
  module.Publish("GetRewardNum", [&](Arg list_name, Arg band, Arg place) {
    return PrizesOf(t, module, list_name, band, place)["ItemRow"];
  });
  module.Publish("GetReward", [&](Arg list_name, Arg band, Arg place, Arg row, Arg field) {
    return PrizesOf(t, module, list_name, band, place)[row][field];
  });
  module.Publish("GetAutoRunTargetInfo", [&](Arg contest_name, Arg field) {
    return t.TeamPKInfo[ServerKind(module)]["AutoRunTarget"][contest_name][field];
  });
  module.Publish("GetDlgColor", [&](Arg dialog, Arg color) { return t.Color[dialog][color]; });
  module.Publish("Unload", [&] { Drop(t.TeamPKInfo, t.Color); });
}

}  // namespace gamecfg::ini
