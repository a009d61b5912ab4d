// The elite PK and the cross-server elite PK: the rules and prizes of their four battle-power groups, and their
// sign-up entrances. The client passes a server type to some lookups; the current login decides all the same.

#include "frame/module.h"
#include "ini/contests/contest.h"

namespace gamecfg::ini {
namespace {

// Each item is its type, its gift flag and its count.
Table Prize(std::initializer_list<PlainRow<3>> items) {
  return Table{{"Num", items.size()}} + NumberedFields({"Item", "Monopoly", "Overlay"}, 1, items);
}

Table SingleItem(int item_type) { return Prize({{item_type, 0, 1}}); }

// Flattens prizes by group and then by place to the keys that the client asks with, group * 10 + place. The places are
// 1 champion, 2 runner-up, 3 third place and 4 top eight.
Table ByPrizeKey(const Table& groups) {
  Table prizes;
  for (const auto& [group, places] : groups.Fields()) {
    for (const auto& [place, prize] : places.Fields()) prizes.Set(Cell(group) * 10 + place, prize);
  }
  return prizes;
}

Table LocalPrizes(const Table& groups_1_to_3, const Table& group_4) {
  return ByPrizeKey(List({groups_1_to_3, groups_1_to_3, groups_1_to_3, group_4}));
}

// `attr_limit_rule` is the id of the attribute limits that the game server applies, 0 for none. Both bounds of the
// battle power belong to the group.
Table Group(int attr_limit_rule, int lower, int upper) {
  return {{"Open", 1}, {"AttrLimitRule", attr_limit_rule}, {"BattleLevLower", lower}, {"BattleLevUpper", upper}};
}

// clang-format off
struct Tables {
  // By prize key, for old servers.
  Table RewardInfo = LocalPrizes(
      /*groups_1_to_3=*/
      {{1, Prize({{3306997, 0, 1}, {3310761, 0, 1}, {3003124, 1, 10}, {3314788, 0, 215}})},
       {2, Prize({{3306997, 0, 1}, {3307068, 0, 1}, {3003124, 1,  8}})},
       {3, Prize({{3306997, 0, 1}, {3306979, 0, 1}, {3003124, 1,  5}})},
       {4, Prize({{3306997, 0, 1}, {3306978, 0, 1}, {3003124, 1,  3}})}},
      /*group_4=*/
      {{1, Prize({{ 720049, 0, 1}, {3004247, 0, 1}, {3306981, 1,  1}, {3311759, 1,   3}, {3314788, 0, 645}})},
       {2, Prize({{3004247, 0, 1}, {3306980, 0, 1}, {3311759, 1,  2}, {3314788, 0, 215}})},
       {3, Prize({{ 729122, 0, 1}, {3300612, 0, 1}, {3311759, 1,  2}, {3314788, 0,  75}})},
       {4, Prize({{ 729122, 0, 1}, {3310761, 0, 1}, {3311759, 1,  1}, {3314788, 0,  25}})}});

  // For new servers.
  Table RewardInfo3 = LocalPrizes(
      /*groups_1_to_3=*/
      {{1, Prize({{3306997, 0, 1}, {3310761, 0, 1}, {3003124, 1, 10}})},
       {2, Prize({{3306997, 0, 1}, {3307068, 0, 1}, {3003124, 1,  8}})},
       {3, Prize({{3306997, 0, 1}, {3306979, 0, 1}, {3003124, 1,  5}})},
       {4, Prize({{3306997, 0, 1}, {3306978, 0, 1}, {3003124, 1,  3}})}},
      /*group_4=*/
      {{1, Prize({{ 720049, 0, 1}, {3004247, 0, 1}, {3306981, 1,  1}, {3311759, 1,   3}, {3314788, 0, 645}})},
       {2, Prize({{3004247, 0, 1}, {3306980, 0, 1}, {3311759, 1,  2}})},
       {3, Prize({{ 729122, 0, 1}, {3300612, 0, 1}, {3311759, 1,  2}})},
       {4, Prize({{ 729122, 0, 1}, {3310761, 0, 1}, {3311759, 1,  1}})}});

  // For passion servers.
  Table RewardInfo4 = RewardInfo3;

  // Group 1 has no cross-server prizes.
  Table CrossRewardInfo = ByPrizeKey(
      {{2, List({SingleItem(3305126), SingleItem(3305127), SingleItem(3305128), SingleItem(3305129)})},
       {3, List({SingleItem(3305122), SingleItem(3305123), SingleItem(3305124), SingleItem(3305125)})},
       {4, List({SingleItem(3305118), SingleItem(3305119), SingleItem(3305120), SingleItem(3305121)})}});

  // By group: for old, new and passion servers, and across servers. In all but the third, two groups share 375 or 450.
  Table OpenInfo      = List({Group(1, 0, 300), Group(2, 301, 375), Group(3, 376, 450), Group(0, 450, 999999999)});
  Table OpenInfo3     = List({Group(1, 0, 300), Group(2, 301, 375), Group(3, 375, 450), Group(0, 451, 999999999)});
  Table OpenInfo4     = List({Group(1, 0, 300), Group(2, 301, 375), Group(3, 376, 450), Group(0, 451, 999999999)});
  Table CrossOpenInfo = List({Group(1, 0, 300), Group(2, 301, 375), Group(3, 375, 450), Group(0, 451, 999999999)});
};

// "map,x,y,NPC,radius"
constexpr Cell kEntrance             =  "1002,438,268,7879,4";
constexpr Cell kPassionEntrance      = "10364,287,141,7879,4";
constexpr Cell kCrossEntrance        =  "1002,368,491,19424,4";
constexpr Cell kPassionCrossEntrance =  "1036,250,185,19424,4";  // Map 1036, unlike the other passion entrances.
// clang-format on

void Unload(Tables& t) {
  Drop(t.RewardInfo, t.RewardInfo3, t.RewardInfo4, t.CrossRewardInfo, t.OpenInfo, t.OpenInfo3, t.OpenInfo4,
       t.CrossOpenInfo);
}

}  // namespace

void ElitePKReward(Module& module) {
  module.Name("ElitePKReward");
  auto& t = module.Own<Tables>();
  module.Publish("GetInfo", [&](Arg prize_key, Arg field) {
    return ForServerKind(module, t.RewardInfo, t.RewardInfo3, t.RewardInfo4)[prize_key][field].IfSet();
  });
  module.Publish("GetCrossInfo", [&](Arg prize_key, Arg field) { return t.CrossRewardInfo[prize_key][field].IfSet(); });
  module.Publish("GetOpenInfo", [&](Arg group, Arg field, Arg fallback) {
    return ForServerKind(module, t.OpenInfo, t.OpenInfo3, t.OpenInfo4)[group][field].IfSet().Or(fallback);
  });
  module.Publish("GetCrossOpenInfo", [&](Arg group, Arg field, Arg fallback) {
    return t.CrossOpenInfo[group][field].IfSet().Or(fallback);
  });
  module.Publish("GetEntrance", [&] { return ForServerKind(module, kEntrance, kEntrance, kPassionEntrance); });
  module.Publish("GetCrossEntrance",
                 [&] { return ForServerKind(module, kCrossEntrance, kCrossEntrance, kPassionCrossEntrance); });
  module.Publish("Unload", [&] { Unload(t); });
}

}  // namespace gamecfg::ini
