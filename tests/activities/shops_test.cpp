/*
 * Checks the shop modules and the auction house, mostly through their global lookups, with a few
 * pure functions called directly on small tables. The tests fix how goods are numbered, how pages
 * link to each other, which server type selects a catalogue, and what is returned for a missing
 * entry: nil, 0, an empty string or the caller's default. Several call a module's unload function
 * and then ask again, since some data must vanish and some must stay. The store's tests also check
 * the encoding of names and the host in its address.
 */
#include <algorithm>
#include <set>

#include "frame/table.h"
#include "ini/activities/auction.h"
#include "ini/activities/pointshop.h"
#include "tests/support.h"

namespace gamecfg::test {
namespace {

using ShopsTest = ModuleTest;

TEST_F(ShopsTest, APacksSlotsCountFromZeroAndItsTwoGettersFallBackDifferently) {
  Load("ini/chuxiaoshop");
  // The pack's Amount of 3 covers slots 0 to 2, so Item3 is missing: this getter answers nil for
  // it, the next one 0.
  Expect("ChuXiaoShop_GetInfo", {{{3315874, "Amount"}, 3},
                                 {{3315874, "ItemAmount2"}, 300},
                                 {{3315874, "ItemMonopoly0"}, 0},
                                 {{3315874, "Item3"}, nil},
                                 {{3315873, "Amount"}, nil}});
  Expect("ChuXiaoShop_GetInfoId", {{{3315868, "Item3"}, 3316125}, {{3315874, "Item3"}, 0}, {{3315873, "Amount"}, 0}});
  Expect("ChuXiaoShop_GetInfoNum", {{{3315868, "Item0", 1, 1}, nil}, {{3315868, "Item0"}, nil}});
  const Value sets = Call("ChuXiaoShop_GetSetAmount");
  EXPECT_TRUE(sets.IsNil() || sets.AsInteger() >= 0) << sets;
  Call("ChuXiaoShop_Unload");
  Expect("ChuXiaoShop_GetInfoId", {{{3315868, "Item3"}, 0}});
}

TEST_F(ShopsTest, PagingThroughTheCrossServerShopMeetsEveryGradeFromTheTop) {
  Load("ini/crossemoneyshop");
  int grade = 11;
  // Follows each page's PageDown until it is 0. The default is 0 as well, so a page that does not
  // exist also ends the walk.
  for (Value page = 1; page != 0; page = Call("CrossEmoneyShop_GetPageInfo", page, "PageDown", 0)) {
    const auto info = [&](const std::string& field) { return Call("CrossEmoneyShop_GetPageInfo", page, field); };
    for (int good = 1; good <= info("Num").AsInteger(); ++good, --grade) {
      // The grade runs on from page to page. This stops the walk if there are more goods than
      // grades, and keeps the shift below from getting a negative count, which is undefined.
      ASSERT_GE(grade, 1);
      EXPECT_EQ(info("Item" + std::to_string(good)), 4200000 + grade);
      EXPECT_EQ(info("Name" + std::to_string(good)), "<color=0xffffff00>P" + std::to_string(grade) + "~Anima</color>");
      // The price doubles with each grade before 1 is added: 5 + 1 = 6 for grade 1, and 5 * 1024 +
      // 1 = 5121 for grade 11.
      EXPECT_EQ(info("EmoneyPrice" + std::to_string(good)), (5 << (grade - 1)) + 1);
    }
  }
  // Zero means that all eleven grades were met, not just that those found were in order.
  EXPECT_EQ(grade, 0);
}

TEST_F(ShopsTest, TheCrossServerShopKeepsItsIdAfterUnload) {
  Load("ini/crossemoneyshop");
  // Page 2 stores a PageDown of 0, so it is the last; the default of -1 shows that the 0 is really
  // there.
  Expect("CrossEmoneyShop_GetPageInfo", {{{2, "PageDown", -1}, 0}, {{2, "Item3", -1}, -1}, {{0, "Num", -1}, -1}});
  Call("CrossEmoneyShop_Unload");
  Expect("CrossEmoneyShop_GetPageInfo", {{{1, "Num", -1}, -1}});
  Expect("CrossEmoneyShop_GetShopId", {{{}, 25210}});
}

TEST_F(ShopsTest, DragonSoulSellersGoByPassionIndexAlsoAfterUnload) {
  Load("ini/dragonsoulshop");
  // Unloading comes before the first lookup, so every row below shows that the sellers are kept.
  Call("DragonSoulShop_Unload");
  Expect("DragonSoulShop_GetDragonSoulShopInfo", {{{0, 7, "itemtype"}, 4200019},
                                                  {{0, 0, "mapid"}, 1002},
                                                  {{1, 0, "mapid"}, 1036},
                                                  {{1, 8, "mapid", -1}, -1},
                                                  {{2, 0, "mapid", -1}, -1},
                                                  {{false, 0, "mapid", -1}, -1}});
}

TEST(PointShops, OnlyServerType28ReadsThePassionCatalogue) {
  EXPECT_EQ(ini::PointShopCatalogue("old", "passion", 28), "passion");
  // 16 and 20 are made of flags that 28 contains, yet they read the old catalogue.
  for (const Cell server_type : {Cell(0), Cell(16), Cell(20), Cell("28"), kNil}) {
    EXPECT_EQ(ini::PointShopCatalogue("old", "passion", server_type), "old") << server_type;
  }
}

TEST_F(ShopsTest, APointShopsAmountAndSortTypeAreWholeEntries) {
  Load("ini/pointshop");
  for (const int server_type : {0, 28}) {
    // Despite the name, the answer is the whole list of goods, with rows counted from 0, and not a
    // number.
    const Value goods = Call("PointShop_GetShopItemAmount", server_type, "RacePointShopNormal");
    for (int row = 0; row < 28; ++row) EXPECT_TRUE(goods[row]["NeedPoint"].AsInteger()) << row;
    EXPECT_EQ(Call("PointShop_GetShopSortType", server_type, "RacePointShopNormal"), goods);
    // A deployment may keep the sort type under another key.
    const Value sort_type = Call("PointShop_GetShopSortType", server_type, "RacePointShopNormalSortType");
    EXPECT_TRUE(Cell(sort_type).IsOneOf({kNil, 0, 1, 2})) << sort_type;
    Expect("PointShop_GetShopItem",
           {{{server_type, "RacePointShopNormal", 12, "Atr"}, 51}, {{server_type, "Other", 12, "Atr"}, nil}});
  }
}

TEST_F(ShopsTest, EveryRebateItemHasATagAndADescription) {
  Load("ini/rebateshop");
  for (const int item : {3200349, 3301163, 3323481, 3323482, 3323483, 3323484, 3323485, 3323486, 3323487, 711083,
                         711903, 720128, 723725, 3005675, 3008221, 3008223, 3008225}) {
    // Index 1 holds the tag and index 2 the description; there is no index 3.
    Expect("Rebateshop_GetRebateshopItem", {{{item, 1}, item == 3008225 ? "rare" : "normal"}, {{item, 3}, nil}});
    EXPECT_NE(Call("Rebateshop_GetRebateshopItem", item, 2).AsText().value_or(""), "") << item;
  }
  Expect("Rebateshop_GetDiscount", {{{0}, 1}, {{-1}, 1}});
}

// Whether all bytes beyond ASCII form three-byte UTF-8 characters, as in Chinese words written without _gbk.
bool ReadsAsUtf8(std::string_view text) {
  // How many continuation bytes the current character still needs. The Chinese word for "middle"
  // is E4 B8 AD in UTF-8 and passes; in GBK it is D6 D0 and fails at D6, which does not begin with
  // the bits 1110.
  int to_follow = 0;
  for (const char c : text) {
    const auto byte = static_cast<unsigned char>(c);
    if (to_follow > 0) {
      if ((byte & 0xC0) != 0x80) return false;
      --to_follow;
    } else if (byte >= 0x80) {
      if ((byte & 0xF0) != 0xE0) return false;
      to_follow = 2;
    }
  }
  // A character cut off at the end leaves bytes outstanding and does not count as UTF-8.
  return to_follow == 0;
}

TEST_F(ShopsTest, EveryStorePrizeHasANameInGbkAPictureAndAPrice) {
  Load("ini/zefshop");
  const auto text = [&](std::int64_t row, const char* field) {
    const Value cell = Call("zefshop_GetExchangeData", row, field);
    return std::string(cell.AsText().value_or(""));
  };
  const std::int64_t amount = Call("zefshop_GetExchangeDataAmount").AsInteger().value();
  for (std::int64_t row = 0; row < amount; ++row) {
    SCOPED_TRACE(row);
    for (const char* field : {"name", "ani", "gold"}) EXPECT_NE(text(row, field), "") << field;
    const std::string name = text(row, "name");
    // The parameter has to be unsigned: where char is signed, bytes from 0x80 up would be negative
    // and pass as ASCII. Plain ASCII needs this test of its own because ReadsAsUtf8 accepts it.
    const bool ascii = std::all_of(name.begin(), name.end(), [](unsigned char byte) { return byte < 0x80; });
    EXPECT_TRUE(ascii || !ReadsAsUtf8(name)) << name;
  }
  Expect("zefshop_GetExchangeData", {{{amount, "gold"}, nil}, {{"url", "name"}, nil}});

  // The car, the console and the phone each have a picture of their own, and a card's name tells its face value.
  EXPECT_EQ((std::set{text(0, "ani"), text(1, "ani"), text(2, "ani")}).size(), 3U);
  // The cards follow the three large prizes, in rows 3 to 8.
  int card = 3;
  for (const char* face_value : {"10", "50", "100", "10", "50", "100"}) {
    const std::string name = text(card++, "name");
    EXPECT_NE(name.find(face_value), name.npos) << name;
  }
}

TEST_F(ShopsTest, TheFeaturedPrizeIsTheFirstWithoutItsOffsets) {
  Load("ini/zefshop");
  for (const char* field : {"name", "ani", "gold"}) {
    // "big" is a second key for the data of row 0, so a change to the first prize has to appear
    // under both.
    EXPECT_EQ(Call("zefshop_GetExchangeData", "big", field), Call("zefshop_GetExchangeData", 0, field)) << field;
  }
  Expect("zefshop_GetExchangeData", {{{"big", "gold"}, "168KKK"}, {{"big", "aniX"}, nil}});
}

TEST_F(ShopsTest, TheStoreUsesTheDeploymentsHostAndAnswersNilAfterUnload) {
  // The configuration is replaced before loading, so that the module is loaded into the one that
  // carries this host.
  config = Config(host, {.app_store_host = "apps.example.org"});
  Load("ini/zefshop");
  Expect("zefshop_GetExchangeDataUrl", {{{}, "https://apps.example.org/lookup?id="}});
  Expect("zefshop_GetEmoneyData", {{{4, "id"}, "780075"}});
  Expect("zefshop_GetGoldData", {{{5, "price"}, "9999"}, {{6, "price"}, nil}});
  Call("zefshop_Unload");
  for (const char* name : {"zefshop_GetEmoneyDataAmount", "zefshop_GetGoldDataAmount", "zefshop_GetExchangeDataUrl"}) {
    Expect(name, {{{}, nil}});
  }
}

using AuctionHouseTest = ModuleTest;

TEST_F(AuctionHouseTest, EachTableHoldsItsOwnRangeOfClasses) {
  Load("ini/auction");
  Expect("Auction_GetClassToItemType", {{{15040}, 4100005}, {{17170}, 4200018}, {{17180}, nil}, {{17}, nil}});
  Expect("Auction_GetIsQueryMinPrice", {{{17000}, true}, {{17005}, nil}, {{15000}, nil}});
  Expect("Auction_IsShowCrossIcon", {{{20}, 1}, {{17090}, 1}, {{20000}, nil}});
  Expect("Auction_IsShowFreeIcon", {{{17}, 0}, {{15}, nil}});
  // Every class without a mark gives an empty string. So does "Ani", although the table keeps the
  // mark itself under that key.
  Expect("Auction_GetCollectAni", {{{17030}, "GlobalAuction_WZdc"}, {{17040}, ""}, {{4200004}, ""}, {{"Ani"}, ""}});
}

TEST(AuctionHouse, SwitchedOffTheCrossIconIsZeroForEveryClass) {
  // The switch comes before the class: 15 is set to 1 and 20000 is not listed, but both give 0.
  // While the switch is on, an unlisted class gives nil.
  const Table cross_icon = {{"ShowEnable", 0}, {15, 1}};
  EXPECT_EQ(ini::ShownCrossIcon(cross_icon, 15), 0);
  EXPECT_EQ(ini::ShownCrossIcon(cross_icon, 20000), 0);
}

TEST(AuctionHouse, AnyEntryGivesAClassTheCollectionMark) {
  // Being listed is what counts, not the value: even 0 and false earn the mark.
  const Table collect = {{"Ani", "mark"}, {17000, 2}, {17010, 0}, {17020, false}};
  for (const int marked : {17000, 17010, 17020}) EXPECT_EQ(ini::CollectAni(collect, marked), "mark") << marked;
}

TEST_F(AuctionHouseTest, TheTradeSettingsAreGlobalOnlyAndOutliveUnload) {
  EXPECT_FALSE(Load("ini/auction").table.value().Has("GetAutoTradeInfo"));
  Call("Auction_Unload");
  for (const char* name : {"Auction_GetClassToItemType", "Auction_GetIsQueryMinPrice", "Auction_IsNosuchItem",
                           "Auction_IsShowCrossIcon", "Auction_IsShowFreeIcon"}) {
    // 17 and 17000 each had an entry in at least one of these tables before unloading, so nil
    // shows that the data are gone.
    Expect(name, {{{17}, nil}, {{17000}, nil}});
  }
  Expect("Auction_GetCollectAni", {{{17000}, ""}});
  Expect("Auction_GetAutoTradeInfo", {{{"MaxItemNum"}, 10}});
}

}  // namespace
}  // namespace gamecfg::test
