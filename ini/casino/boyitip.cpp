// The gaming level, a player's total across the casino's games: the level-up show, the games' names, and what each
// level may stake.

#include "ini/casino/boyitip.h"

#include "frame/module.h"
#include "ini/casino/money_type.h"

namespace gamecfg::ini {
namespace {

enum BoYiGameType { kThemedSlot = 1, kFruitMachine = 2, kTexasHoldem = 3, kOmaha = 4 };

// What a level allows in one currency: each game's money limit, and the machine type of the themed slot machine.
struct Allowance {
  Literal themed_slot, fruit_machine, texas_holdem, omaha, machine_type;
};

// clang-format off
Table Level(const Allowance& gold, const Allowance& premium) {
  return {{kThemedSlot,   {{kGold, gold.themed_slot},   {kPremium, premium.themed_slot},
                           {"ProbabilityTypeM", gold.machine_type}, {"ProbabilityTypeE", premium.machine_type}}},
          {kFruitMachine, {{kGold, gold.fruit_machine}, {kPremium, premium.fruit_machine}}},
          {kTexasHoldem,  {{kGold, gold.texas_holdem},  {kPremium, premium.texas_holdem}}},
          {kOmaha,        {{kGold, gold.omaha},         {kPremium, premium.omaha}}}};
}

// Starter data: levels 5 to 249 all allow the same.
Table StarterLevels() {
  return SameFor(5, 249, Level({100'000'000, 100'000'000, 5'000'000'000, 50'000'000, kNil},
                               {100'000'000, 100'000'000, 5'000'000'000, 50'000'000, kNil}));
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

  // A level above 100 is shown less `MoreThanLev`. `TradeCondition` is the level needed to start a trade. A level's
  // first line is for gold and its second for premium currency; without a machine type it has that of level 1.
  Table BoYiGameCondition = Table{
      {"MoreThanLev", 90}, {"TradeCondition", 0}, {"TotalLevAmount", 249},
      //         themed slot  fruit machine  Texas hold'em       Omaha  machine type
      {1, Level({100'000'000,   100'000'000, 5'000'000'000, 50'000'000,            3},
                {100'000'000,   100'000'000, 5'000'000'000, 50'000'000,            3})},
      {2, Level({100'000'000,   100'000'000, 5'000'000'000, 50'000'000,         kNil},
                {100'000'000,   100'000'000, 5'000'000'000, 50'000'000,         kNil})},
      {3, Level({100'000'000,   100'000'000, 5'000'000'000, 50'000'000,         kNil},
                {100'000'000,   100'000'000, 5'000'000'000, 50'000'000,         kNil})},
      {4, Level({100'000'000,   100'000'000, 5'000'000'000, 50'000'000,         kNil},
                {100'000'000,   100'000'000, 5'000'000'000, 50'000'000,         kNil})}} +
      FillGaps(StarterLevels());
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
  // Withdraws every global name but BoYiTip_GetBoYiMinLevel, its own too, and keeps all three tables. The ModuleTable
  // still answers.
  module.Publish("Unload", [&] { module.WithdrawAllBut({"BoYiTip_GetBoYiMinLevel"}); });
}

}  // namespace gamecfg::ini
