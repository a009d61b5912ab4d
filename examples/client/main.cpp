/*
 * Loads one module, calls two of its operations by global name and prints both answers, or ? and 0
 * without them.
 */
#include <gamecfg/config.h>

#include <iostream>

int main() {
  gamecfg::Config config;
  if (!config.Load("ini/blackjack")) return 1;

  gamecfg::Value card = config.Call("BlackJack_GetCardAni", 0, 1);
  gamecfg::Value y = config.Call("BlackJack_GetCardPos", 100, "y");
  std::cout << card.AsText().value_or("?") << " at y " << y.AsInteger().value_or(0) << '\n';  // Hearts_A at y 415
}
