/*
 * Spells values one byte at a time and fills templates in a single pass. An encoder hands
 * SpellBytes its rule for one byte, and SpellBytes passes on the none that Concat gives.
 * FillTemplate scans just the form, so what `write` has put in is not searched for placeholders
 * again.
 */
#include "ini/startup/web_text.h"

#include <algorithm>

namespace gamecfg::ini {
namespace {

std::string Hex(char byte) {
  constexpr std::string_view kDigits = "0123456789ABCDEF";
  // A plain char may be negative and would index before the digits. Byte 0xD0 is 208 here, so 13
  // and 0, which give "D0".
  const auto code = static_cast<unsigned char>(byte);
  return {kDigits[code / 16], kDigits[code % 16]};
}

std::string InUrl(char byte) {
  const bool is_letter = (byte >= 'a' && byte <= 'z') || (byte >= 'A' && byte <= 'Z');
  if (is_letter || (byte >= '0' && byte <= '9') || byte == '.' || byte == '-') return {byte};
  return byte == ' ' ? "+" : '%' + Hex(byte);
}

std::string InJson(char byte) {
  constexpr std::string_view kEscaped = "\"\\\b\f\n\r\t";
  constexpr std::string_view kLetters = "\"\\bfnrt";
  if (const auto place = kEscaped.find(byte); place != std::string_view::npos) return {'\\', kLetters[place]};
  // Without the cast, bytes above 127 would count as control characters where char is signed.
  if (static_cast<unsigned char>(byte) < 0x20) return "\\u00" + Hex(byte);
  return {byte};
}

std::optional<std::string> SpellBytes(Cell value, std::string (*spell)(char)) {
  const auto text = Concat(value);
  if (!text) return std::nullopt;
  std::string spelled;
  for (const char byte : *text) spelled += spell(byte);
  return spelled;
}

}  // namespace

std::optional<std::string> urlencode(Cell value) { return SpellBytes(value, InUrl); }

std::optional<std::string> JsonEscape(Cell value) { return SpellBytes(value, InJson); }

std::string JsonTemplate(std::string_view first_members, std::initializer_list<const char*> names,
                         std::string_view placeholder) {
  std::string object = "{";
  object += first_members;
  // Each name brings its own comma, so `first_members` must not be empty when names follow.
  for (const char* name : names) object.append(",\"").append(name).append("\":\"").append(placeholder).append("\"");
  return object + '}';
}

std::optional<std::string> FillTemplate(Cell form, std::initializer_list<std::string_view> placeholders,
                                        std::span<const ValueView> values, std::optional<std::string> (*write)(Cell)) {
  const auto text = form.AsText();
  if (!text) return std::nullopt;
  std::string filled;
  std::size_t next = 0;
  for (std::string_view rest = *text; !rest.empty();) {
    const auto comes_next = [&](std::string_view placeholder) { return rest.starts_with(placeholder); };
    // The first match in list order wins, so a placeholder that begins another has to stand after
    // it.
    const auto found = std::find_if(placeholders.begin(), placeholders.end(), comes_next);
    if (found != placeholders.end()) {
      const auto value = write(next < values.size() ? Cell(values[next++]) : kNil);
      if (!value) return std::nullopt;
      filled += *value;
      rest.remove_prefix(found->size());
    } else {
      filled += rest.front();
      // One "%" is already written, so a pair loses both here: "%%s" leaves "%s" for the next
      // stage.
      rest.remove_prefix(rest.starts_with("%%") ? 2 : 1);
    }
  }
  return filled;
}

}  // namespace gamecfg::ini
