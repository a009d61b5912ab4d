/*
 * Translates between values and the console's notation. Print picks a form by the kind of value
 * and calls itself for the keys and values of a record. Reader works the other way: it holds the
 * unread rest of one line, and a step that succeeds cuts what it took off the front. TakeValue
 * tries a quoted text first, then the fixed words, then a number. A step that fails returns none
 * and leaves its reason in expected_.
 */
#include "console/notation.h"

#include <algorithm>
#include <array>
#include <charconv>
#include <cmath>
#include <cstdlib>
#include <limits>
#include <tuple>
#include <vector>

namespace gamecfg::console {
namespace {

constexpr std::string_view kDigits = "0123456789";
constexpr std::string_view kAValue = "a value: nil, true, false, a number or a text in double quotes";

std::string PrintFraction(double fraction) {
  if (std::isnan(fraction)) return "nan";
  if (std::isinf(fraction)) return fraction < 0 ? "-inf" : "inf";
  // The shortest form of a double that reads back exactly takes at most 24 characters, as
  // -2.2250738585072014e-308 does.
  std::array<char, 32> buffer{};
  const std::string text(buffer.data(), std::to_chars(buffer.data(), buffer.data() + buffer.size(), fraction).ptr);
  // 1e+08 is shorter as 1e8, and 1 has to be told from the integer.
  if (const auto e = text.find('e'); e != std::string::npos) {
    // stoi drops the plus sign and leading zeros: 1.5e-07 becomes 1.5e-7.
    return text.substr(0, e + 1) + std::to_string(std::stoi(text.substr(e + 1)));
  }
  return text.find('.') == std::string::npos ? text + ".0" : text;
}

std::string PrintText(std::string_view text) {
  constexpr std::string_view kHex = "0123456789ABCDEF";
  std::string quoted = "\"";
  for (const char c : text) {
    // Unsigned, because a negative char would give a bad index into kHex. The two UTF-8 bytes C3
    // A9 come out as \xC3\xA9.
    const auto byte = static_cast<unsigned char>(c);
    if (c == '"' || c == '\\') {
      quoted += {'\\', c};
    } else if (c == '\n') {
      quoted += "\\n";
    } else if (byte < ' ' || byte > '~') {
      quoted += {'\\', 'x', kHex[byte / 16], kHex[byte % 16]};
    } else {
      quoted += c;
    }
  }
  return quoted + '"';
}

std::string PrintRecord(ValueView record) {
  std::vector<ValueView::Field> fields(record.Fields().begin(), record.Fields().end());
  // Sorted by kind, then number, then text, so that integer key 2 comes before 10 and the output
  // does not follow the order in which the record holds them.
  const auto order = [](const Value& key) { return std::tuple(key.kind(), key.AsInteger(), key.AsText()); };
  std::sort(fields.begin(), fields.end(), [&](const auto& a, const auto& b) { return order(a.key) < order(b.key); });
  std::string text;
  for (const auto& [key, value] : fields) text += (text.empty() ? "" : ", ") + Print(key) + ": " + Print(value);
  return '{' + text + '}';
}

// The number that all of `digits` spell, if it fits.
template <typename Integer>
std::optional<Integer> ReadInteger(std::string_view digits, int base) {
  Integer integer = 0;
  const char* const end = digits.data() + digits.size();
  const auto [stop, error] = std::from_chars(digits.data(), end, integer, base);
  // Both tests are needed: "12x" parses without an error but stops early, and an empty text is an
  // error.
  return error == std::errc() && stop == end ? std::optional(integer) : std::nullopt;
}

}  // namespace

std::string Print(ValueView value) {
  if (const auto boolean = value.AsBoolean()) return *boolean ? "true" : "false";
  if (const auto text = value.AsText()) return PrintText(*text);
  // Asks for the kind, because AsInteger also answers for whole fractions, and 1.0 would print as
  // 1.
  if (value.kind() == Kind::kInteger) return std::to_string(value.AsInteger().value_or(0));
  if (const auto fraction = value.AsFraction()) return PrintFraction(*fraction);
  return value.IsNil() ? "nil" : PrintRecord(value);
}

bool Reader::AtEnd() {
  SkipBlanks();
  return rest_.empty() || rest_.front() == '#';
}

bool Reader::Take(char symbol) {
  SkipBlanks();
  if (!rest_.starts_with(symbol)) return false;
  rest_.remove_prefix(1);
  return true;
}

std::string_view Reader::TakeWord(std::string_view also) {
  SkipBlanks();
  const auto belongs = [&](char c) {
    return (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z') || (c >= '0' && c <= '9') || c == '_' ||
           also.find(c) != std::string_view::npos;
  };
  const std::string_view word(rest_.begin(), std::find_if_not(rest_.begin(), rest_.end(), belongs));
  rest_.remove_prefix(word.size());
  return word;
}

std::optional<Value> Reader::TakeValue() {
  if (Take('"')) return TakeRestOfText();
  const std::string_view word = TakeWord("+-.");
  if (word == "nil") return Value();
  if (word == "true" || word == "false") return Value(word == "true");
  if (word == "nan") return Value(std::numeric_limits<double>::quiet_NaN());
  if (word == "inf") return Value(std::numeric_limits<double>::infinity());
  if (word == "-inf") return Value(-std::numeric_limits<double>::infinity());
  return ReadNumber(word);
}

// Later calls change nothing, so a caller may add a general reason after a failed step without
// hiding the exact one.
std::nullopt_t Reader::Expected(std::string_view what) {
  if (expected_.empty()) expected_ = what;
  return std::nullopt;
}

// With nothing but blanks left, the search gives npos, and min cuts that down to the whole rest.
void Reader::SkipBlanks() { rest_.remove_prefix(std::min(rest_.find_first_not_of(" \t\r"), rest_.size())); }

std::optional<Value> Reader::TakeRestOfText() {
  std::string text;
  while (!rest_.starts_with('"')) {
    if (rest_.empty()) return Expected("a closing double quote");
    std::size_t used = 2;
    if (rest_.front() != '\\') {
      text += rest_.front();
      used = 1;
    } else if (rest_.starts_with("\\n")) {
      text += '\n';
    } else if (rest_.starts_with("\\\"") || rest_.starts_with("\\\\")) {
      text += rest_[1];
    } else {
      // The size is checked first: the escape takes four characters, and remove_prefix must not go
      // past the end. \x41 gives A.
      const bool is_byte = rest_.starts_with("\\x") && rest_.size() >= 4;
      const auto byte = is_byte ? ReadInteger<unsigned>(rest_.substr(2, 2), 16) : std::nullopt;
      if (!byte) return Expected(R"(one of the escapes \", \\, \n and \xHH)");
      text += static_cast<char>(*byte);
      used = 4;
    }
    rest_.remove_prefix(used);
  }
  rest_.remove_prefix(1);
  return Value(text);
}

std::optional<Value> Reader::ReadNumber(std::string_view word) {
  const std::string sign = word.starts_with('-') ? "-" : "";
  const std::string_view digits = word.substr(sign.size());
  if (digits.find_first_of(kDigits) != 0) return Expected(kAValue);

  const bool is_hex = digits.starts_with("0x") || digits.starts_with("0X");
  if (is_hex || digits.find_first_not_of(kDigits) == std::string_view::npos) {
    // The sign goes back on before parsing, since -9223372036854775808 fits but its digits alone
    // do not. -0x10 is read as -10 in base 16, which is -16.
    const auto integer = ReadInteger<std::int64_t>(sign + std::string(digits.substr(is_hex ? 2 : 0)), is_hex ? 16 : 10);
    // The search for a second sign refuses 0x-5, which from_chars would take as -5.
    if (!integer || digits.find('-') != std::string_view::npos) return Expected("an integer that fits 64 bits");
    return Value(*integer);
  }

  // The console never leaves the "C" locale, so the decimal point is ".".
  const std::string text(word);
  char* stop = nullptr;
  const double fraction = std::strtod(text.c_str(), &stop);
  // 1.2.3 leaves a rest, and 1e999 overflows to infinity, which has its own word, inf.
  if (*stop != '\0' || std::isinf(fraction)) return Expected("a fraction such as 0.4 or 1e308");
  return Value(fraction);
}

}  // namespace gamecfg::console
