// The profession classes, and how a class and a level make a profession id.
#pragma once

#include <cstddef>
#include <initializer_list>

namespace gamecfg::ini {

struct ProfessionClass {
  int sort;                  // the class code, ProSort
  const char* abbreviation;  // as resource names spell the class
};

inline constexpr ProfessionClass kProfessionClasses[] = {{1, "ys"},   {2, "zs"},   {4, "gs"},  {5, "rz"},
                                                         {6, "ws"},   {7, "hd"},   {8, "jqs"}, {9, "ds"},
                                                         {13, "sds"}, {14, "hds"}, {16, "tsm"}};

// A class has five professions before advancement, at the levels 0 to 4, and then five tiers of nine stages.
inline constexpr int kFirstAdvancedProLev = 5;
inline constexpr int kLastProLev = 49;
inline constexpr int kStagesPerTier = 9;

inline constexpr int kProSortStep = 1000;
constexpr int ProfessionId(int sort, int level) { return sort * kProSortStep + level; }

// How many professions a sheet covers whose rows each hold a `first_level` and a `last_level`.
template <typename Row>
constexpr std::size_t ProfessionCount(std::initializer_list<Row> rows) {
  std::size_t count = 0;
  for (const Row& row : rows) {
    for (int level = row.first_level; level <= row.last_level; ++level) ++count;
  }
  return count;
}

}  // namespace gamecfg::ini
