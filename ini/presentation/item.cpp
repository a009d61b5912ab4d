// The look in which a worn item is shown: by the wearer's battle power, and by body shape.

#include "ini/presentation/item.h"

#include "frame/module.h"

namespace gamecfg::ini {
namespace {

// The item level shown from each of three battle powers on.
Table Levels(int from_0, int from_230, int from_340) {
  return Records({"power", "level"}, {{1, {0, from_0}}, {2, {230, from_230}}, {3, {340, from_340}}});
}

// clang-format off
struct Tables {
  // By item sort, which is the item type without its last three digits. The levels of sort 130 do not rise in order.
  Table EquipBattle = UnderEach({101, 102, 131, 133, 134, 135, 136, 139}, Levels(0, 8, 23)) +
                      Table{{130, Levels( 0, 23,  8)},
                            {132, Levels( 0,  0,  0)},
                            {138, Levels(23, 23, 23)}};

  Table MoneyCheck;      // a check value by currency
  Table NewItem;         // true by item type, for a coat that changes the body shape
  Table NewLookProSort;  // true by profession class, for a class that takes the new body shapes
};
// clang-format on

Cell EquipShownAt(const Tables& t, Cell item_type, Cell battle_power) {
  const Cell sort = FloorDivide(item_type, 1000);
  const Cell rows = t.EquipBattle[sort];
  if (rows.IsNil() || !battle_power.IsNumber()) return item_type;
  Cell level = 0;
  for (int row = 1; rows[row]["power"] <= battle_power; ++row) level = rows[row]["level"];
  return sort * 1000 + level * 10;
}

}  // namespace

Cell RoleShowLook(Cell marked_classes, Cell marked_coats, Cell coat, Cell look, Cell profession) {
  if (marked_classes[FloorDivide(profession, 1000)] != true) return look;
  const bool is_new_coat = marked_coats[coat] == true || coat == 0 || FloorDivide(coat, 1000) == 130 ||
                           FloorDivide(coat, 10000).IsOneOf({18, 19});
  return is_new_coat && look.IsOneOf({5, 6}) ? look + 2 : look;
}

void Item(Module& module) {
  module.Name("Item");
  auto& t = module.Own<Tables>();
  module.Publish("GetEquipShowByBattle",
                 [&](Arg item_type, Arg battle_power) { return EquipShownAt(t, item_type, battle_power); });
  module.Publish("GetRoleShowLook", [&](Arg coat, Arg look, Arg profession) {
    return RoleShowLook(t.NewLookProSort, t.NewItem, coat, look, profession);
  });
  module.Publish("GetMoneyCheck", [&](Arg money_type, Arg fallback) { return t.MoneyCheck[money_type].Or(fallback); });
  // Withdraws only its own global name, and keeps all four tables.
  module.Publish("Unload", [&] { module.Withdraw({"Item_Unload"}); });
  module.PublishGlobalOnly("GetInterval", [] { return 500; });
}

}  // namespace gamecfg::ini
