// The combo rating of profession class 9. Pixels and milliseconds.

#include "frame/module.h"

namespace gamecfg::ini {
namespace {

// clang-format off
struct Tables {
  // The settings, and a row for each grade. "HurtCount" is the width of the grade's band, not where it ends.
  Table ThorHurt = Table{{"PosX",            20},
                         {"PosY",          -100},
                         {"ClearTime",     5000},
                         {"FadeOutTime",    800},
                         {"FadeOutLength",  200},
                         {"FadeOutScale",    10},
                         {"Amount",           4}} + Records(
           {"HurtCount", "X",           "Num",           "Name",              "Interval1", "Interval2"},
      {{0, {          5, "Thor_OneX",   "Thor_OneNum",   "Thor_Onecool",               20,          20}},
       {1, {         10, "Thor_TwoX",   "Thor_TwoNum",   "Thor_Twogood",               22,          22}},
       {2, {         15, "Thor_ThreeX", "Thor_ThreeNum", "Thor_Threeperfect",          32,          32}},
       {3, {         20, "Thor_ThreeX", "Thor_ThreeNum", "Thor_Threeperfect",          32,          32}}});
};
// clang-format on

// The first grade whose band ends at a hit count that passes `test`; else the last grade.
template <typename Test>
Cell FirstGrade(const Tables& t, Test test) {
  const Cell last = t.ThorHurt["Amount"] - 1;
  Cell band_end = 0;
  const auto passes = [&](Cell grade) {
    band_end = band_end + grade["HurtCount"];
    return test(band_end);
  };
  return t.ThorHurt[FirstRow(t.ThorHurt, 0, last, passes).Or(last)];
}

// With the last hit of a band the rating still shows that band's grade, while the next count is the following band's.
Cell ReachedGrade(const Tables& t, Cell hits) {
  return FirstGrade(t, [&](Cell band_end) { return band_end >= hits; });
}

Cell NextGrade(const Tables& t, Cell hits) {
  return FirstGrade(t, [&](Cell band_end) { return band_end > hits; });
}

}  // namespace

void ThorHurt(Module& module) {
  module.Name("ThorHurt");
  auto& t = module.Own<Tables>();
  module.Publish("GetNextHurtCount", [&](Arg hits) { return NextGrade(t, hits)["HurtCount"]; });
  module.Publish("GetThorHurtInfo", [&](Arg hits, Arg field) { return ReachedGrade(t, hits)[field]; });
  module.Publish("GetFadeOutInfo", [&](Arg key) { return t.ThorHurt[key]; });
  module.Publish("Unload", [&] { Drop(t.ThorHurt); });
}

}  // namespace gamecfg::ini
