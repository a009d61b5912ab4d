// The team PK, the mass team PK and the cross-server team PK: their prizes, the ways to their sign-up NPCs, and the
// colours of the bracket dialogs.

#include "ini/contests/teampk.h"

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

// One place's prize: `ItemRow` items, counted from 1. Each is its type, its count and its gift flag.
Table Items(std::initializer_list<PrizeItem> items) { return PrizeList("ItemRow", 1, items); }

// Starter data: the four prizes of `model` for the mass team PK's other bands and servers, for the cross-server list,
// and for the team PK's list, whose name is a placeholder too.
Table StarterBands(std::initializer_list<Cell> bands, const Table& model) {
  return UnderEach(bands, {{10, model[10]}, {20, model[20]}, {30, model[30]}, {40, model[40]}});
}

Table StarterPrizes(const Table& model) {
  const Table bands = StarterBands({100, 200, 300, 400}, model);
  const Table lists = {{"PopTeamReward", bands}, {"TeamReward", bands}};
  return ByServerKind({{"PopTeamReward", StarterBands({300, 400}, model)}, {"TeamReward", bands}}, lists, lists);
}

Table StarterCrossServerPrizes(const Table& model) {
  return {{kCrossServerList, StarterBands({100, 200, 300, 400}, model)}};
}

// Starter data: the contests' names, and one place for all of them. NPC 0 opens no dialog.
Table StarterTargets() {
  const auto at = [](int map_id, int x, int y) {
    return Table{{"AutoRunTarget", UnderEach({"TeamPK", "PopTeamPK", "OSTeamPK"}, SignUpTarget(map_id, x, y, 0, 4))}};
  };
  const Table usual = at(1002, 452, 291);
  return ByServerKind(usual, usual, at(10364, 308, 141));
}

// clang-format off
struct Tables {
  // By final place.
  Table MassTeamPrizes = {
      {10, Items({{720894, 1, 0}, {721317, 1, 0}, {720889, 1, 0}, {3306997, 3, 0}, {3300612, 5, 0}})},
      {20, Items({{720895, 1, 0}, {721317, 1, 0}, {720889, 1, 0}, {3306997, 2, 0}, {3310761, 5, 0}})},
      {30, Items({{723341, 2, 0}, {721317, 1, 0}, {720889, 1, 0}, {3306997, 1, 0}, {3306979, 5, 0}})},
      {40, Items({{723341, 3, 0}, {721317, 1, 0}, {720889, 1, 0}, {3306978, 5, 0}})}};

  // By server kind: the prize lists by name, and under "AutoRunTarget" a SignUpTarget by contest name. Beside the
  // kinds, the cross-server list.
  Table TeamPKInfo = Table{{"Old",            {{"PopTeamReward", {{100, MassTeamPrizes}, {200, MassTeamPrizes}}},
                                               {"AutoRunTarget", Table{}}}},
                           {"New",            {{"PopTeamReward", Table{}},
                                               {"AutoRunTarget", Table{}}}},
                           {"Fight",          {{"PopTeamReward", Table{}},
                                               {"AutoRunTarget", Table{}}}},
                           {kCrossServerList, Table{}}} +
                     FillGaps(StarterPrizes(MassTeamPrizes), /*depth=*/4) +
                     FillGaps(StarterCrossServerPrizes(MassTeamPrizes), /*depth=*/3) +
                     FillGaps(StarterTargets(), /*depth=*/3);

  // By bracket dialog.
  Table Color = Records(
                 {"WinnerColor", "FightColor", "LoadColor", "FinalColor"},
      {{"24up",  {   0xFFFFC336,   0xFFFFFFFF,        kNil,         kNil}},
       {"8to24", {   0xFF7D7376,   0xFFFFFFFF,  0xFF7D7E8B,         kNil}},
       {"Final", {         kNil,         kNil,        kNil,   0xFFFFFFFF}}});
};
// clang-format on

Cell PrizesOf(Cell info, const Module& module, Cell list_name, Cell band, Cell place) {
  const Cell lists = list_name == kCrossServerList ? info : info[ServerKind(module)];
  return lists[list_name][band * kBandStep][place * kPlaceStep];
}

}  // namespace

void PublishTeamLookups(Module& module, const Table& info) {
  module.Publish("GetRewardNum", [&](Arg list_name, Arg band, Arg place) {
    return PrizesOf(info, module, list_name, band, place)["ItemRow"];
  });
  module.Publish("GetReward", [&](Arg list_name, Arg band, Arg place, Arg row, Arg field) {
    return PrizesOf(info, module, list_name, band, place)[row][field];
  });
  module.Publish("GetAutoRunTargetInfo", [&](Arg contest_name, Arg field) {
    return info[ServerKind(module)]["AutoRunTarget"][contest_name][field];
  });
}

void TeamPK(Module& module) {
  module.Name("TeamPK");
  auto& t = module.Own<Tables>();
  PublishTeamLookups(module, t.TeamPKInfo);
  module.Publish("GetDlgColor", [&](Arg dialog, Arg color) { return t.Color[dialog][color]; });
  module.Publish("Unload", [&] { Drop(t.MassTeamPrizes, t.TeamPKInfo, t.Color); });
}

}  // namespace gamecfg::ini
