// The currencies in which the casino counts stakes and money.
#pragma once

namespace gamecfg::ini {

enum MoneyType {
  kGold = 0,
  kPremium = 1,
  kGiftPremium = 2,
  kRidingPoints = 3,
  kLeaguePoints = 4,
  kVigour = 5,
  kStakedItem = 6,
};

}  // namespace gamecfg::ini
