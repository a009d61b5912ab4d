// The coin animation of a claim in the activity window: coins appear, swell, settle and fly to one point as they fade.
// Each panel has a set of coins, and each coin a chain of actions for the client's action player. Times are in
// milliseconds, and opacity runs up to 255.

#include "frame/module.h"

namespace gamecfg::ini {
namespace {

enum ActionType { ACTION_TYPE_MOVE = 1, ACTION_TYPE_FADE = 2, ACTION_TYPE_SCALE = 3, ACTION_TYPE_PARABOLA = 4 };

// The action player's easing curves. QUICK is the quintic one; a name with neither IN nor OUT eases both ends.
enum Easing {
  ACTION_ACCE_TYPE_NONE = 0,
  ACTION_ACCE_TYPE_ACCELERATE = 1,
  ACTION_ACCE_TYPE_DECELERATE = 2,
  ACTION_ACCE_TYPE_QUICK = 3,
  ACTION_ACCE_TYPE_QUICK_IN = 4,
  ACTION_ACCE_TYPE_QUICK_OUT = 5,
  ACTION_ACCE_TYPE_ELASTIC_IN = 6,
  ACTION_ACCE_TYPE_ELASTIC_OUT = 7,
  ACTION_ACCE_TYPE_ELASTIC = 8,
  ACTION_ACCE_TYPE_EASE_BACK_IN = 9,
  ACTION_ACCE_TYPE_EASE_BACK_OUT = 10,
  ACTION_ACCE_TYPE_EASE_BACK = 11,
  ACTION_ACCE_TYPE_EASE_ADSPEED = 12,
  ACTION_ACCE_TYPE_EXPONENTIAL_IN = 13,
  ACTION_ACCE_TYPE_EXPONENTIAL_OUT = 14,
  ACTION_ACCE_TYPE_EXPONENTIAL = 15,
  ACTION_ACCE_TYPE_BOUNCE_IN = 16,
  ACTION_ACCE_TYPE_BOUNCE_OUT = 17,
  ACTION_ACCE_TYPE_BOUNCE = 18,
  ACTION_ACCE_TYPE_CUBIC_IN = 19,
  ACTION_ACCE_TYPE_CUBIC_OUT = 20,
  ACTION_ACCE_TYPE_CUBIC = 21,
  ACTION_ACCE_TYPE_SIN_IN = 22,
  ACTION_ACCE_TYPE_SIN_OUT = 23,
  ACTION_ACCE_TYPE_SIN = 24,
};

// clang-format off
Table Fade(int duration, Cell delay, int from, int to) {
  return {{"actionType", ACTION_TYPE_FADE}, {"castTime", duration}, {"delayPlayTime", delay},
          {"beginFade", from}, {"endFade", to}};
}

Table Scale(int duration, Cell delay, double from, double to) {
  return {{"actionType", ACTION_TYPE_SCALE}, {"castTime", duration}, {"delayPlayTime", delay},
          {"beginScaleX", from}, {"beginScaleY", from}, {"endScaleX", to}, {"endScaleY", to}};
}

// From the coin's start point to its end point.
Table Move(int duration, Cell delay, Easing easing) {
  return {{"actionType", ACTION_TYPE_MOVE}, {"castTime", duration}, {"delayPlayTime", delay},
          {"actionAcceType", easing}};
}

// The usual chain. `lag` is how much later than the first one it appears, settles and flies.
Table Chain(int lag) {
  return List({Fade( 200,       lag,   1, 255),
               Scale(200,      kNil, 0.1, 2.5),
               Scale(200, 200 + lag, 2.5, 1.0),
               Move( 500, 500 + lag, ACTION_ACCE_TYPE_ACCELERATE),
               Fade( 500,       500, 255, 150),
               Fade(  50,       550, 150,   1)});
}

// Each coin is its start point, in pixels from the place of the claim, and its chain.
Table Coins(std::initializer_list<KeyedRow<3>> coins) {
  return InEveryRow({{"endPosX", -200}, {"endPosY", -80}},
                    Records({"beginOffsetX", "beginOffsetY", "effectIndex"}, coins));
}

// `bowenEffect` is the ripple.
Table CoinSet(std::initializer_list<KeyedRow<3>> coins) {
  return Table{{"totalTime", 800}, {"bowenEffect", {{"delayPlayTime", 650}}}} + Coins(coins);
}

// Starter data: chains 3 to 7.
Table StarterChains() { return ListFrom(3, {Chain(40), Chain(50), Chain(60), Chain(70), Chain(80)}); }

// Starter data: savings coins 11 to 14.
Table StarterSavingsCoins() {
  return Coins({{11, {100,  0, 7}},
                {12, { 50, 25, 7}},
                {13, { 40, 30, 7}},
                {14, { 15, 20, 7}}});
}

struct Tables {
  // By chain number. Any list of actions is a chain.
  Table Effect = Table{{1, Chain(0)}, {2, Chain(30)}} + FillGaps(StarterChains());

