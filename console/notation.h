// How the console writes values down and reads them back.
#pragma once

#include <optional>
#include <string>
#include <string_view>

#include "gamecfg/value.h"

namespace gamecfg::console {

// Always one line of printable ASCII. Everything but a record reads back as the same value.
std::string Print(ValueView value);

// Takes one command line apart from left to right, skipping blanks. The first step that does not find what it wants
// records what that was.
class Reader {
 public:
  explicit Reader(std::string_view line) : rest_(line) {}

  // Whether nothing is left but a comment.
  bool AtEnd();

  // Moves past `symbol` if it comes next.
  bool Take(char symbol);

  // The letters, digits, "_" and characters of `also` that come next; may be empty.
  std::string_view TakeWord(std::string_view also = {});

  std::optional<Value> TakeValue();

  // Records the first failure. The answer suits any function that returns an optional.
  std::nullopt_t Expected(std::string_view what);
  const std::string& expected() const { return expected_; }

 private:
  void SkipBlanks();
  std::optional<Value> TakeRestOfText();
  std::optional<Value> ReadNumber(std::string_view word);

  std::string_view rest_;
  std::string expected_;
};

}  // namespace gamecfg::console
