// The stand-in for the game client: runs commands against one Config, a line at a time.
//
// Invariant: a command prints exactly one line, its answer or else its error, and a line with an error changes nothing.
#pragma once

#include <iosfwd>

namespace gamecfg::console {

enum class Display {
  kAnswers,   // the answers alone
  kCommands,  // each command above its answer
  kPrompt,    // a prompt before each command, for a terminal
};

// Plays `script` to its end. True if every line could be read and run.
bool Play(std::istream& script, Display display, std::ostream& answers, std::ostream& errors);

}  // namespace gamecfg::console
