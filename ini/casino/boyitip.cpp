// The gaming level, a player's total across the casino's games: the level-up show, the games' names, and what each
// level may stake.

#include "ini/casino/boyitip.h"

#include "frame/module.h"
#include "ini/casino/money_type.h"

namespace gamecfg::ini {
namespace {

enum BoYiGameType { kThemedSlot = 1, kFruitMachine = 2, kTexasHoldem = 3, kOmaha = 4 };

constexpr int kLevelAmount = 249;

Table Limit(std::int64_t amount) { return {{kGold, amount}, {kPremium, amount}}; }

// clang-format off
// By game type, the money limit of each currency. The themed slot machine may add its machine types.
Table LowLevel(const Table& machine_types) {
  return {{kThemedSlot,   Limit(  100'000'000) + machine_types},
          {kFruitMachine, Limit(  100'000'000)},
          {kTexasHoldem,  Limit(5'000'000'000)},
          {kOmaha,        Limit(   50'000'000)}};
}

Table LevelRows() {
  const Table first = LowLevel({{"ProbabilityTypeM", 3}, {"ProbabilityTypeE", 3}});  // for gold, for premium currency
  const Table plain = LowLevel({});
  // Starter data: from level 5 on, the limits stay those of level 4.
  const Table later = SameFor(5, kLevelAmount, plain);
  return List({first, plain, plain, plain}) + later;
}

struct Tables {
  // The keys of the games' names. Omaha has both, though it is played with gold only.
  Table BoYiGameType = Records(
                       {kGold,                        kPremium},
      {{kThemedSlot,   {"STR_BOYI_TYPE_LHJ_MONEY",    "STR_BOYI_TYPE_LHJ_EMONEY"}},
       {kFruitMachine, {"STR_BOYI_TYPE_SGJ_MONEY",    "STR_BOYI_TYPE_SGJ_EMONEY"}},
       {kTexasHoldem,  {"STR_BOYI_TYPE_DZ_MONEY",     "STR_BOYI_TYPE_DZ_EMONEY"}},
       {kOmaha,        {"STR_BOYI_TYPE_AOMAHA_MONEY", "STR_BOYI_TYPE_AOMAHA_EMONEY"}}});

  // The new level's numeral starts at `Multiple` times its size and shrinks for `Time` milliseconds. The rows are the
  // levels that bring an award.
  Table BoYiTotalLevelUp =
      Table{{"Time", 200}, {"Multiple", 3}, {"CongratulateEffect", "zef_jinbi"}, {"LogoLevUpEffect", "zef_sjbg"}} +
      Records(      {"Award1"},
              {{ 2, {"Gold+50K"}},
               { 4, {"Silver+50K"}},
               { 6, {"Silver+80K"}},
               { 8, {"Silver+80K"}},
               {10, {"Silver+100K"}},
               {13, {"Silver+120K"}},
               {15, {"Silver+120K"}},
               {17, {"Silver+150K"}},
               {19, {"Silver+150K"}}});

  // A level above 100 is shown less `MoreThanLev`. `TradeCondition` is the level needed to start a trade.
  Table BoYiGameCondition =
      Table{{"MoreThanLev", 90}, {"TradeCondition", 0}, {"TotalLevAmount", kLevelAmount}} + LevelRows();
};
// clang-format on

}  // namespace

Cell GamingMoneyLimit(Cell levels, Cell level, Cell game_type, Cell money_type) {
  return levels[level].IfRecord().Or(levels[3])[game_type][money_type];
}

Cell PlayableMachineType(Cell levels, Cell level, Cell game_type, Cell money_type) {
  const Cell first = levels[1][game_type];
  const Cell row = levels[level].IfRecord();
  if (row.IsNil() || !money_type.IsOneOf({kGold, kPremium})) return first["ProbabilityTypeM"];
  const Cell field = money_type == kGold ? "ProbabilityTypeM" : "ProbabilityTypeE";
  return row[game_type][field].Or(first[field]);
}

void BoYiTip(Module& module) {
  module.Name("BoYiTip");
  auto& t = module.Own<Tables>();
  module.Publish("GetBoYiLevelUpStyle", [&](Arg key) { return t.BoYiTotalLevelUp[key]; });
  module.Publish("GetBoYiLevelUpAward", [&](Arg level, Arg field) { return t.BoYiTotalLevelUp[level][field].Or(""); });
  module.Publish("GetBoYiGameType",
                 [&](Arg game_type, Arg money_type) { return t.BoYiGameType[game_type][money_type]; });
  module.Publish("GetBoYiGameCondition", [&](Arg level, Arg game_type, Arg money_type) {
    return GamingMoneyLimit(t.BoYiGameCondition, level, game_type, money_type);
  });
  module.Publish("GetBoYiGameProbabilityType", [&](Arg level, Arg game_type, Arg money_type) {
    return PlayableMachineType(t.BoYiGameCondition, level, game_type, money_type);
  });
  module.Publish("GetBoYiTradeCondition", [&] { return t.BoYiGameCondition["TradeCondition"]; });
  module.Publish("GetBoYiTotalLevAmount", [&] { return t.BoYiGameCondition["TotalLevAmount"]; });
  module.Publish("GetMoreThanLev", [&] { return t.BoYiGameCondition["MoreThanLev"]; });
  module.Publish("GetTypeNameLineHeight", [] { return 5; });
  module.Publish("GetTypeNameOffsetY", [] { return -13; });  // for game names that take several lines
  module.Publish("GetSepX", [] { return 20; });              // between the digits of a level above 100
  module.Publish("GetOffsetX", [] { return 10; });           // for a level of three digits
  module.Publish("GetBoYiMinLevel", [] { return 5; });
  module.Publish("Unload", [&] { module.WithdrawAllBut({"BoYiTip_GetBoYiMinLevel"}); });
}

}  // namespace gamecfg::ini
