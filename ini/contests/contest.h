// What the PK contests have in common: the three kinds of server, the bands that participants are grouped in, and the
// records of a prize and of a sign-up place.
#pragma once

#include "frame/module.h"
#include "ini/server_type.h"

namespace gamecfg::ini {

// The one of three variants that the current login reads. Ask at every lookup: the login can change between two.
inline Cell ForServerKind(const Module& module, Cell on_old, Cell on_new, Cell on_passion) {
  if (IsPassionServer(module)) return on_passion;
  return IsNewServer(module) ? on_new : on_old;
}

// The current login's key in a table made by ByServerKind.
inline Cell ServerKind(const Module& module) { return ForServerKind(module, "Old", "New", "Fight"); }

inline Table ByServerKind(const Table& on_old, const Table& on_new, const Table& on_passion) {
  return {{"Old", on_old}, {"New", on_new}, {"Fight", on_passion}};
}

// Every number has one of the bands 1 to kBandCount; anything else has none.
inline constexpr int kBandCount = 4;

inline Cell LevelBand(Cell level) {
  if (level < 100) return 1;
  if (level < 120) return 2;
  if (level < 130) return 3;
  return level.IsNumber() ? 4 : kNil;
}

inline Cell BattlePowerBand(Cell battle_power) {
  if (battle_power <= 300) return 1;
  if (battle_power <= 375) return 2;
  if (battle_power <= 450) return 3;
  return battle_power.IsNumber() ? 4 : kNil;
}

// One item of a prize: its type, how many of it, and its gift flag.
using PrizeItem = PlainRow<3>;

// The items under the numbers from `first`, and how many they are under `count_field`.
inline Table PrizeList(const char* count_field, int first, std::initializer_list<PrizeItem> items) {
  return CountedRecords(count_field, {"IdItem", "Num", "Monopoly"}, first, items);
}

// Where path-finding takes a player to sign up: a map, a cell on it and the NPC to talk to.
inline Table SignUpTarget(int map_id, int x, int y, int npc_id, Cell radius = kNil) {
  return {{"mapid", map_id}, {"x", x}, {"y", y}, {"npcid", npc_id}, {"Radius", radius}};
}

}  // namespace gamecfg::ini
