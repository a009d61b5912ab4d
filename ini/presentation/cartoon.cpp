// The comic player and its comics.

#include "frame/module.h"

namespace gamecfg::ini {
namespace {

// The pages, numbered from 0, are the images `series` + `first` to `series` + `last`.
Table Comic(const char* series, int first, int last) {
  return Table{{"Amount", last - first + 1}} +
         ByRule(0, last - first, [&](int page) { return Concat(series, first + page); });
}

// From 10 on, a comic's number is 10 plus a profession's place on the role-selection screen. Unless they have rows of
// their own, the first three professions show comics 1 to 3 without the start effect.
Table WithProfessionComics(const Table& comics) {
  const Table without_start_effect = {{"skiphead", 1}};
  return comics + FillGaps(InEveryRow(without_start_effect, {{10, comics[1]}, {11, comics[2]}, {12, comics[3]}}));
}

// Starter data: the pages of comic 4, the novice guide's main story.
Table StarterComics() { return {{4, Comic("ComicsGuide", 1, 4)}}; }

// clang-format off
struct Tables {
  // The player's settings by name, and the comics by number.
  Table CartoonImage = Table{
      {"StartEffect",   "CartoonDisplay"},
      {"TimeMouseMove",       1500},  // milliseconds without pointer movement until the buttons hide
      {"TimeInterval",        3000},  // milliseconds from page to page
      {"MaskColor",     0xFF000000},
      {"closebtnx",            100},  // pixels from the screen's top-right corner
      {"closebtny",             40}} + WithProfessionComics({
      {1, Comic("ComicsRedo",  1,  5)},
      {2, Comic("ComicsRedo",  6, 11)},
      {3, Comic("ComicsRedo", 12, 18)}}) + FillGaps(StarterComics());
};
// clang-format on

}  // namespace

void Cartoon(Module& module) {
  module.Name("Cartoon");
  auto& t = module.Own<Tables>();
  module.Publish("GetCartInfo",
                 [&](Arg comic, Arg key, Arg fallback) { return t.CartoonImage[comic][key].Or(fallback); });
  module.Publish("GetCartoonInfo", [&](Arg key) { return t.CartoonImage[key]; });
  module.Publish("GetCartoonAmount", [&](Arg comic) { return t.CartoonImage[comic]["Amount"]; });
  module.Publish("GetCartoonTitle", [&](Arg comic, Arg page) { return t.CartoonImage[comic][page]; });
  module.Publish("Unload", [&] { Drop(t.CartoonImage); });
}

}  // namespace gamecfg::ini
