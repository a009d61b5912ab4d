// The real-money store: top-up packs of premium currency, gold packs, and physical prizes in exchange for gold. The
// client carries out the purchases.

#include "frame/gbk.h"
#include "frame/module.h"

namespace gamecfg::ini {
namespace {

// The featured prize, "big", is that of row 0 without its offsets.
Table WithFeaturedPrize(const Table& prizes) {
  const Cell first = prizes[0];
  return prizes + FillGaps({{"big", {{"name", first["name"]}, {"ani", first["ani"]}, {"gold", first["gold"]}}}});
}

// clang-format off
// Starter data: the prizes' names, and the pictures of the game console and the mobile phone.
Table StarterPrizes() {
  return Records(
           {"ani",                 "name"},
      {{0, {kNil,                  "Sedan 轿车"_gbk}},
       {1, {"zefstore_consolepic", "Console 游戏机"_gbk}},
       {2, {"zefstore_phonepic",   "Smartphone"}},
       {3, {kNil,                  "CarrierA 10埃及镑话费卡"_gbk}},
       {4, {kNil,                  "CarrierA 50埃及镑话费卡"_gbk}},
       {5, {kNil,                  "CarrierA 100埃及镑话费卡"_gbk}},
       {6, {kNil,                  "CarrierB 10埃及镑话费卡"_gbk}},
       {7, {kNil,                  "CarrierB 50埃及镑话费卡"_gbk}},
       {8, {kNil,                  "CarrierB 100埃及镑话费卡"_gbk}}});
}

struct Tables {
  const Settings& settings;

  // The top-up packs. "id" is the product id in the app store and "ani" a badge. Ids and prices are texts.
  Table emoneyData = Table{{"amount", 6}} + Records(
           {"id",     "emoney", "origEmoney", "price",  "ani"},
      {{0, {"780070",       60,            0, "$0.99",  "zefstore_bestvaluepic"}},
       {1, {"780071",      320,            0, "$4.99",  "zefstore_bestvaluepic"}},
       {2, {"780072",      530,            0, "$7.99",  ""}},
       {3, {"780073",     1075,            0, "$15.99", ""}},
       {4, {"780075",     2050,            0, "$29.99", "zefstore_mostpopularpic"}},
       {5, {"780076",     4200,            0, "$59.99", "zefstore_mostpopularpic"}}});

  // The gold packs, in the same form, but with product ids of their own and prices without a currency sign.
  Table goldData = Table{{"amount", 6}} + Records(
           {"id",        "gold", "origGold", "price", "ani"},
      {{0, {"80368",     500000,          0, "9",     "zefstore_bestvaluepic"}},
       {1, {"80369",    5000000,          0, "99",    ""}},
       {2, {"80370",   30000000,          0, "359",   "zefstore_mostpopularpic"}},
       {3, {"80371",  200000000,          0, "3399",  ""}},
       {4, {"80372",  500000000,          0, "5299",  "zefstore_mostpopularpic"}},
       {5, {"80373", 1000000000,          0, "9999",  "zefstore_bestvaluepic"}}});

  // The prizes. "gold" is the price as the client shows it, each K a factor of a thousand. The offsets are in pixels.
  // Names are in GBK. Rows 3 to 8 are two carriers' phone-credit cards of 10, 50 and 100 Egyptian pounds; those of 100
  // use the picture of those of 50. The client appends the id to look up to "url".
  Table exchangeData = WithFeaturedPrize(
      Table{{"amount", 9}, {"url", Concat("https://", settings.app_store_host, "/lookup?id=")}} + Records(
           {"gold",   "aniX", "aniY", "ani",                "name"},
      {{0, {"168KKK",      5,     70, "zefstore_carpic",    kNil}},
       {1, {"4.8KKK",      5,     70, kNil,                 kNil}},  // a game console
       {2, {"2.7KKK",     20,     60, kNil,                 kNil}},  // a mobile phone
       {3, {"7KK",        10,     50, "zefstore_10cardpic", kNil}},
       {4, {"35KK",       10,     50, "zefstore_50cardpic", kNil}},
       {5, {"70KK",       10,     50, "zefstore_50cardpic", kNil}},
       {6, {"7KK",        10,     50, "zefstore_10cardpic", kNil}},
       {7, {"35KK",       10,     50, "zefstore_50cardpic", kNil}},
       {8, {"70KK",       10,     50, "zefstore_50cardpic", kNil}}}) + FillGaps(StarterPrizes(), /*depth=*/2));
};
// clang-format on

}  // namespace

void ZefShop(Module& module) {
  module.Name("zefshop");
  auto& t = module.Own<Tables>(module.settings());
  module.Publish("GetEmoneyDataAmount", [&] { return t.emoneyData["amount"]; });
  module.Publish("GetEmoneyData", [&](Arg row, Arg field) { return t.emoneyData[row][field]; });
  module.Publish("GetGoldDataAmount", [&] { return t.goldData["amount"]; });
  module.Publish("GetGoldData", [&](Arg row, Arg field) { return t.goldData[row][field]; });
  module.Publish("GetExchangeDataAmount", [&] { return t.exchangeData["amount"]; });
  module.Publish("GetExchangeData", [&](Arg row, Arg field) { return t.exchangeData[row][field]; });
  module.Publish("GetExchangeDataUrl", [&] { return t.exchangeData["url"]; });
  module.Publish("Unload", [&] { Drop(t.emoneyData, t.goldData, t.exchangeData); });
}

}  // namespace gamecfg::ini
