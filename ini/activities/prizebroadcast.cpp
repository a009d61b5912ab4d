// The banner that scrolls across the screen when the game server announces a win.

#include "frame/module.h"

namespace gamecfg::ini {
namespace {

Table Announcement(Cell icon, std::initializer_list<Literal> maps) {
  return {{"Icon", icon}, {"MapAomunt", maps.size()}, {"MapDocID", List(maps)}};
}

// clang-format off
struct Tables {
  Table BroadcastInfo = {{"BroadcastMax",  10},   // announcements that can wait to scroll
                         {"WidthInterval", 10},   // pixels a step
                         {"TimerInterval", 100},  // milliseconds a step
                         {"FontColor",     0xFFFFFFFF}};

  // By the announcement's title, a key of the server string file: its icon and the maps on which it is shown.
  Table BroadcastIcon = {
      {"STR_TOTAL_TEXAS_1",       Announcement("AuctionEMoneyIcon", {1002})},
      {"STR_TOTAL_TEXAS_2",       Announcement("AuctionEMoneyIcon", {1002})},
      {"UpLevRank",               Announcement("AuctionEMoneyIcon", {1002})},
      {"STR_Dragon_Soul",         Announcement("",                  {1002})},
      {"STR_Texas_Money",         Announcement("",                  {1002})},
      {"STR_Texas_EMoney",        Announcement("",                  {1002})},
      {"STR_Newslot_Money",       Announcement("",                  {1002})},
      {"STR_Newslot_EMoney",      Announcement("",                  {1002})},
      {"STR_Newslot_SixMoney",    Announcement("",                  {1002})},
      {"STR_Newslot_SixEMoney",   Announcement("",                  {1002})},
      {"STR_Lottery_Ticket",      Announcement("",                  {1002})},
      {"STR_Lottery_Pool",        Announcement("",                  {1002})},
      {"STR_TOTAL1",              Announcement("AuctionEMoneyIcon", {1002, 1003, 1004})},
      {"Eighteen_Changes_Text_1", Announcement("",                  {1001, 1002, 1003, 1004})},
      {"Eighteen_Changes_Text_2", Announcement("",                  {1001, 1002, 1003, 1004})},
      {"Eighteen_Changes_Text_3", Announcement("",                  {1001, 1002, 1003, 1004})},
      {"STR_Eighteen_Changes",    Announcement("",                  {1001, 1002, 1003, 1004})}};
};
// clang-format on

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
                 [&](Arg title, Arg map_id) { return ListHolds(t.BroadcastIcon[title]["MapDocID"], map_id) ? 1 : 0; });
  module.Publish("Unload", [&] { Drop(t.BroadcastInfo, t.BroadcastIcon); });
}

}  // namespace gamecfg::ini
