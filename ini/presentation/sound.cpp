// The sounds of card-table and social events.

#include "frame/module.h"

namespace gamecfg::ini {
namespace {

// clang-format off
struct Tables {
  Table SoundName = {{"friendapply",    "sound/holdem_beep.mp3"},
                     {"betslider",      "sound/holdem_slider.mp3"},
                     {"texas_win",      "sound/holdem_win.mp3"},
                     {"texas_lose",     "sound/holdem_lose.mp3"},
                     {"texas_remind",   "sound/holdem_remind.mp3"},
                     {"texas_use_prop", "sound/zef_toys_click.mp3"},
                     {"chat_privvate",  "sound/holdem_beep.mp3"},  // The client spells it so.
                     {"mail_new",       "sound/holdem_beep.mp3"},
                     {"trade_apply",    "sound/holdem_beep.mp3"},
                     {"select_table",   "sound/holdem_table_sliding.mp3"}};

  // "texas_remind" plays once a player has fewer than this many seconds left to act.
  Table Texas = {{"TexasRemind", 5}};
};
// clang-format on

}  // namespace

void Sound(Module& module) {
  module.Name("Sound");
  auto& t = module.Own<Tables>();
  module.Publish("GetSoundName", [&](Arg key) { return t.SoundName[key]; });
  module.Publish("GetTexasRemind", [&] { return t.Texas["TexasRemind"]; });
  // Keeps Texas.
  module.Publish("Unload", [&] { Drop(t.SoundName); });
}

}  // namespace gamecfg::ini
