// The word by which the client's effect configuration names the looks of profession class 1. The advancement effects
// and the hundred-weapons looks both begin with it.
#pragma once

namespace gamecfg::ini {

// Starter data: a deployment puts in the word that its own effect files use.
inline constexpr const char* kClassOneEffectWord = "champion";

}  // namespace gamecfg::ini
