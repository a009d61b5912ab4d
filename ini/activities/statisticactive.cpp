// The savings rebate of the activity window: an amount that grows towards a maximum, and the reward claimed for it.

#include "frame/module.h"

namespace gamecfg::ini {
namespace {

// clang-format off
struct Tables {
  // The images of the amount: a digit, which the client fills in, and the comma between digit groups.
  Table RebateDigit = {{"num", "huodong_num%d"}, {"split", "huodong_numdh"}};

  // By activity id.
  Table ActiveData = {
      {111, {{"Type",           0},
             {222,              3},  // the savings-progress event
             {"MaxProcess",     1000000},
             {"AwardRequestID", 999},
             {"TypeID",         0},
             {"ShowTime",       "20200428-20200511"},
             {"Effect",         "zef_jinbi"},
             {"EffOffsetX",     700},
             {"EffOffsetY",     300},
             {"Sound",          "sound/levelup.wav"},
             {"GotoGameId",     2},        // 1 Texas hold'em, 2 the slot machine
             {"Percent",        1000}}}};  // in ten-thousandths

  // The activity id of each activity type. 3333 has no record.
  Table ActiveTypeId = {{0, 111}, {1, 3333}};
};
// clang-format on

}  // namespace

void StatisticActive(Module& module) {
  module.Name("Statisticactive");
  auto& t = module.Own<Tables>();
  module.Publish("GetRebateDigit", [&](Arg key) { return t.RebateDigit[key]; });
  module.Publish("GetActiveData", [&](Arg activity_id, Arg key) { return t.ActiveData[activity_id][key]; });
  module.Publish("GetActiveTypeId", [&](Arg activity_type) { return t.ActiveTypeId[activity_type]; });
  // Keeps RebateDigit.
  module.Publish("Unload", [&] { Drop(t.ActiveData, t.ActiveTypeId); });
}

}  // namespace gamecfg::ini
