// Moving between the casino's halls: their images and crowd status, the fee for joining a friend, and which halls each
// screen offers.

#include "frame/gbk.h"
#include "frame/module.h"

namespace gamecfg::ini {
namespace {

constexpr int kNoHall = -1;
constexpr int kMillisecondsPerSecond = 1000;

// One place of a hall list: the hall shown there in big region 1 and in big region 2.
Table Halls(Cell region_1, Cell region_2) { return List({region_1, region_2}); }

// Places that show the hall of their own number in both regions.
Table OwnHalls(int first, int last) {
  return ByRule(first, last, [](int place) { return Halls(place, place); });
}

// clang-format off
struct Tables {
  // Sixteen rows, of which the count covers seven.
  Table LoginSelectHall = Table{{"Amount", 7}} +
                          ListFrom(0, {Halls(0, 5), Halls(1, 4), Halls(2, 3), Halls(3, 2), Halls(4, 1), Halls(5, 0),
                                       Halls(6, 8), Halls(7, 7), Halls(8, 6)}) +
                          FillGaps(OwnHalls(9, 15));

  // The navigation screen's hot-today panel and its hall pages.
  Table GamePlayHot    = OwnHalls(0, 2) + Table{{3, Halls(3, kNil)}, {"Amount", 4}};
  Table GamePlayNormal = OwnHalls(0, 6) + Table{{7, Halls(7, kNil)}, {"Amount", 8}};

  Table MapGroup = {{0, "Switch_Zonghe1Pic"},  // the general hall
                    {1, "Switch_PokePic"},     // the gold Texas hall
                    {"Hot", 80},               // a hot hall's head-count, in percent of a busy one's
                    {"IntervalTime", 5}};      // seconds between two switches

  Table UserNumStatus = {{0, "Switch_WeihuPic"},       // suspended
                         {1, "Switch_OpenPic"},        // open, not crowded
                         {2, "Switch_HotPic"},         // hot
                         {3, "Switch_HuoPic"},         // busy
                         {4, "Switch_HousefullPic"}};  // full

  // The fee is in gold (the client accepts the cost types 0 and 3 only), and is waived from VIP level `viplev`.
  Table FriendTransport = {{"costtype", 0}, {"costcount", 1000}, {"viplev", 2}};

  // The navigation screen and its hall entries. `Type` is the hall's currency: 0 gold, 1 chips, 2 mixed.
  Table GamePlayInfo = {
      {"VipUpLimit",   0},  // the upper VIP limit for showing the gold-related options
      {"IntervalTime", 3},  // seconds between two switches
      {0, {{"Type",                1},
           {"Section",             "Dhan_ZongheBtn"},
           {"Name",                "Domino/Texas Hold’em/Baccara"_gbk},
           {"PlayingMethod",       "DC"},
           {"MoneyKind",           "General"},
           {"SwitchHallIcon",      "Dload_ZhdtPic"},
           {"SwitchHallTitleIcon", "Dload_ZonghewPic"}}},
      {1, {{"Type",                0},
           {"Section",             "Dhan_JbdzBtn"},
           {"Name",                "Texas Hall (Silver)"},
           {"PlayingMethod",       "Silver"},
           {"MoneyKind",           "Silver"},
           {"SwitchHallIcon",      "Dload_JbdzPic"},
           {"SwitchHallTitleIcon", "Dload_JbdzwPic"}}}};
};
// clang-format on

void Unload(Tables& t) {
  Drop(t.LoginSelectHall, t.GamePlayHot, t.GamePlayNormal, t.MapGroup, t.UserNumStatus, t.FriendTransport,
       t.GamePlayInfo);
}

}  // namespace

void MapSwtich(Module& module) {
  module.Name("MapSwtich");
  auto& t = module.Own<Tables>();
  module.Publish("GetMapGroupAni", [&](Arg group) { return t.MapGroup[group]; });
  module.Publish("GetUserNumStatusAni", [&](Arg status) { return t.UserNumStatus[status]; });
  module.Publish("GetHotPercent", [&] { return t.MapGroup["Hot"]; });
  module.Publish("GetIntervalTime", [&] { return t.MapGroup["IntervalTime"] * kMillisecondsPerSecond; });
  module.Publish("GetGamePlayIntervalTime", [&] { return t.GamePlayInfo["IntervalTime"] * kMillisecondsPerSecond; });
  module.Publish("GetGamePlayVipUpLimit", [&] { return t.GamePlayInfo["VipUpLimit"]; });
  module.Publish("GetFriendTransport", [&](Arg field) { return t.FriendTransport[field]; });
  module.Publish("GetGamePlayInfo",
                 [&](Arg entry, Arg field) { return t.GamePlayInfo[entry][field].OrZeroFor(field, {"Type"}); });
  module.Publish("GetLoginSelectHall", [&](Arg row, Arg region) { return t.LoginSelectHall[row][region].Or(kNoHall); });
  module.Publish("GetGamePlayHot", [&](Arg row, Arg region) { return t.GamePlayHot[row][region].Or(kNoHall); });
  module.Publish("GetGamePlayNormal", [&](Arg row, Arg region) { return t.GamePlayNormal[row][region].Or(kNoHall); });
  module.Publish("GetLoginSelectHallCount", [&](Arg key) { return t.LoginSelectHall[key]; });
  module.Publish("GetGamePlayHotCount", [&](Arg key) { return t.GamePlayHot[key]; });
  module.Publish("GetGamePlayNormalCount", [&](Arg key) { return t.GamePlayNormal[key]; });
  module.Publish("Unload", [&] { Unload(t); });
}

}  // namespace gamecfg::ini
