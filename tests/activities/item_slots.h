// The form that the rewards of goals and of levels share.
#pragma once

#include <string>

#include "frame/cell.h"
#include "tests/support.h"

namespace gamecfg::test {

inline constexpr int kServerTypes = 64;  // every combination of flags lies below
inline constexpr int kFirstItemType = 10'000;
inline constexpr int kLastItemType = 9'999'999;

// The field names of a slot, without its number.
struct SlotNames {
  const char* item;
  const char* count;
  const char* gift;
};

// Slots are filled from `first` without gaps, and none beyond `last`. `read` answers a field by its name: nil or 0 for
// one that is missing.
template <typename Read>
void ExpectItemSlots(const SlotNames& names, int first, int last, Read read) {
  const auto field = [&](const char* name, int slot) {
    return read(name + std::to_string(slot)).AsInteger().value_or(0);
  };
  int slot = first;
  for (; slot <= last && field(names.item, slot) != 0; ++slot) {
    EXPECT_TRUE(Cell(field(names.item, slot)).IsBetween(kFirstItemType, kLastItemType)) << "slot " << slot;
    EXPECT_GT(field(names.count, slot), 0) << "slot " << slot;
    EXPECT_TRUE(Cell(field(names.gift, slot)).IsBetween(0, 1)) << "slot " << slot;
  }
  EXPECT_GT(slot, first) << "no item";
  for (; slot <= last + 1; ++slot) EXPECT_EQ(field(names.item, slot), 0) << "slot " << slot;
}

}  // namespace gamecfg::test
