// The sealed-treasure palaces, where one to five break charms at a time are spent on the seal over a treasure.
//
// Palaces 1 to 22 have a single floor and 23 to 32 several. In the all-server palaces, 33 to 39, charms buy the chance
// of a lucky strike. The game server decides every outcome; these tables only say what to show.

#include <algorithm>

#include "frame/gbk.h"
#include "frame/module.h"

namespace gamecfg::ini {
namespace {

constexpr Cell kFirstCharmName = "破禁符"_gbk;

constexpr int kTipOffsetX = 700;
constexpr int kTipOffsetY = 139;
constexpr int kRankUpdateMilliseconds = 30000;
constexpr int kBreakMessagesKept = 5;
constexpr int kLuckMessagesKept = 6;
constexpr int kDamageTextVariants = 2;

// By the number of charms: that number between two texts.
Table PerCount(const Value& before, const Value& after = "") {
  return ByRule(1, 5, [&](int count) { return Concat(before, count, after); });
}

Table CharmButtons(Cell name) { return PerCount("", Concat("个"_gbk, name)); }

struct Prize {
  int item;
  int monopoly;
};

constexpr Prize Item(int item) { return {item, 0}; }
constexpr Prize Gift(int item) { return {item, 1}; }

void AddSlot(Table& page, Prize prize, ValueView label = kNil) {
  const std::int64_t slot = page["Num"].AsInteger().value_or(0) + 1;
  page.Set("Num", slot);
  SetNumberedFields(page, {"Item", "Monopoly", "Overlay", "Desc"}, slot, {prize.item, prize.monopoly, 1, label});
}

Table Page(std::initializer_list<Prize> prizes) {
  Table page = {{"Num", 0}};
  for (const Prize prize : prizes) AddSlot(page, prize);
  return page;
}

// One Anima item for each floor, labelled with the floor's Chinese numeral (up to 99).
Table FloorPage(int first_floor, int last_floor) {
  const Table digits =
      ListFrom(0, {"", "一"_gbk, "二"_gbk, "三"_gbk, "四"_gbk, "五"_gbk, "六"_gbk, "七"_gbk, "八"_gbk, "九"_gbk});
  Table page = Page({});
  for (int floor = first_floor; floor <= last_floor; ++floor) {
    const Cell tens = floor >= 20 ? digits[floor / 10] : "";
    const Cell ten = floor >= 10 ? "十"_gbk : Cell("");
    AddSlot(page, Item(4200000 + floor), Concat("第"_gbk, tens, ten, digits[floor % 10], "层奖励："_gbk));
  }
  return page;
}

// Numbers the pages and names the page that each of their two buttons opens: the neighbour, or at either end the page
// itself. A lone page has 0 for both, which hides them.
Table Pages(std::initializer_list<Table> pages) {
  const int last = static_cast<int>(pages.size());
  Table linked;
  int number = 0;
  for (const Table& page : pages) {
    ++number;
    const auto button = [&](int target) { return last == 1 ? 0 : std::clamp(target, 1, last); };
    const Table links = {{"Page", Concat(number)}, {"PageUp", button(number - 1)}, {"PageDown", button(number + 1)}};
    linked.Set(number, page + FillGaps(links));
  }
  return linked;
}

// Display type 0 under the item type of every prize; one palace stands for each class.
Table PictureTreasures(Cell previews, Cell luck_pages) {
  Table treasures;
  for (const Cell pages : {previews[1], previews[23], luck_pages[33]}) {
    for (const auto& [number, page] : pages.Fields()) {
      for (int slot = 1; slot <= Cell(page)["Num"]; ++slot) treasures.Set(page[Concat("Item", slot)], 0);
    }
  }
  return treasures;
}

Table PerTreasure(const Table& treasures, const Value& value) {
  Table table = Table::WithRoomFor(treasures.Fields().size());
  for (const auto& treasure : treasures.Fields()) table.Set(treasure.key, value);
  return table;
}

// clang-format off
// Starter data: the chances of the last three multi-floor palaces, and of the all-server palaces.
Table StarterChances() {
  return SameFor(30, 32, List({"0.2", "0.4", "0.6", "0.8", "1"})) +
         SameFor(33, 39, List({"1",   "2",   "3",   "4",   "5"}));
}

struct Tables {
  // By charm.
  Table tSealTreasure_RewardPrice = {{3327534, 1}, {3327535, 1}, {3327536, 5}};

