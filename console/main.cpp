/*
 * Turns the command line into a script, a display and an exit status. A file is played with its
 * commands shown; standard input gets a prompt on a terminal and bare answers otherwise. The
 * status is 0 after --help or when the lines ran and both reading and writing worked, 1 when
 * something of that failed, and 2 for wrong usage.
 */
#include <unistd.h>

#include <cfenv>
#include <cstdio>
#include <fstream>
#include <iostream>
#include <string_view>

#include "console/console.h"

namespace {

using gamecfg::console::Display;

constexpr std::string_view kHelp = R"(Usage: gamecfg FILE    play a script, showing each command above its answer
       gamecfg [-]     read commands from standard input and print one line for each

Commands:
  load ini/dice                    load a module; answers the name of its ModuleTable, or nil
  load all                         load every module, with the English server-key edition
  BlackJack_GetCardPos(100, "y")   call an operation by its global name
  Spirit.Unload()                  call one through the ModuleTable that the last load handed back
  names                            list the global names that have an operation
  set KEY_TYPE_STR 1               provide a key type (also KEY_TYPE_ITEM)
  set clock 20210304050607         fix the local time

Values: nil, true, false, -360, 0xFF00FF00, 0.4, 1e308, nan, inf, -inf, and "texts" with \" \\ \n \xHH.
Blank lines and # comments are skipped. A bad line is reported on standard error, and the exit status is then 1.
)";

int Play(std::istream& script, std::string_view name, Display display) {
  const bool all_ran = gamecfg::console::Play(script, display, std::cout, std::cerr);
  // std::cin reads through stdin, and takes its failure for the end.
  const bool all_read = script.eof() && !script.bad() && !std::ferror(stdin);
  // A file that could not be opened fails its first read without reaching eof, so it is reported
  // here too.
  if (!all_read) std::cerr << "gamecfg: cannot read " << name << '\n';
  // Failed writes leave their mark on the stream, so one test after the script is enough.
  if (!std::cout) std::cerr << "gamecfg: cannot write to standard output\n";
  return all_ran && all_read && std::cout ? 0 : 1;
}

}  // namespace

int main(int argc, char* argv[]) {
  std::fesetenv(FE_DFL_ENV);  // Linked with fast math, the console would print the tiniest fractions as 0.0.
  // No argument means the same as "-": standard input.
  const std::string_view argument = argc > 1 ? argv[1] : "-";
  if (argc == 2 && argument == "--help") {
    std::cout << kHelp;
    return 0;
  }
  // A lone "-" is no option, and --help followed by more arguments lands here as wrong usage.
  if (argc > 2 || (argument.starts_with('-') && argument != "-")) {
    std::cerr << kHelp;
    return 2;
  }
  if (argument == "-") {
    return Play(std::cin, "standard input", isatty(STDIN_FILENO) ? Display::kPrompt : Display::kAnswers);
  }
  std::ifstream file(argv[1], std::ios::binary);
  return Play(file, argument, Display::kCommands);
}
