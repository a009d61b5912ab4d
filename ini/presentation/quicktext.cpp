// The ready-made chat phrases that a player sends with one touch.

#include "frame/module.h"

namespace gamecfg::ini {
namespace {

constexpr int kPhrases = 10;

// clang-format off
struct Tables {
  Table QuickTextData = {{"col",   2},  // columns of the phrase panel
                         {"count", kPhrases},
                         {"text",  ByRule(1, kPhrases, [](int n) { return Concat("STR_QUICKTEXT_", n); })}};
};
// clang-format on

// A missing list answers "", but a missing entry of a list answers nil.
Cell EntryOf(Cell list, Cell number) { return list.IsNil() ? "" : list[number]; }

}  // namespace

void QuickText(Module& module) {
  module.Name("QuickText");
  auto& t = module.Own<Tables>();
  module.Publish("GetQuickText", [&](Arg key) { return t.QuickTextData[key]; });
  module.Publish("GetQuickTextEx", [&](Arg key, Arg number) { return EntryOf(t.QuickTextData[key], number); });
  module.Publish("Unload", [&] { Drop(t.QuickTextData); });
}

}  // namespace gamecfg::ini
