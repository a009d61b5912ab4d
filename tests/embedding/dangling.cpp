// Never built: scripts/check-embedding has Clang confirm that it warns on these lines, and on no others.

#include <gamecfg/config.h>

void Wrong(gamecfg::Config& config) {
  auto text = config.Call("Name").AsText();    // expected-warning {{will be destroyed}}
  auto fields = config.Call("Name").Fields();  // expected-warning {{will be destroyed}}
  gamecfg::ValueView view = std::string("x");  // expected-warning {{will be destroyed}}
}

void Right(gamecfg::Config& config) {
  const gamecfg::Value kept = config.Call("Name", std::string("x"));
  auto text = kept.AsText();
  std::string copy(config.Call("Name").AsText().value_or(""));
}
