/*
 * Loads the modules, sets a server type and makes a fixed mix of calls by name; CallMix counts on
 * the Config that PrepareForMix has filled.
 */
#include "bench/workloads.h"

namespace gamecfg::bench {

void LoadEveryModule(Config& config) {
  for (const std::string_view module : Config::Modules()) config.Load(module);
}

void PrepareForMix(Config& config) {
  LoadEveryModule(config);
  config.Call("UserData_SetServerType", 8);
}

// The calls must number kCallsInMix and each must answer something other than nil, since
// bench/count.cpp exits with 1 on another sum.
int CallMix(Config& config) {
  int answered = 0;
  answered += !config.Call("BlackJack_GetCardPos", 112, "y").IsNil();
  answered += !config.Call("Dice_GetDiceTypeAni", 0, 1).IsNil();
  answered += !config.Call("AutoUpdate_GetBaseInfo", "WinScreen", "BaseWidth", 0).IsNil();
  answered += !config.Call("ProfessionalPK_GetReward", 3, 1, "IdItem").IsNil();
  answered += !config.Call("ProfessionalPK_GetLevel", 125).IsNil();
  answered += !config.Call("Domino_GetCardWidth").IsNil();
  answered += !config.Call("Activity_GetDailyInfo", 0, "NoSuchField").IsNil();
  answered += !config.Call("RuneSys_GetRuneEffInfo", "RuneWild", "TopTitle").IsNil();
  return answered;
}

}  // namespace gamecfg::bench
