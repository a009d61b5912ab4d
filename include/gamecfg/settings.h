// What differs from one deployment of the game to the next.
#pragma once

#include <array>
#include <string>

namespace gamecfg {

// A Config takes a copy when it is made. The defaults are placeholders that reach no real service. A host is a bare
// name: the module adds the scheme, the port and the path.
struct Settings {
  std::string customer_service_host = "support.example.com";
  std::string guest_service_host = "guest.example.com";
  std::string guest_service_test_host = "guest-test.example.com";
  std::string mini_game_host = "minigame.example.com";
  std::string event_report_host = "events.example.com";
  std::string app_store_host = "store.example.com";

  // The whole address of the web page that the settings screen opens.
  std::string settings_page_address = "https://www.example.com/";

  // The one server on the allow list, and the one server that is played with the joystick.
  std::string listed_server = "ListedServer";
  std::string joystick_server = "JoystickServer";

  // The servers of the Texas hold'em halls, in the order of the hall ids.
  std::array<std::string, 8> texas_hall_servers = {"TexasHall1", "TexasHall2", "TexasHall3", "TexasHall4",
                                                   "TexasHall5", "TexasHall6", "TexasHall7", "TexasHall8"};
};

}  // namespace gamecfg
