// The guided Texas hold'em tutorial, which the client plays step by step on a mock table. Positions are pixels.
//
// A step holds only what it needs: each lookup has a fallback for the rest, and a stored false or "" is a value.

#include "frame/module.h"

namespace gamecfg::ini {
namespace {

// clang-format off
// A step's own fields, and the usual layout for those that it leaves out.
Table Step(const Table& own) {
  return own + FillGaps({{"typesimg",      false},  // the picture of the hand types
                         {"typestipimg",   ""},     // the marker on it
                         {"typestippos",   Point(  1,   1)},
                         {"msgbox",        true},
                         {"msgboxtextpos", Point(620,  60)},
                         {"msgboxpos",     Point(600,  20)},
                         {"backpos",       Point(675, 190)},
                         {"nextpos",       Point(942, 190)},
                         {"nexttext",      "STR_GUID_BTN_NEXT"},
                         {"backtext",      "STR_GUID_BTN_BACK"}});
}

// A scripted player, with a card and a bet in the client's codes.
[[maybe_unused]] Table ScriptedPlayer(const char* name, const char* suit, const char* value, int bet_type) {
  return {{"Name", name}, {"suit", suit}, {"value", value}, {"betType", bet_type}};
}

// Starter data: in steps 4 to 34, three players sit at the table. They hold their cards from step 10, and the community
// cards lie from step 20.
Table StarterSteps() {
  const Table seated = Step({{"player", {{"Count", 3},
                                         {1, ScriptedPlayer("Player1", "0", "13", 1)},
                                         {2, ScriptedPlayer("Player2", "1", "10", 1)},
                                         {3, ScriptedPlayer("Player3", "2", "7",  1)}}}});
  return ByRule(4, 34, [&](int step) {
    return seated + Table{{"msgboxtext",       Concat("STR_GUID_TEXT_", step)},
                          {"EmptyDealtCard",   step < 10},
                          {"EmptyPublicCards", step < 20}};
  });
}

struct Tables {
  // By step. A step may also hold numbers, switches such as `EmptyDealtCard` and `EmptyPublicCards`, and `player`: a
  // `Count`, and a ScriptedPlayer under each of the client's player keys.
  Table GuidData = Table{{"count", 34},
                         {1, Step({{"msgboxtext", "STR_GUID_TEXT_1"}})},
                         {2, Step({{"msgboxtext", "STR_GUID_TEXT_2"}})},
                         {3, Step({{"msgboxtext", "STR_GUID_TEXT_3"}, {"typesimg", true}})}} +
                   FillGaps(StarterSteps());
};
// clang-format on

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
