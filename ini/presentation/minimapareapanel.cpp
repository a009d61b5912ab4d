// The button panel beside the minimap: which buttons it shows, in which order, and what each looks like.

#include "frame/module.h"
#include "ini/server_type.h"

namespace gamecfg::ini {
namespace {

// The client knows these ids, so they never change.
enum MinimapButtonId {
  kWelfare = 0,
  kRanking = 1,
  kWardrobe = 2,
  kWebPage1 = 3,
  kWebPage2 = 4,
  kWebPage3 = 5,
  kHeroChronicle = 6,
  kAutoBattle = 7,
  kTreasureHunt = 8,
  kGiftPacks = 9,
  kAuctionHouse = 10,
  kGrowthAdvisor = 11,
  kVideoReward = 12,
  kNewServerActivity = 13,
  kSevenDayLogin = 14,
  kOpeningContest = 15,
  kEighteenChanges = 16,
  kOpeningGoals = 17,
  kGrowthFund = 18,
  kJoyStreet = 19,
  kDiceGame = 20,
  kDominoShop = 21,
  kDragonSoulShop = 22,
  kInnerPower = 23,
  kMinimapSwitch = 24,
  kLoginNotice = 25,
  kHeroToken = 26,
  kThemedSlotMachine = 27,
  kFlagWar = 28,
  kCrossServerFlagWar = 29,
  kChallengeInstance = 30,
  kTaskHall = 31,
};

constexpr int kLastWeekRewardDate = 20200520;

// clang-format off
// A button's image, with a picture and an effect laid over it ("" for none). Offsets are pixels.
Table Button(const Literal& image, int image_x, int image_y, Cell picture, int picture_x, int picture_y,
             Cell effect, int effect_x, int effect_y) {
  return {{"ImgAni",   image},   {"ImgAniOffsetX",   image_x},   {"ImgAniOffsetY",   image_y},
          {"FGAni",    picture}, {"FGAniOffsetX",    picture_x}, {"FGAniOffsetY",    picture_y},
          {"FGEffect", effect},  {"FGEffectOffsetX", effect_x},  {"FGEffectOffsetY", effect_y}};
}

// Starter data: buttons 6 to 31, each a bare image that is named after its id.
Table StarterButtons() {
  return ByRule(kHeroChronicle, kTaskHall,
                [](int id) { return Button(Concat("Main_Feature", id, "Btn"), 0, 0, "", 35, 0, "", 0, 0); });
}

struct Tables {
  // The button at each position. The first "Default" positions are never hidden.
  Table PanelKey = Table{{"Default", 7}, {"Count", 19}} + ListFrom(0,
      {kWelfare, kRanking, kWardrobe, kHeroChronicle, kAutoBattle, kJoyStreet, kTreasureHunt,
       kFlagWar, kEighteenChanges, kGiftPacks, kGrowthAdvisor, kVideoReward, kCrossServerFlagWar,
       kThemedSlotMachine, kHeroToken, kChallengeInstance, kTaskHall, kSevenDayLogin, kOpeningContest});

  // A button may be used on a cross server if its "CrossServer" is 1; otherwise "CrossServerTip" is shown.
  Table PanelData = Table{
      //                 image                   x  y  picture                 x  y  effect        x   y
      {kWelfare,  Button("Operating_WelfareBtn", 0, 0, "",                    35, 0, "gantanhao", 48, 12) +
                  Table{{"FGEffectLoop", 1}, {"CrossServer", 1}, {"CrossServerTip", ""}}},
      {kRanking,  Button("Score_TopBBtn",        0, 0, "",                    35, 0, "",           0,  0)},
      {kWardrobe, Button("CoatStor_IconBtn",     0, 0, "WingStor_NewPic",     35, 0, "",           0,  0)},
      {kWebPage1, Button("main_JWZJBtn",         0, 0, "",                    35, 0, "",           0,  0) +
                  Table{{"AniEffect", ""}, {"Tip", ""}}},
      {kWebPage2, Button("Main_ChristmasBtn",    0, 4, "Operating_PromptPic", 35, 0, "",           0,  0) +
                  Table{{"AniEffect", ""}, {"Tip", ""}}},
      {kWebPage3, Button("Main_HalloweenBtn",    0, 0, "",                    35, 0, "",           0,  0) +
                  Table{{"AniEffect", ""}, {"Tip", ""}}}} + FillGaps(StarterButtons());
};
// clang-format on

// "ImgAni" and "FGEffect" match anywhere in the key, so their offsets and "FGEffectLoop" are "" when missing, not 0.
Cell ButtonField(Cell button, Cell key) {
  if (const Cell stored = button[key]; stored.IsSet()) return stored;
  const std::string_view name = key.AsText().value_or("");
  const auto contains = [&](std::string_view word) { return name.find(word) != std::string_view::npos; };
  if (name == "FGAni" || contains("ImgAni") || contains("FGEffect")) return "";
  return name == "DefaultShow" ? 1 : 0;
}

// `date` is YYYYMMDD, as a number or as its digits.
int ShowsWeekReward(const Module& module, Cell date) {
  return ToNumber(date) <= kLastWeekRewardDate && IsNewServer(module) ? 1 : 0;
}

}  // namespace

void MinimapAreaPanel(Module& module) {
  module.Name("MinimapAreaPanel");
  auto& t = module.Own<Tables>();
  module.Publish("GetPanelKey", [&](Arg key) { return t.PanelKey[key].Or(0); });
  module.Publish("GetPanelData", [&](Arg button, Arg key) { return ButtonField(t.PanelData[button], key); });
  module.Publish("isShowWeekReward", [&](Arg date) { return ShowsWeekReward(module, date); });
}

}  // namespace gamecfg::ini
