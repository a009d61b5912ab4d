// How the server-opening goals and the change goals spell their rewards.
#pragma once

#include <initializer_list>

#include "frame/table.h"

namespace gamecfg::ini {

// The items in the slots from 0: item type, count and gift flag.
inline Table GoalRewards(std::initializer_list<PlainRow<3>> slots) {
  return NumberedFields({"Item", "ItemNum", "ItemMonopoly"}, 0, slots);
}

}  // namespace gamecfg::ini
