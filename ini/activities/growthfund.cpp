// The growth fund's reward tiers. It announces nine of them, whatever the table holds.

#include "ini/activities/growthfund.h"

#include "frame/module.h"

namespace gamecfg::ini {
namespace {

constexpr int kAnnouncedTiers = 9;

struct Tables {
  // By tier, from 1, under the field names that the client asks for: {{1, {{"Field", value}, ...}}, ...}. No tier is
  // configured.
  Table RewardInfo;
};

}  // namespace

Cell GrowthFundTierField(Cell tiers, Cell tier, Cell field) { return tiers[tier][field].IfSet(); }

void GrowthFund(Module& module) {
  module.Name("GrowthFund");
  auto& t = module.Own<Tables>();
  module.Publish("GetSetAmount", [] { return kAnnouncedTiers; });
  module.Publish("GetInfo", [&](Arg tier, Arg field) { return GrowthFundTierField(t.RewardInfo, tier, field); });
  module.Publish("Unload", [&] { Drop(t.RewardInfo); });
}

}  // namespace gamecfg::ini