  Table AchieveGodCfg = CoinSet(
      {{ 1, {  0,  0, 1}},
       { 2, { 30,  4, 2}},
       { 3, { 60, 10, 3}},
       { 4, { 80, 20, 4}},
       { 5, { 70, 40, 5}},
       { 6, { 90, 40, 6}},
       { 7, { 30,  0, 7}},
       { 8, {-30, 50, 7}},
       { 9, { 30, 50, 7}},
       {10, {  0, 30, 7}},
       {11, {100,  0, 7}},
       {12, { 50, 25, 7}},
       {13, { 40, 30, 7}},
       {14, { 15, 20, 7}}});

  Table SeventDayGoldCfg = CoinSet(
      {{ 1, {  0, -5, 1}},
       { 2, { 30, -1, 2}},
       { 3, { 60,  3, 3}},
       { 4, { 80,  1, 4}},
       { 5, { 70,  0, 5}},
       { 6, { 90, -2, 6}},
       { 7, { 30, -5, 7}},
       { 8, {110, -5, 7}},
       { 9, {105,  3, 7}},
       {10, {130, 15, 7}},
       {11, {140, -3, 7}}});

  Table SaveMoneyGoldCfg = CoinSet(
      {{ 1, {  0,  0, 1}},
       { 2, { 30,  4, 2}},
       { 3, { 60, 10, 3}},
       { 4, { 80, 20, 4}},
       { 5, { 70, 40, 5}},
       { 6, { 90, 40, 6}},
       { 7, { 30,  0, 7}},
       { 8, {-30, 50, 7}},
       { 9, { 30, 50, 3}},
       {10, {  0, 30, 5}}}) + FillGaps(StarterSavingsCoins());
};
// clang-format on

// "count" and "totalTime" belong to the whole set, yet need some entry beside them.
Cell PanelField(Cell coin_set, Cell entry, Cell key) {
  if (entry.IsNil()) return kNil;
  if (key == "count") return Length(coin_set);
  return key == "totalTime" ? coin_set[key] : coin_set[entry][key];
}

// "count" belongs to the whole chain, yet needs some action beside it.
Cell ChainField(Cell chain, Cell action, Cell key) {
  if (chain.IsNil() || action.IsNil()) return kNil;
  return key == "count" ? Length(chain) : chain[action][key];
}

}  // namespace

// The load does not hand back this module's table, `GoldTab`.
void ActivityGoldEffect(Module& module) {
  module.Prefix("activity_gold_effect");
  auto& t = module.Own<Tables>();
  module.Publish("GetAchievementCfg", [&](Arg entry, Arg key) { return PanelField(t.AchieveGodCfg, entry, key); });
  module.Publish("GetSeventDayCfg", [&](Arg entry, Arg key) { return PanelField(t.SeventDayGoldCfg, entry, key); });
  module.Publish("GetSaveMoneyCfg", [&](Arg entry, Arg key) { return PanelField(t.SaveMoneyGoldCfg, entry, key); });
  module.Publish("GetEffectCfg",
                 [&](Arg chain, Arg action, Arg key) { return ChainField(t.Effect[chain], action, key); });
  module.Publish("GetGoldBoxEffect", [] { return "activity_fankui"; });
}

}  // namespace gamecfg::ini
