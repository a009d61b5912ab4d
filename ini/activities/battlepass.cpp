// The battle pass: its privilege tiers, its points shop and privilege shop, and the awards of its ranking. The shops
// are keyed by the exact server type that the client passes. Their prices are the client's, not kept here.

#include "frame/module.h"

namespace gamecfg::ini {
namespace {

struct Server {
  int type;
  bool passion;
};

// The servers that have the shops, in the order of the privilege shop's rows.
constexpr Server kServers[] = {{0, false}, {4, false}, {28, true}, {8, false}, {20, true}};

constexpr int kHotPointsGood = 4060001;

// clang-format off
constexpr int kPointsGoods[] = {4060001, 3311759, 3321052, 3321051, 3321044, 3321046,
                                3321077, 3003124, 3315503, 3321098, 3321107, 3321108};

constexpr int kPrivilegeGoods[] = {3312223, 3312224, 3320993, 3320904, 3320905, 3312236, 3312222,
                                   3312220, 3312219, 3312232, 3312231, 3315760, 3330063, 3330064};
// clang-format on

// One of the game server's ids under each server type.
Table IdByServerType(int id, int passion_id) {
  Table ids;
  for (const Server& server : kServers) ids.Set(server.type, server.passion ? passion_id : id);
  return ids;
}

// Keyed by the good and the server type, as in "4060001_0".
Table PointsBadges() {
  const Table hot = {{"Hot", 1}, {"New", 0}};
  const Table plain = {{"Hot", 0}, {"New", 0}};
  Table badges;
  for (const Server& server : kServers) {
    for (const int good : kPointsGoods) {
      badges.Set(Concat(good, "_", server.type), good == kHotPointsGood ? hot : plain);
    }
  }
  return badges;
}

// Every good once for each server type.
Table PrivilegeRows() {
  Table rows;
  int count = 0;
  for (const Server& server : kServers) {
    for (const int good : kPrivilegeGoods) {
      rows.Set(count++, {{"ServerType", server.type}, {"Describe", ""}, {"ItemType", good}, {"Hot", 1}, {"New", 0}});
    }
  }
  rows.Set("Count", count);
  return rows;
}

// clang-format off
// Starter data: the wording of the two tiers' privileges.
Table StarterDescriptions() {
  return {{0, {{"Describe", "1. Upgrade the pass's reward with an extra reward worth up to 3600 TZs.\n"
                            "2. Complete the pass's quest more easily."}}},
          {1, {{"Describe", "1. Enjoy all privileges of the medium tier.\n"
                            "2. Upgrade the pass's reward with an extra reward worth up to 6400 TZs.\n"
                            "3. Pay for more points whenever you like."}}}};
}

struct Tables {
  // The medium and the high tier. "Describe" lists the privileges in numbered lines. "Emoney" is the full price, also
  // for a player who has bought the lower tier.
  Table VIPInfo = Table{{"Count", 2}} + InEveryRow(
      {{"Money", 0}, {"ItemType", 0}, {"ScoreTitle", ""}, {"VipCanOpenEffect", "yikaitong"}},
      {{0, {{"Describe",                kNil},
            {"ImgTitle",                "AnnWelfare_Pleased2Pic"},
            {"Emoney",                  99},
            {"Effect",                  "ZNFL_Pleased2"},
            {"VipOpenedIconEffect",     "ZLKT_zhong"},
            {"RewardCanOpenIconEffect", "TQWKQ_zhong"}}},
       {1, {{"Describe",                kNil},
            {"ImgTitle",                "AnnWelfare_Pleased3Pic"},
            {"Emoney",                  999},
            {"Effect",                  "ZNFL_Pleased3"},
            {"VipOpenedIconEffect",     "ZLKT_gao"},
            {"RewardCanOpenIconEffect", "TQWKQ_gao"}}}}) + FillGaps(StarterDescriptions(), /*depth=*/2);

  // The points shop. Both shops show a price in one of its two colours, by whether the player can pay it.
  Table ShopInfo = Table{{"NpcID",         IdByServerType(23923, 23959)},
                         {"ShopID",        IdByServerType(  108,   109)},
                         {"EnoughColor",   0xFF00FF00},
                         {"NoEnoughColor", 0xFFDC143C}} + FillGaps(PointsBadges());

  // The privilege shop, which has no shop id.
  Table ShopEMoneyInfo = Table{{"NpcID", IdByServerType(23924, 23960)}} + FillGaps(PrivilegeRows());

  // The award's item type, by place.
  Table RankAward = {{1, 3327403}, {2, 3327404}, {3, 3327405}, {4, 3327406}, { 5, 3327406},
                     {6, 3327406}, {7, 3327406}, {8, 3327406}, {9, 3327406}, {10, 3327406}};
};
// clang-format on

}  // namespace

void BattlePass(Module& module) {
  module.Name("BattlePass");
  auto& t = module.Own<Tables>();
  module.Publish("GetVIPInfo", [&](Arg tier, Arg field) {
    return t.VIPInfo[tier][field].IfSet().OrZeroFor(field, {"Price", "Score"});
  });
  module.Publish("GetVIPInfoCount", [&](Arg key) { return t.VIPInfo[key].IfSet().Or(0); });
  module.Publish("GetShopInfo", [&](Arg entry, Arg key) { return t.ShopInfo[entry][key].IfSet().Or(0); });
  module.Publish("GetShopSingleInfo", [&](Arg key) { return t.ShopInfo[key].IfSet().Or(0); });
  module.Publish("GetShopEMoneyInfo", [&](Arg entry, Arg key) {
    return t.ShopEMoneyInfo[entry][key].IfSet().OrEmptyFor(key, {"Describe"});
  });
  module.Publish("GetShopEMoneySingleInfo", [&](Arg key) { return t.ShopEMoneyInfo[key].IfSet().Or(0); });
  module.Publish("GetRankAward", [&](Arg place, Arg fallback) { return t.RankAward[place].Or(fallback); });
  // Nothing stands behind it, so it keeps all four tables.
  module.PublishWithNothingBehind("Unload");
}

}  // namespace gamecfg::ini