  // By charm, then number of charms.
  Table tSealTreasure_SeaBreakItemSetName = {{3327534, CharmButtons(kFirstCharmName)},
                                             {3327535, CharmButtons("破封符"_gbk)},
                                             {3327536, CharmButtons("破解符"_gbk)}};

  // By number of charms, whichever the charm.
  Table SelectEffect = PerCount("Digong_fyb");
  Table HitEffect    = PerCount("Hit");
  Table Cursor       = PerCount("Data/Cursor/digong", ".ani");

  // By palace, then number of charms: the chance in percent to break the seal, or of a lucky strike, as it is shown.
  Table tSealTreasure_Lucky = Records(
            {1,      2,       3,       4,       5},
      {{ 1, {"5",    "10",    "15",    "20",    "25"}},
       { 2, {"0.5",  "1",     "1.5",   "2",     "2.5"}},
       { 3, {"0.5",  "1",     "1.5",   "2",     "2.5"}},
       { 4, {"0.05", "0.1",   "0.15",  "0.2",   "0.25"}},
       { 5, {"1",    "2",     "3",     "4",     "5"}},
       { 6, {"0.1",  "0.2",   "0.3",   "0.4",   "0.5"}},
       { 7, {"3.33", "6.66",  "9.99",  "13.32", "16.65"}},
       { 8, {"0.33", "0.66",  "0.99",  "1.32",  "1.65"}},
       { 9, {"0.17", "0.34",  "0.51",  "0.68",  "0.85"}},
       {10, {"0.07", "0.14",  "0.21",  "0.28",  "0.35"}},
       {11, {"0.03", "0.06",  "0.09",  "0.12",  "0.15"}},
       {12, {"3.33", "6.66",  "9.99",  "13.32", "16.65"}},
       {13, {"1",    "2",     "3",     "4",     "5"}},
       {14, {"0.33", "0.66",  "0.99",  "1.32",  "1.65"}},
       {15, {"0.11", "0.22",  "0.33",  "0.44",  "0.55"}},
       {16, {"0.04", "0.08",  "0.12",  "0.16",  "0.2"}},
       {17, {"0.01", "0.02",  "0.03",  "0.04",  "0.05"}},
       {18, {"2",    "4",     "6",     "8",     "10"}},
       {19, {"0.67", "1.34",  "2.01",  "2.68",  "3.35"}},
       {20, {"0.2",  "0.4",   "0.6",   "0.8",   "1"}},
       {21, {"0.07", "0.14",  "0.21",  "0.28",  "0.35"}},
       {22, {"0.02", "0.04",  "0.06",  "0.08",  "0.1"}},
       {23, {"6.6",  "14",    "22.4",  "31.2",  "40"}},
       {24, {"6.6",  "14",    "22.4",  "31.2",  "40"}},
       {25, {"5.19", "11.02", "17.64", "24.57", "31.5"}},
       {26, {"2.47", "5.25",  "8.4",   "11.7",  "15"}},
       {27, {"1.32", "2.8",   "4.48",  "6.24",  "8"}},
       {28, {"0.82", "1.75",  "2.8",   "3.9",   "5"}},
       {29, {"0.41", "0.87",  "1.4",   "1.95",  "2.5"}}}) +
      FillGaps(StarterChances());

  Table tSealTreasure_FloorMax = SameFor(23, 32, 16);

  // The prizes by palace, then page.
  Table Preview1 =
      SameFor(1, 22, Pages({
          Page({Gift( 720027), Item(3302769), Gift(1088000), Item( 720028), Item(3009001),
                Gift(3009002), Gift(3003126), Item(3003149), Gift(3003150), Gift(3003151),
                Item(3003152), Gift( 730001), Gift( 730002), Item( 730003), Gift( 730004)}),
          Page({Gift( 730005), Item( 730006), Item(3009100), Item(3009101), Item(3009102),
                Item(3009103), Item(3009104)})})) +
      SameFor(23, 32, Pages({FloorPage(1, 10), FloorPage(11, 16)}));
  Table LuckPage =
      SameFor(33, 39, Pages({
          Page({Gift( 720028), Item(3009003), Gift(3003152), Item( 730007), Item( 730008),
                Gift( 730009), Gift(3009104)})}));

  // By treasure: 0 a 2D picture, 1 a coat on a human model, 2 a mount coat on a lone horse, 3 a weapon as a 3D effect.
  // So far every treasure is a picture; a row for one that is not reads {3009104, 2}.
  Table tSealTreasure_RewardType = Table{} + FillGaps(PictureTreasures(Preview1, LuckPage));

