// The real-money store: top-up packs of premium currency, gold packs, and physical prizes in exchange for gold. The
// client carries out the purchases.

#include "frame/gbk.h"
#include "frame/module.h"

namespace gamecfg::ini {
namespace {

// Starter data: the pictures of the game console and the mobile phone.
constexpr Cell kConsolePicture = "zefstore_consolepic";
constexpr Cell kPhonePicture = "zefstore_phonepic";

// clang-format off
// Starter data: the prizes' names, by row. The last six are phone-credit cards in Egyptian pounds.
constexpr Cell kPrizeNames[] = {
    "Sedan 轿车"_gbk,                "Console 游戏机"_gbk,            "Smartphone",
    "CarrierA 10埃及镑话费卡"_gbk,   "CarrierA 50埃及镑话费卡"_gbk,   "CarrierA 100埃及镑话费卡"_gbk,
    "CarrierB 10埃及镑话费卡"_gbk,   "CarrierB 50埃及镑话费卡"_gbk,   "CarrierB 100埃及镑话费卡"_gbk};

Table Prizes() {
  // "gold" is the price as the client shows it, each K a factor of a thousand. The offsets are in pixels. The cards of
  // face value 100 use the picture of the cards of 50.
  const Table rows = Records(
           {"name",         "ani",                "gold",   "aniX", "aniY"},
      {{0, {kPrizeNames[0], "zefstore_carpic",    "168KKK",      5,     70}},
       {1, {kPrizeNames[1], kConsolePicture,      "4.8KKK",      5,     70}},
       {2, {kPrizeNames[2], kPhonePicture,        "2.7KKK",     20,     60}},
       {3, {kPrizeNames[3], "zefstore_10cardpic", "7KK",        10,     50}},
       {4, {kPrizeNames[4], "zefstore_50cardpic", "35KK",       10,     50}},
       {5, {kPrizeNames[5], "zefstore_50cardpic", "70KK",       10,     50}},
       {6, {kPrizeNames[6], "zefstore_10cardpic", "7KK",        10,     50}},
       {7, {kPrizeNames[7], "zefstore_50cardpic", "35KK",       10,     50}},
       {8, {kPrizeNames[8], "zefstore_50cardpic", "70KK",       10,     50}}});

  const Table featured = {{"name", rows[0]["name"]}, {"ani", rows[0]["ani"]}, {"gold", rows[0]["gold"]}};
  return Table{{"amount", 9}, {"big", featured}} + rows;
}

struct Tables {
  const Settings& settings;

  // In both lists "id" is the app store's product id and "ani" a badge. Ids and prices are texts.
  Table emoneyData = Table{{"amount", 6}} + Records(
           {"id",     "emoney", "origEmoney", "price",  "ani"},
      {{0, {"780070",       60,            0, "$0.99",  "zefstore_bestvaluepic"}},
       {1, {"780071",      320,            0, "$4.99",  "zefstore_bestvaluepic"}},
       {2, {"780072",      530,            0, "$7.99",  ""}},
       {3, {"780073",     1075,            0, "$15.99", ""}},
       {4, {"780075",     2050,            0, "$29.99", "zefstore_mostpopularpic"}},
       {5, {"780076",     4200,            0, "$59.99", "zefstore_mostpopularpic"}}});

  Table goldData = Table{{"amount", 6}} + Records(
           {"id",        "gold", "origGold", "price", "ani"},
      {{0, {"80368",     500000,          0, "9",     "zefstore_bestvaluepic"}},
       {1, {"80369",    5000000,          0, "99",    ""}},
       {2, {"80370",   30000000,          0, "359",   "zefstore_mostpopularpic"}},
       {3, {"80371",  200000000,          0, "3399",  ""}},
       {4, {"80372",  500000000,          0, "5299",  "zefstore_mostpopularpic"}},
       {5, {"80373", 1000000000,          0, "9999",  "zefstore_bestvaluepic"}}});

  // The client appends the id to look up to "url".
  Table exchangeData = Prizes() + Table{{"url", Concat("https://", settings.app_store_host, "/lookup?id=")}};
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
