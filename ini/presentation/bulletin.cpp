// The bulletin banner: where it stands, how long its messages stay, and its sound and effect.

#include "frame/module.h"

namespace gamecfg::ini {
namespace {

// clang-format off
struct Tables {
  // Pixels.
  Table PosData = Records(
                        {"x", "y"},
      {{"OnelinePos",   { 10,  20}},    // the text of a one-line bulletin
       {"TwolinePos",   { 10,  35}},    // and of a two-line one
       {"MainPos",      {200,  10}},    // the banner on the main screen,
       {"SelectPos",    {200, 100}},    // on the table-choosing screen
       {"GamingPos",    {200, 400}},    // and during a game
       {"WindowHeight", { 54,  82}}});  // no position: the two heights of the banner's window

  // Times are milliseconds.
  Table ShowData = {{"NoticeMsgTime",         4000},
                    {"NoticeMsgCount",           3},  // how often a notice is shown
                    {"NoticeMsgIntervalTime", 1000},
                    {"NormalMsgTime",         4000},
                    {"MsgTipSound",           "sound/music.mp3"},
                    {"HornEffect",            "zef_laba"}};
};
// clang-format on

}  // namespace

void Bulletin(Module& module) {
  module.Name("Bulletin");
  auto& t = module.Own<Tables>();
  module.Publish("GetShowData", [&](Arg key) { return t.ShowData[key].Or(0); });
  module.Publish("GetPos", [&](Arg key, Arg axis) { return t.PosData[key][axis].Or(0); });
  module.Publish("Unload", [&] { Drop(t.PosData, t.ShowData); });
}

}  // namespace gamecfg::ini
