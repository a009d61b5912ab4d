// The dice game: its betting screen in pixels, its effects, and the currencies and chips that can be staked.

#include "frame/module.h"
#include "ini/casino/money_type.h"

namespace gamecfg::ini {
namespace {

// By currency: gold has a value of its own, and the other six share one.
Table GoldAndOthers(const Literal& gold, const Literal& others) {
  return Table{{kGold, gold}} + SameFor(kPremium, kStakedItem, others);
}

// clang-format off
struct Tables {
  // The countdown's number.
  Table ImageNumOffset = Point(123, 70);

  // The base position of the dice, and the offset of each of the three.
  Table DiceOffset = Point(435, 370) + ListFrom(0, {Point(-110, -100), Point(-60, -100), Point(-10, -100)});
  Table DiceRotate = {{"x", -90}, {"y", 0}, {"z", 90}};

  // The cup, before and after the dice are shown.
  Table DiceCoverOffset = ListFrom(0, {Point(320, -30), Point(320, -50)});

  // The two variants of the point display.
  Table DicePointOffset = ListFrom(0, {Point(40, 17), Point(20, -5)});

  // The numbered rows are the three tiers of winning.
  Table DiceFailEffectOffset = Point(410, 260);
  Table DiceWinEffectOffset  = SameFor(0, 2, Point(380, 200));
  Table DiceEffect           = {{"btn", "happybtn"}, {"fail", "Nexttime"}, {0, "Dice1"}, {1, "Dice2"}, {2, "Dice3"}};

  // 0 for a currency that is not offered. For the staked item, its item type.
  Table DiceBetType = SameFor(kGold, kVigour, 0) + Table{{kStakedItem, 3303926}};

  // A chip is worth its base amount times the rate of its currency.
  Table DiceBetRate    = GoldAndOthers(10000, 1);
  Table DiceBaseAmount = ListFrom(0, {10, 100, 300, 1000});

  Table DiceBetAni = {{kGold,         "Betting_JgoldPic"},
                      {kPremium,      "Betting_EmoneyPic"},
                      {kGiftPremium,  "Button120"},
                      {kRidingPoints, "Betting_RidingpointsPic"},
                      {kLeaguePoints, "Betting_GoldscoringPic"},
                      {kVigour,       "Betting_IntegralPic"},
                      {kStakedItem,   "Betting_DitemPic"}};

  // These three count the chips from 1, while the base amounts count them from 0. The pictures of the other currencies
  // are named for 10, 20, 50 and 100, which are not their amounts.
  Table DiceTypeAni = GoldAndOthers(
      List({"Betting_J10WPic", "Betting_J100WPic", "Betting_J300WPic", "Betting_J1000WPic"}),
      List({"Betting_10cPic",  "Betting_20cPic",   "Betting_50cPic",   "Betting_100cPic"}));
  Table DiceCursor = GoldAndOthers(
      List({"Data/Cursor/Gold1.ani",     "Data/Cursor/Gold2.ani",
            "Data/Cursor/Gold3.ani",     "Data/Cursor/Gold4.ani"}),
      List({"Data/Cursor/Redindex.ani",  "Data/Cursor/Greenindex.ani",
            "Data/Cursor/Blueindex.ani", "Data/Cursor/Yellowindex.ani"}));
  Table DiceCursorAni = GoldAndOthers(
      List({"Betting_Gold1Pic",    "Betting_Gold2Pic",      "Betting_Gold3Pic",     "Betting_Gold4Pic"}),
      List({"Betting_RedchipsPic", "Betting_GreenchipsPic", "Betting_BluechipsPic", "Betting_YellowchipsPic"}));
};
// clang-format on

// DiceCursorAni stays.
void Unload(Tables& t) {
  Drop(t.ImageNumOffset, t.DiceOffset, t.DiceRotate, t.DiceEffect, t.DicePointOffset, t.DiceCoverOffset, t.DiceBetType,
       t.DiceBetRate, t.DiceFailEffectOffset, t.DiceWinEffectOffset, t.DiceBetAni, t.DiceCursor, t.DiceBaseAmount,
       t.DiceTypeAni);
}

}  // namespace

void Dice(Module& module) {
  module.Name("Dice");
  auto& t = module.Own<Tables>();
  module.Publish("GetImageNumOffsetX", [&] { return t.ImageNumOffset["x"]; });
  module.Publish("GetImageNumOffsetY", [&] { return t.ImageNumOffset["y"]; });
  module.Publish("GetDiceOffsetX", [&] { return t.DiceOffset["x"]; });
  module.Publish("GetDiceOffsetY", [&] { return t.DiceOffset["y"]; });
  module.Publish("GetDiceOffsetXByIndex", [&](Arg die) { return t.DiceOffset[die]["x"]; });
  module.Publish("GetDiceOffsetYByIndex", [&](Arg die) { return t.DiceOffset[die]["y"]; });
  module.Publish("GetDiceRotateX", [&] { return t.DiceRotate["x"]; });
  module.Publish("GetDiceRotateY", [&] { return t.DiceRotate["y"]; });
  module.Publish("GetDiceRotateZ", [&] { return t.DiceRotate["z"]; });
  module.Publish("GetDiceCoverOffsetXByIndex", [&](Arg phase) { return t.DiceCoverOffset[phase]["x"]; });
  module.Publish("GetDiceCoverOffsetYByIndex", [&](Arg phase) { return t.DiceCoverOffset[phase]["y"]; });
  module.Publish("GetDicePointOffsetXByIndex", [&](Arg variant) { return t.DicePointOffset[variant]["x"]; });
  module.Publish("GetDicePointOffsetYByIndex", [&](Arg variant) { return t.DicePointOffset[variant]["y"]; });
  module.Publish("GetDiceFailEffectOffsetX", [&] { return t.DiceFailEffectOffset["x"]; });
  module.Publish("GetDiceFailEffectOffsetY", [&] { return t.DiceFailEffectOffset["y"]; });
  module.Publish("GetDiceWinEffectOffsetX", [&](Arg tier) { return t.DiceWinEffectOffset[tier]["x"]; });
  module.Publish("GetDiceWinEffectOffsetY", [&](Arg tier) { return t.DiceWinEffectOffset[tier]["y"]; });
  module.Publish("GetBtnEffect", [&] { return t.DiceEffect["btn"]; });
  module.Publish("GetFailEffect", [&] { return t.DiceEffect["fail"]; });
  module.Publish("GetWinEffectByIndex", [&](Arg tier) { return t.DiceEffect[tier]; });
  module.Publish("GetDiceBetTypeByIndex", [&](Arg money_type) { return t.DiceBetType[money_type]; });
  module.Publish("GetDiceBetRateByIndex", [&](Arg money_type) { return t.DiceBetRate[money_type]; });
  module.Publish("GetDiceBetAniByIndex", [&](Arg money_type) { return t.DiceBetAni[money_type]; });
  module.Publish("GetDiceBaseAmount", [&](Arg chip) { return t.DiceBaseAmount[chip]; });
  module.Publish("GetDiceTypeAni", [&](Arg money_type, Arg chip) { return t.DiceTypeAni[money_type][chip]; });
  module.Publish("GetDiceCursor", [&](Arg money_type, Arg chip) { return t.DiceCursor[money_type][chip]; });
  module.Publish("GetDiceCursorAni", [&](Arg money_type, Arg chip) { return t.DiceCursorAni[money_type][chip]; });
  module.Publish("Unload", [&] { Unload(t); });
}

}  // namespace gamecfg::ini
