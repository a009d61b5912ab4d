// The comic player and its comics.

#include "frame/module.h"

namespace gamecfg::ini {
namespace {

// The pages, numbered from 0, are the images `series` + `first` to `series` + `last`.
Table Comic(const char* series, int first, int last) {
  return Table{{"Amount", last - first + 1}} +
         ByRule(0, last - first, [&](int page) { return Concat(series, first + page); });
}

// From 10 on, a comic's number is 10 plus a profession's place on the role-selection screen.
Table Comics() {
  Table comics = List({Comic("ComicsRedo", 1, 5), Comic("ComicsRedo", 6, 11), Comic("ComicsRedo", 12, 18)});
  const Table without_start_effect = {{"skiphead", 1}};
  comics.Set(10, Comic("ComicsRedo", 1, 5) + without_start_effect);
  comics.Set(11, Comic("ComicsRedo", 6, 11) + without_start_effect);
  comics.Set(12, Comic("ComicsRedo", 12, 18) + without_start_effect);

  // Starter data: the page names of the novice guide's main story.
  comics.Set(4, Comic("ComicsGuide", 1, 4));
  return comics;
}

// clang-format off
struct Tables {
  // The comics by number, and the player's settings by name.
  Table CartoonImage = Comics() + Table{
      {"StartEffect",   "CartoonDisplay"},
      {"TimeMouseMove",       1500},  // milliseconds without pointer movement until the buttons hide
      {"TimeInterval",        3000},  // milliseconds from page to page
      {"MaskColor",     0xFF000000},
      {"closebtnx",            100},  // pixels from the screen's top-right corner
      {"closebtny",             40}};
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
