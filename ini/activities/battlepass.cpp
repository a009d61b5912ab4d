// The battle pass: its privilege tiers, its points shop and privilege shop, and the awards of its ranking. The shops
// are keyed by the exact server type that the client passes. Their prices are the client's, not kept here.

#include "frame/module.h"

namespace gamecfg::ini {
namespace {

// In the order of the privilege shop's rows.
constexpr int kServerTypes[] = {0, 4, 28, 8, 20};

constexpr int kHotPointsGood = 4060001;

// clang-format off
constexpr int kPointsGoods[] = {4060001, 3311759, 3321052, 3321051, 3321044, 3321046,
                                3321077, 3003124, 3315503, 3321098, 3321107, 3321108};

constexpr int kPrivilegeGoods[] = {3312223, 3312224, 3320993, 3320904, 3320905, 3312236, 3312222,
                                   3312220, 3312219, 3312232, 3312231, 3315760, 3330063, 3330064};
// clang-format on

// Starter data: the wording of the two tiers' privileges.
constexpr Cell kMediumPrivileges =
    "1. Upgrade the pass's reward with an extra reward worth up to 3600 TZs.\n"
    "2. Complete the pass's quest more easily.";
constexpr Cell kHighPrivileges =
    "1. Enjoy all privileges of the medium tier.\n"
    "2. Upgrade the pass's reward with an extra reward worth up to 6400 TZs.\n"
    "3. Pay for more points whenever you like.";

// One of the game server's ids under each server type. The types 20 and 28 carry the passion flag.
Table IdByServerType(int id, int passion_id) { return {{0, id}, {4, id}, {8, id}, {20, passion_id}, {28, passion_id}}; }

// Keyed by the good and the server type, as in "4060001_0".
Table PointsBadges() {
  const Table hot = {{"Hot", 1}, {"New", 0}};
  const Table plain = {{"Hot", 0}, {"New", 0}};
  Table badges;
  for (const int server_type : kServerTypes) {
    for (const int good : kPointsGoods) {
      badges.Set(Concat(good, "_", server_type), good == kHotPointsGood ? hot : plain);
    }
  }
  return badges;
}

// Every good once for each server type.
Table PrivilegeRows() {
  Table rows;
  int count = 0;
  for (const int server_type : kServerTypes) {
    for (const int good : kPrivilegeGoods) {
      rows.Set(count++, {{"ServerType", server_type}, {"Describe", ""}, {"ItemType", good}, {"Hot", 1}, {"New", 0}});
    }
  }
  rows.Set("Count", count);
  return rows;
}

// clang-format off
struct Tables {
  const Table every_tier = {{"Money", 0}, {"ItemType", 0}, {"ScoreTitle", ""}, {"VipCanOpenEffect", "yikaitong"}};

  // The medium and the high tier. "Emoney" is the full price, also for a player who has bought the lower tier.
  Table VIPInfo = {
      {"Count", 2},
      {0, every_tier + Table{{"Describe",                kMediumPrivileges},
                             {"ImgTitle",                "AnnWelfare_Pleased2Pic"},
                             {"Emoney",                  99},
                             {"Effect",                  "ZNFL_Pleased2"},
                             {"VipOpenedIconEffect",     "ZLKT_zhong"},
                             {"RewardCanOpenIconEffect", "TQWKQ_zhong"}}},
      {1, every_tier + Table{{"Describe",                kHighPrivileges},
                             {"ImgTitle",                "AnnWelfare_Pleased3Pic"},
                             {"Emoney",                  999},
                             {"Effect",                  "ZNFL_Pleased3"},
                             {"VipOpenedIconEffect",     "ZLKT_gao"},
                             {"RewardCanOpenIconEffect", "TQWKQ_gao"}}}};

  // The points shop. Both shops show a price in one of its two colours, by whether the player can pay it.
  Table ShopInfo = Table{{"NpcID",         IdByServerType(23923, 23959)},
                         {"ShopID",        IdByServerType(  108,   109)},
                         {"EnoughColor",   0xFF00FF00},
                         {"NoEnoughColor", 0xFFDC143C}} + PointsBadges();

  // The privilege shop, which has no shop id.
  Table ShopEMoneyInfo = Table{{"NpcID", IdByServerType(23924, 23960)}} + PrivilegeRows();

  // The award's item type, by place.
  Table RankAward = List({3327403, 3327404, 3327405}) + SameFor(4, 10, 3327406);
};
// clang-format on

}  // namespace

void BattlePass(Module& module) {
  module.Name("BattlePass");
  auto& t = module.Own<Tables>();
  module.Publish("GetVIPInfo", [&](Arg tier, Arg field) {
    return t.VIPInfo[tier][field].OrZeroFor(field, {"Price", "Score"});
  });
  module.Publish("GetVIPInfoCount", [&](Arg key) { return t.VIPInfo[key].Or(0); });
  module.Publish("GetShopInfo", [&](Arg entry, Arg key) { return t.ShopInfo[entry][key].Or(0); });
  module.Publish("GetShopSingleInfo", [&](Arg key) { return t.ShopInfo[key].Or(0); });
  module.Publish("GetShopEMoneyInfo",
                 [&](Arg entry, Arg key) { return t.ShopEMoneyInfo[entry][key].OrEmptyFor(key, {"Describe"}); });
  module.Publish("GetShopEMoneySingleInfo", [&](Arg key) { return t.ShopEMoneyInfo[key].Or(0); });
  module.Publish("GetRankAward", [&](Arg place, Arg fallback) { return t.RankAward[place].Or(fallback); });
  module.PublishWithNothingBehind("Unload");
}

}  // namespace gamecfg::ini
