// What the two server-key modules share: the form in which the build compiles an edition's rows, and the operations.
//
// Invariant: an edition is constant data in the program, so loading it builds nothing and its texts are never copied.
#pragma once

#include <cstdint>
#include <span>
#include <string_view>

namespace gamecfg {

class Module;

namespace ini {

// Written by cmake/server_keys.py, which also holds the list of key families.
struct ServerKeyEdition {
  std::span<const std::string_view> StrKey;  // the prefix of each family
  std::string_view ItemTypeKey;              // the prefix of the item names

  // A hash index with linear probing. A key's prefix tells its family, so this one index serves them all. A slot holds
  // a row's offset in `rows`, or 0 while it is free; half or more are free, and their number is a power of two.
  std::span<const std::uint32_t> slots;

  // From offset 1 on, row after row: the key's size and the text's size, each in four bytes with the lowest first, then
  // the key, then the text.
  const char* rows;
};

extern const ServerKeyEdition kServerKeysEn;
extern const ServerKeyEdition kServerKeysAr;

void PublishServerKeys(Module& module, const ServerKeyEdition& edition);

}  // namespace ini
}  // namespace gamecfg
