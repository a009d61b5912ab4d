// The flag war's two searches. Each takes its table, since the shipped ones do not reach every branch.
#pragma once

#include "frame/cell.h"

namespace gamecfg::ini {

// The highest of `stages` whose score and rating ranges hold both values. Nil if there is none, or if the search down
// from `Count` first meets a stage that lacks a bound.
Cell AchievementStage(Cell stages, Cell score, Cell rating);

// The first of the notices 2 to 4 whose `Magic` list holds the skill, else nil.
Cell NoticeOfSkill(Cell notices, Cell skill_id);

}  // namespace gamecfg::ini
