// Sign-in prizes: one item for each number of days signed in.

#include "frame/module.h"

namespace gamecfg::ini {
namespace {

// clang-format off
struct Tables {
  // The rows are handed out by number and are not in the order of their days.
  Table SignPrize = Table{{"amount", 6}, {"WarnEffect", "placardbtnclew_sig"}} + Records(
           {"prizeItemType", "needDays", "monopoly"},
      {{1, {        3100013,          2,          0}},
       {2, {        3100014,          7,          0}},
       {3, {        3100015,         14,          0}},
       {4, {        3100016,         21,          0}},
       {5, {        3100017,         28,          0}},
       {6, {        3100011,          1,          0}}});
};
// clang-format on

}  // namespace

void Signin(Module& module) {
  module.Name("signin");
  auto& t = module.Own<Tables>();
  module.Publish("GetAmount", [&] { return t.SignPrize["amount"]; });
  module.Publish("GetWarnEffect", [&] { return t.SignPrize["WarnEffect"]; });
  module.Publish("GetItemType", [&](Arg row) { return t.SignPrize[row]["prizeItemType"].Or(0); });
  module.Publish("GetNeedDays", [&](Arg row) { return t.SignPrize[row]["needDays"].Or(0); });
  module.Publish("GetMonopoly", [&](Arg row) { return t.SignPrize[row]["monopoly"].Or(0); });
  module.Publish("Unload", [&] { Drop(t.SignPrize); });
}

}  // namespace gamecfg::ini
