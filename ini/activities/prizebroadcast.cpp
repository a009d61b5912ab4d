// The banner that scrolls across the screen when the game server announces a win.

#include "frame/module.h"

namespace gamecfg::ini {
namespace {

// clang-format off
struct Tables {
  Table BroadcastInfo = {{"BroadcastMax",  10},   // announcements that can wait to scroll
                         {"WidthInterval", 10},   // pixels a step
                         {"TimerInterval", 100},  // milliseconds a step
                         {"FontColor",     0xFFFFFFFF}};

  // By the announcement's title, a key of the server string file: its icon and the maps on which it is shown.
  Table BroadcastIcon = Records(
                                   {"Icon",              "MapAomunt", "MapDocID"},
      {{"STR_TOTAL_TEXAS_1",       {"AuctionEMoneyIcon",           1, List({1002})}},
       {"STR_TOTAL_TEXAS_2",       {"AuctionEMoneyIcon",           1, List({1002})}},
       {"UpLevRank",               {"AuctionEMoneyIcon",           1, List({1002})}},
       {"STR_Dragon_Soul",         {"",                            1, List({1002})}},
       {"STR_Texas_Money",         {"",                            1, List({1002})}},
       {"STR_Texas_EMoney",        {"",                            1, List({1002})}},
       {"STR_Newslot_Money",       {"",                            1, List({1002})}},
       {"STR_Newslot_EMoney",      {"",                            1, List({1002})}},
       {"STR_Newslot_SixMoney",    {"",                            1, List({1002})}},
       {"STR_Newslot_SixEMoney",   {"",                            1, List({1002})}},
       {"STR_Lottery_Ticket",      {"",                            1, List({1002})}},
       {"STR_Lottery_Pool",        {"",                            1, List({1002})}},
       {"STR_TOTAL1",              {"AuctionEMoneyIcon",           3, List({1002, 1003, 1004})}},
       {"Eighteen_Changes_Text_1", {"",                            4, List({1001, 1002, 1003, 1004})}},
       {"Eighteen_Changes_Text_2", {"",                            4, List({1001, 1002, 1003, 1004})}},
       {"Eighteen_Changes_Text_3", {"",                            4, List({1001, 1002, 1003, 1004})}},
       {"STR_Eighteen_Changes",    {"",                            4, List({1001, 1002, 1003, 1004})}}});
};
// clang-format on

bool IsShownOn(Cell announcement, Cell map_id) {
  const auto is_it = [&](Cell listed) { return listed == map_id; };
  return !FirstRow(announcement["MapDocID"], 1, announcement["MapAomunt"], is_it).IsNil();
}

}  // namespace

void PrizeBroadcast(Module& module) {
  module.Prefix("PrizeBroadcast");
  auto& t = module.Own<Tables>();
  module.Publish("GetBroadcastMax", [&] { return t.BroadcastInfo["BroadcastMax"]; });
  module.Publish("GetWidthInterval", [&] { return t.BroadcastInfo["WidthInterval"]; });
  module.Publish("GetTimerInterval", [&] { return t.BroadcastInfo["TimerInterval"]; });
  module.Publish("GetBroadcastFontColor", [&] { return t.BroadcastInfo["FontColor"]; });
  module.Publish("GetBroadcastIcon", [&](Arg title) { return t.BroadcastIcon[title]["Icon"]; });
  module.Publish("IsBroadcastMapID",
                 [&](Arg title, Arg map_id) { return IsShownOn(t.BroadcastIcon[title], map_id) ? 1 : 0; });
  module.Publish("Unload", [&] { Drop(t.BroadcastInfo, t.BroadcastIcon); });
}

}  // namespace gamecfg::ini
