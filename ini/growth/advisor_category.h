// The numbers by which the client and the growth advisor name the ways in which a character grows.
#pragma once

namespace gamecfg::ini {

enum AdvisorCategory {
  LEV = 0,        // equipment level
  QUALITY = 1,    // equipment quality
  GEM = 2,        // gems
  APPEND = 3,     // appended plus levels
  REDUCE = 4,     // blessing
  ENCHANT = 5,    // enchantment
  SOUL = 6,       // soul
  QUENCH = 7,     // quenching
  REFINE = 8,     // refinement
  VIALITY = 9,    // chi training
  KONGFU = 10,    // self-made kung fu
  OFFICIAL = 11,  // nobility rank
  ATTRI = 12,     // attribute points
  SUB_PRO = 13,   // sub-professions
  METE = 14,      // rebirth
  NEIGONG = 15,   // inner power
  QL = 16,        // dragon souls, the Anima spirits
};

}  // namespace gamecfg::ini
