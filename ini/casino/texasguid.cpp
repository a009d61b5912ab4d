// The guided Texas hold'em tutorial, which the client plays step by step on a mock table. Positions are pixels.
//
// A step holds only what it needs: each lookup has a fallback for the rest, and a stored false or "" is a value.

#include "frame/module.h"

namespace gamecfg::ini {
namespace {

constexpr int kStepCount = 34;

// clang-format off
Table Steps() {
  const Table message = {{"typesimg",      false},  // the picture of the hand types
                         {"typestipimg",   ""},     // the marker on it
                         {"typestippos",   Point(  1,   1)},
                         {"msgbox",        true},
                         {"msgboxtextpos", Point(620,  60)},
                         {"msgboxpos",     Point(600,  20)},
                         {"backpos",       Point(675, 190)},
                         {"nextpos",       Point(942, 190)},
                         {"nexttext",      "STR_GUID_BTN_NEXT"},
                         {"backtext",      "STR_GUID_BTN_BACK"}};
  const auto step = [&](int number) { return message + Table{{"msgboxtext", Concat("STR_GUID_TEXT_", number)}}; };
  const Table opening = List({step(1), step(2), step(3) + Table{{"typesimg", true}}});

  // Starter data: from step 4 on, three players sit at the table. They hold their cards from step 10, and the
  // community cards lie from step 20.
  const Table players = Table{{"Count", 3}} + Records(
           {"Name",    "suit", "value", "betType"},
      {{1, {"Player1", "0",    "13",            1}},
       {2, {"Player2", "1",    "10",            1}},
       {3, {"Player3", "2",    "7",             1}}});
  const auto played_step = [&](int number) {
    return step(number) +
           Table{{"player", players}, {"EmptyDealtCard", number < 10}, {"EmptyPublicCards", number < 20}};
  };
  return opening + ByRule(4, kStepCount, played_step);
}
// clang-format on

struct Tables {
  Table GuidData = Table{{"count", kStepCount}} + Steps();
};

Cell Switch(const Tables& t, Cell step, Cell key) {
  return t.GuidData[step][key].Or(key.IsOneOf({"EmptyDealtCard", "EmptyPublicCards"}));
}

Cell PlayerInfo(const Tables& t, Cell step, Cell player, Cell field) {
  const Cell stored = t.GuidData[step]["player"][player][field];
  return field == "betType" ? stored.Or(-3) : stored.OrEmptyFor(field, {"Name", "suit", "value"});
}

// Far beyond the screen's width, which keeps the raise picture out of view.
Cell RaisePictureOffset(Cell axis) { return axis == "x" ? 11111 : 0; }

Cell RaiseEffectOffset(Cell axis) {
  if (axis == "x") return 50;
  return axis == "y" ? -5 : 20;
}

// The ids under which the game server knows the reward for finishing the tutorial.
Cell DoneReward(Cell key) {
  if (key == "ID") return 44;
  return key == "PriceID" ? 254 : kNil;
}

}  // namespace

void TexasGuid(Module& module) {
  module.Name("TexasGuid");
  auto& t = module.Own<Tables>();
  module.Publish("GetStepCount", [&] { return t.GuidData["count"].Or(0); });
  module.Publish("GetTypeShow", [&](Arg step, Arg key) { return Switch(t, step, key); });
  module.Publish("GetTypeValue", [&](Arg step, Arg key) { return t.GuidData[step][key].Or(0); });
  module.Publish("GetTypePos", [&](Arg step, Arg key, Arg axis) { return t.GuidData[step][key][axis].Or(0); });
  module.Publish("GetMsgBoxText", [&](Arg step, Arg key) { return t.GuidData[step][key].Or(""); });
  module.Publish("GetPlayerCount", [&](Arg step) { return t.GuidData[step]["player"]["Count"].Or(0); });
  module.Publish("GetPlayerInfo", [&](Arg step, Arg player, Arg field) { return PlayerInfo(t, step, player, field); });
  module.Publish("GetRaiseImgOffset", [](Arg axis) { return RaisePictureOffset(axis); });
  module.Publish("GetRaiseEffOffset", [](Arg axis) { return RaiseEffectOffset(axis); });
  module.Publish("GetDoneReward", [](Arg key) { return DoneReward(key); });
  module.Publish("Unload", [&] { Drop(t.GuidData); });
}

}  // namespace gamecfg::ini