  // These six ship empty, so every treasure and palace takes the operation's fallback. Rows read {3009104, -45}.
  Table tSealTreasure_MountRotateZ         = {};  // by treasure, in degrees
  Table tSealTreasure_MountRotateX         = {};  // by treasure, in degrees
  Table tSealTreasure_MountActionType      = {};  // by treasure
  Table tSealTreasure_2DPicTreasureAniFile = {};  // by treasure
  Table tSealTreasure_WeaponEffect         = {};  // by treasure
  Table tSealTreasure_SealBG               = {};  // by palace

  // By treasure: the marker on rare ones, and its offset by display type. No operation reads these two.
  Table tGetSealTreasureRare =
      Table{{3009002, "Digong_Rare"}, {730006, "Digong_Rare"}, {4200009, "Digong_Rare"}, {4200010, "Digong_Rare"}} +
      FillGaps(PerTreasure(tSealTreasure_RewardType, ""));
  Table tGetSealTreasureRareY = PerTreasure(tSealTreasure_RewardType, Table{{0, List({-10, 30})}});
};
// clang-format on

}  // namespace

void SealedTreasure(Module& module) {
  module.Name("SealedT");
  auto& t = module.Own<Tables>();
  module.Publish("GetSeaBreakItemSetName", [&](Arg count, Arg charm) {
    return t.tSealTreasure_SeaBreakItemSetName[charm][count].Or(kFirstCharmName);
  });
  module.Publish("GetSeaBreakItemSetEffect", [&](Arg count) { return t.SelectEffect[count]; });
  module.Publish("GetSealPreview", [&](Arg page, Arg field, Arg palace) { return t.Preview1[palace][page][field]; });
  module.Publish("GetSealTreasureTipOffsetY", [] { return kTipOffsetY; });
  module.Publish("GetSealTreasureTipOffsetX", [] { return kTipOffsetX; });
  module.Publish("GetSeaBreakEffect", [&](Arg count) { return t.HitEffect[count]; });
  module.Publish("GetSealFloorMax", [&](Arg palace) { return t.tSealTreasure_FloorMax[palace].Or(18); });
  module.Publish("GetSealLuck", [&](Arg page, Arg field, Arg palace) { return t.LuckPage[palace][page][field]; });
  module.Publish("GetSealRankUpdateInterval", [] { return kRankUpdateMilliseconds; });
  module.Publish("GetSealMountRotateZ", [&](Arg treasure) { return t.tSealTreasure_MountRotateZ[treasure].Or(-60); });
  module.Publish("GetSealMountRotateX", [&](Arg treasure) { return t.tSealTreasure_MountRotateX[treasure].Or(0); });
  module.Publish("GetSealMountActionType",
                 [&](Arg treasure) { return t.tSealTreasure_MountActionType[treasure].Or(401); });
  module.Publish("GetSealMsgMax", [] { return kBreakMessagesKept; });
  module.Publish("GetSealLuckMsgMax", [] { return kLuckMessagesKept; });
  module.Publish("GetSeal2DPicTreasureAniSection", [](Arg /*treasure*/, Arg fallback) { return fallback; });
  module.Publish("GetSeal2DPicTreasureAniFile", [&](Arg treasure) {
    return t.tSealTreasure_2DPicTreasureAniFile[treasure].Or("ani/ItemMinIcon.Ani");
  });
  module.Publish("GetSealWeaponEffect",
                 [&](Arg treasure) { return t.tSealTreasure_WeaponEffect[treasure].Or("fp_Fan"); });
  module.Publish("GetSealTreasureType", [&](Arg treasure) { return t.tSealTreasure_RewardType[treasure].Or(0); });
  module.Publish("GetSealUpEfect", [] { return "DiTaiUP"; });
  module.Publish("GetSealBG", [&](Arg palace) { return t.tSealTreasure_SealBG[palace].Or("Digong_BG"); });
  module.Publish("GetBreakItemPrice", [&](Arg charm) { return t.tSealTreasure_RewardPrice[charm].Or(10000); });
  module.Publish("GetBreakItemPro",
                 [&](Arg /*charm*/, Arg count, Arg palace) { return t.tSealTreasure_Lucky[palace][count].Or("0"); });
  module.Publish("GetSealCursorName", [&](Arg count) { return t.Cursor[count]; });
  module.Publish("GetSealDamageRandom", [] { return kDamageTextVariants; });
  // Keeps every table but LuckPage.
  module.Publish("Unload", [&] { Drop(t.LuckPage); });
}

}  // namespace gamecfg::ini
