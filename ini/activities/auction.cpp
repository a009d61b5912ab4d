// The cross-server auction house. Its classes are the categories 15, 17 and 20, and the item classes inside them, which
// go up in steps of 10. To the client nil, 0 and 1 are three different answers.

#include "ini/activities/auction.h"

#include "frame/module.h"

namespace gamecfg::ini {
namespace {

constexpr int kClassStep = 10;

// `value` under each item class from `first` to `last`.
Table Classes(int first, int last, Cell value) {
  Table classes;
  for (int item_class = first; item_class <= last; item_class += kClassStep) classes.Set(item_class, value);
  return classes;
}

// Consecutive item types under the item classes from `first` to `last`.
Table ItemTypes(int first, int last, int item_type) {
  Table classes;
  for (int item_class = first; item_class <= last; item_class += kClassStep) classes.Set(item_class, item_type++);
  return classes;
}

// clang-format off
struct Tables {
  // The highest Anima, 4200019, has no class.
  Table ClassToItemType = ItemTypes(15000, 15040, 4100001) +
                          ItemTypes(17000, 17170, 4200001) +
                          Table{{20000, 3322775}, {20010, 3313541}};

  // Category 20 carries the cross-server tag, but its item classes do not.
  Table CrossIcon = Table{{"ShowEnable", 1}, {15, 1}, {17, 1}, {20, 1}} +
                    Classes(15000, 15040, 1) +
                    Classes(17000, 17170, 1);

  Table FreeIcon = {{17, 0}};

  // The collection mark's picture, and the classes that carry it. The key "Ani" never reaches the client.
  Table Collect = Table{{"Ani", "GlobalAuction_WZdc"}} + Classes(17000, 17030, 1);

  // The classes for which the client can ask the game server about the best buy-back offers.
  Table IsQueryMinPrice = Classes(17000, 17170, true);

  Table AutoTradeInfo = {{"MeteCondition",         2},
                         {"MaxItemNum",            10},
                         {"SelectDlgTitleImgSell", "GlobalAuction_wztjmmdj"},
                         {"SelectDlgTitleImgBuy",  "GlobalAuction_WZxzjswp"},
                         {"EMoneyLessColor",       0xffff0000},  // of an amount that falls short
                         {"AutoBuyCheckInterval",  5000}};       // milliseconds between checks for expired orders
};
// clang-format on

}  // namespace

Cell ShownCrossIcon(Cell cross_icon, Cell auction_class) {
  if (cross_icon.IsNil()) return kNil;
  return cross_icon["ShowEnable"] == 1 ? cross_icon[auction_class] : 0;
}

Cell CollectAni(Cell collect, Cell auction_class) {
  return collect[auction_class.IfNumber()].IsNil() ? "" : collect["Ani"];
}

void Auction(Module& module) {
  module.Name("Auction");
  auto& t = module.Own<Tables>();
  module.Publish("GetClassToItemType", [&](Arg auction_class) { return t.ClassToItemType[auction_class]; });
  module.Publish("GetIsQueryMinPrice", [&](Arg auction_class) { return t.IsQueryMinPrice[auction_class]; });
  module.Publish("IsNosuchItem", [&](Arg auction_class) { return t.CrossIcon[auction_class]; });
  module.Publish("IsShowCrossIcon", [&](Arg auction_class) { return ShownCrossIcon(t.CrossIcon, auction_class); });
  module.Publish("IsShowFreeIcon", [&](Arg auction_class) { return t.FreeIcon[auction_class]; });
  module.Publish("GetCollectAni", [&](Arg auction_class) { return CollectAni(t.Collect, auction_class); });
  module.PublishGlobalOnly("Auction_GetAutoTradeInfo", [&](Arg setting) { return t.AutoTradeInfo[setting]; });
  // Keeps AutoTradeInfo.
  module.Publish("Unload", [&] { Drop(t.ClassToItemType, t.IsQueryMinPrice, t.CrossIcon, t.Collect, t.FreeIcon); });
}

}  // namespace gamecfg::ini
