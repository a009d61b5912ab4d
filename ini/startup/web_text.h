// The texts that go to outside services: check-code sources, addresses, JSON and two-stage templates.
//
// Invariant: players choose some of the values, so no byte of a value is ever read as markup or as a placeholder. As
// with Concat, a value is a text or a number, and anything else gives none, which runs through the text around it.
#pragma once

#include <cstdint>
#include <initializer_list>
#include <optional>
#include <span>
#include <string>
#include <string_view>

#include "frame/text.h"

namespace gamecfg::ini {

// The number by which the sites know this game.
inline constexpr int kSiteGameType = 104;

// Where the client puts its signing key. A player's text may hold these two characters too, but only numbers ever
// follow the slot, so it is the last "%s" of a source that has one.
inline constexpr const char* kKeySlot = "%s";

// A field that the sites read as an integer: a whole number, or a text of one ("0012" is 12).
inline Cell IntegerField(Cell value) { return ToNumber(value).AsInteger(); }

// What the client signs: the fields without a separator. The sites compute the same, so texts stay byte for byte.
inline std::optional<std::string> CheckCodeSource(std::initializer_list<ValueView> fields) { return ConcatAll(fields); }

// Keeps ASCII letters, digits, "." and "-", writes a blank as "+" and every other byte, "_" too, as "%XX".
std::optional<std::string> urlencode(Cell value);

// What stands between the quotes of a JSON string. Bytes above 127 pass unchanged, whatever their code page.
std::optional<std::string> JsonEscape(Cell value);

// A JSON object that opens with `first_members`, as they are written, and goes on with one string member for each of
// `names`, whose value is `placeholder`.
std::string JsonTemplate(std::string_view first_members, std::initializer_list<const char*> names,
                         std::string_view placeholder);

// The first stage of a template. Each of the `placeholders` takes the next value, nil once they run out, as `write`
// spells it; "%%" becomes "%", and everything else is copied. None if `form` is no text or `write` gives none.
std::optional<std::string> FillTemplate(Cell form, std::initializer_list<std::string_view> placeholders,
                                        std::span<const ValueView> values, std::optional<std::string> (*write)(Cell));

}  // namespace gamecfg::ini
