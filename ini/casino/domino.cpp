// The domino table: its 3D models, the tiles' sizes and motion, its effects and the settlement screen.
//
// The seats are 0 to 3. Scales are percentages, lengths pixels and rotations degrees.

#include "frame/module.h"
#include "ini/casino/map_table.h"

namespace gamecfg::ini {
namespace {

constexpr int kFaceDownTile = -1;
constexpr int kMostPips = 6;

enum EffectRow { kGreenBar = 0, kOperating = 1, kRedFlash = 2, kVictory = 3 };

// A tile's key is 10 * its smaller number of pips + its larger one. The model ids run in the order of the keys.
Table TileModels() {
  int id = 10022;
  Table models = {{kFaceDownTile, id}};
  for (int smaller = 0; smaller <= kMostPips; ++smaller) {
    for (int larger = smaller; larger <= kMostPips; ++larger) models.Set(10 * smaller + larger, ++id);
  }
  return models;
}

Table InBothLayouts(const char* effect) { return {{"big", effect}, {"small", Concat(effect, "-800")}}; }

// clang-format off
struct Tables {
  // The sheet `Table`. A match of several games is played at a table of another look.
  Table TableModel = {{"Look", 310}, {"MultiRoundLook", 456}, {"Scale", 200}, {"Height", 35}, {"RotateX", -60}};

  // By seat. The turn timer's settings stand here too: for how many seconds the countdown flashes red and a pass stays
  // shown, and the offset of the countdown's effect.
  Table Sofa =
      Table{{"Look", 311}, {"Scale", 200},
            {"FlashSec", 3}, {"PassSec", 3}, {"EffectOffsetX", 85}, {"EffectOffsetY", 70}} +
      Records(     { "h", "rotatex"},
              {{0, {-160,       -70}},
               {1, { -30,       -50}},
               {2, { 130,       -60}},
               {3, { -35,       -50}}});

  // By 10 * sex + seat, where 1 is a male model and 2 a female one.
  Table Player = Table{{"Scale", 200}} + Records(
            { "h", "rotatex"},
      {{10, {-200,       -70}},
       {11, {  10,       -60}},
       {12, { 135,       -50}},
       {13, {  10,       -60}},
       {20, {-200,       -33}},
       {21, { -21,       -47}},
       {22, { 105,       -60}},
       {23, { -21,       -55}}});

  Table Card = {{"Scale",         700},
                {"Width",          35},
                {"Height",         70},
                {"HandNum",        10},  // tiles side by side in the hand; more than that overlap
                {"Speed",         800},
                {"ACC",           0.8},
                {"MoveScale",      80},
                {"SelectPercent",  20},  // how much a selected tile grows
                {"TimerInterval",  10},  // milliseconds between two dealt tiles
                {"RotateHeight",   60},  // a tile's height once tilted like the table
                {"RotateZ",       -80}};

  // The tiles' scale while their count is below a limit. The last band has none.
  Table CardScale = Records(
           {"below", "scale"},
      {{1, {      2,     130}},
       {2, {      4,     120}},
       {3, {      6,     110}},
       {4, {      8,      80}},
       {5, {     12,      70}},
       {6, {   kNil,      60}}});

  Table CardPool = {{"OffsetX", 0}, {"OffsetY", 60}, {"IntevalX", 15}, {"IntevalY", 20}};

  Table CardSimpleObjID = TileModels();

  Table Effect = {{kGreenBar,         InBothLayouts("greenreadingbar")},
                  {kOperating,        InBothLayouts("operatinghints")},
                  {kRedFlash,         InBothLayouts("redflish")},
                  {kVictory,          InBothLayouts("victory")},
                  {"EffectCallLeft",  "dmncplifts"},
                  {"EffectCallRight", "dmncprights"}};

