// Never built: scripts/check-embedding has Clang confirm that it warns on these lines, and on no others.

#include <gamecfg/config.h>

void Wrong(gamecfg::Config& config) {
  auto text = config.Call("Name").AsText();       // expected-warning {{will be destroyed}}
  auto fields = config.Call("Name").Fields();     // expected-warning {{will be destroyed}}
  gamecfg::ValueView view = std::string("x");     // expected-warning 1-2 {{will be destroyed}}: Clang 14 says it twice.
  gamecfg::ValueView kept = config.Call("Name");  // expected-warning {{will be destroyed}}
}

void Right(gamecfg::Config& config) {
  const gamecfg::Value kept = config.Call("Name", std::string("x"));
  auto text = kept.AsText();
  const gamecfg::ValueView view = kept;
  config.Call("Name", view, config.Call("Name"));
  std::string copy(config.Call("Name").AsText().value_or(""));
}