  // The table on the game map.
  Table NpcTableInfo = {
      {"TableScale", 100}, {"TableTipsOffsetX", 0}, {"TableTipsOffsetY", -50},
      {1002, Records(     {"x", "y", "h", "dir"},
                     {{1, { 70, -60, -20,     0}},
                      {2, {-70,  40, -20,     4}}})},
      {1004, Records(     {"x", "y", "h", "dir"},
                     {{1, { 70, -60, -20,     0}},
                      {2, { 70,  40, -20,     2}},
                      {3, {-70,  40, -20,     4}},
                      {4, {-70, -60, -20,     6}}})}};

  Table Result = {{"ResultTimeShow", 2}};

  Table Settlement = {{"SettlementTimeShow",       3000},  // milliseconds, after a game
                      {"SettlementMatchTimeShow", 10000},  // and after a match
                      {"SettlementCardWidth",        30},
                      {"SettlementCardHeight",       60},
                      {"SettlementCardScale",        75},
                      {"SettlementCardPosX",          4},  // from the top left corner of the record bar
                      {"SettlementCardPosY",          0}};

  // The social windows, relative to the main one.
  Table SocialPos = List({Point(160, 180), Point(400, 90), Point(800, 180)});

  Table Chat = {{"ChatShowLine", 3}};
};
// clang-format on

Cell TileScale(Cell bands, Cell tile_count) {
  if (!tile_count.IsNumber()) return kNil;
  const auto holds_it = [&](Cell band) { return band["below"].IsNil() || tile_count < band["below"]; };
  return FirstEntry(bands, holds_it)["scale"];
}

Cell EffectName(const Tables& t, EffectRow row, Cell is_big) { return t.Effect[row][is_big.IsSet() ? "big" : "small"]; }

// 0 stands in for a missing window only, not for an axis that the window lacks.
Cell SocialWindowPos(const Tables& t, Cell window, Cell axis) {
  const Cell position = t.SocialPos[window];
  return position.IsNil() ? 0 : position[axis];
}

// Keeps SocialPos and Chat.
void Unload(Tables& t) {
  Drop(t.Card, t.CardPool, t.CardScale, t.CardSimpleObjID, t.Effect, t.NpcTableInfo, t.Player, t.Result, t.Settlement,
       t.Sofa, t.TableModel);
}

}  // namespace

void Domino(Module& module) {
  module.Name("Domino");
  auto& t = module.Own<Tables>();
  module.Publish("GetCardACC", [&] { return t.Card["ACC"]; });
  module.Publish("GetCardBaseScale", [&] { return t.Card["Scale"]; });
  module.Publish("GetCardWidth", [&] { return t.Card["Width"]; });
  module.Publish("GetCardHeight", [&] { return t.Card["Height"]; });
  module.Publish("GetCardHandNum", [&] { return t.Card["HandNum"]; });
  module.Publish("GetCardSpeed", [&] { return t.Card["Speed"]; });
  module.Publish("GetCardMoveScale", [&] { return t.Card["MoveScale"]; });
  module.Publish("GetCardSelectPercent", [&] { return t.Card["SelectPercent"]; });
  module.Publish("GetCardTimerInterval", [&] { return t.Card["TimerInterval"]; });
  module.Publish("GetCardRotateHeight", [&] { return t.Card["RotateHeight"]; });
  module.Publish("GetCardRotateZ", [&] { return t.Card["RotateZ"]; });
  module.Publish("GetCardPoolIntevalX", [&] { return t.CardPool["IntevalX"]; });
  module.Publish("GetCardPoolIntevalY", [&] { return t.CardPool["IntevalY"]; });
  module.Publish("GetCardPoolOffsetX", [&] { return t.CardPool["OffsetX"]; });
  module.Publish("GetCardPoolOffsetY", [&] { return t.CardPool["OffsetY"]; });
  module.Publish("GetChatShowLine", [&] { return t.Chat["ChatShowLine"]; });
  module.Publish("GetEffectCallLeft", [&] { return t.Effect["EffectCallLeft"]; });
  module.Publish("GetEffectCallRight", [&] { return t.Effect["EffectCallRight"]; });
  module.Publish("GetNpcTableScale", [&] { return t.NpcTableInfo["TableScale"]; });
  module.Publish("GetNpcTableTipsOffsetX", [&] { return t.NpcTableInfo["TableTipsOffsetX"]; });
  module.Publish("GetNpcTableTipsOffsetY", [&] { return t.NpcTableInfo["TableTipsOffsetY"]; });
  module.Publish("GetPlayerScale", [&] { return t.Player["Scale"]; });
  module.Publish("GetResultShowTime", [&] { return t.Result["ResultTimeShow"]; });
  module.Publish("GetSettlementCardWidth", [&] { return t.Settlement["SettlementCardWidth"]; });
  module.Publish("GetSettlementCardHeight", [&] { return t.Settlement["SettlementCardHeight"]; });
  module.Publish("GetSettlementCardScale", [&] { return t.Settlement["SettlementCardScale"]; });
  module.Publish("GetSettlementCardPosX", [&] { return t.Settlement["SettlementCardPosX"]; });
  module.Publish("GetSettlementCardPosY", [&] { return t.Settlement["SettlementCardPosY"]; });
  module.Publish("GetSofaLook", [&] { return t.Sofa["Look"]; });
  module.Publish("GetSofaScale", [&] { return t.Sofa["Scale"]; });
  module.Publish("GetTableScale", [&] { return t.TableModel["Scale"]; });
  module.Publish("GetTableHeight", [&] { return t.TableModel["Height"]; });
  module.Publish("GetTableRotateX", [&] { return t.TableModel["RotateX"]; });
  module.Publish("GetTimeEffectOffsetX", [&] { return t.Sofa["EffectOffsetX"]; });
  module.Publish("GetTimeEffectOffsetY", [&] { return t.Sofa["EffectOffsetY"]; });
  module.Publish("GetTimeFlashSec", [&] { return t.Sofa["FlashSec"]; });
  module.Publish("GetTimePassSec", [&] { return t.Sofa["PassSec"]; });
  module.Publish("GetPlayerHeight", [&](Arg model) { return t.Player[model]["h"]; });
  module.Publish("GetPlayerRotateX", [&](Arg model) { return t.Player[model]["rotatex"]; });
  module.Publish("GetSofaHeight", [&](Arg seat) { return t.Sofa[seat]["h"]; });
  module.Publish("GetSofaRotateX", [&](Arg seat) { return t.Sofa[seat]["rotatex"]; });
  module.Publish("GetTableLook",
                 [&](Arg is_match) { return t.TableModel[is_match.IsSet() ? "MultiRoundLook" : "Look"]; });
  module.Publish("GetCardScale", [&](Arg tile_count) { return TileScale(t.CardScale, tile_count); });
  module.Publish("GetCardSimpleObjID", [&](Arg tile) { return t.CardSimpleObjID[tile]; });
  module.Publish("GetEffectGreenBar", [&](Arg is_big) { return EffectName(t, kGreenBar, is_big); });
  module.Publish("GetEffectOperating", [&](Arg is_big) { return EffectName(t, kOperating, is_big); });
  module.Publish("GetEffectRedflash", [&](Arg is_big) { return EffectName(t, kRedFlash, is_big); });
  module.Publish("GetEffectVictory", [&](Arg is_big) { return EffectName(t, kVictory, is_big); });
  module.Publish("GetSettlementShowTime", [&](Arg after_game) {
    return t.Settlement[after_game.IsSet() ? "SettlementTimeShow" : "SettlementMatchTimeShow"];
  });
  module.Publish("GetSocialPos", [&](Arg window, Arg axis) { return SocialWindowPos(t, window, axis); });
  module.Publish("GetNpcTableInfo", [&](Arg total_seats, Arg table_index, Arg seat, Arg field) {
    return MapTableSeat(t.NpcTableInfo, total_seats, table_index, seat)[field];
  });
  module.Publish("Unload", [&] { Unload(t); });
}

}  // namespace gamecfg::ini
