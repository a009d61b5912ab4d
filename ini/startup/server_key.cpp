// The game server names NPCs, maps, items and the like by keys such as "STR_MAP_ID_1000". These operations tell such a
// key from other text and turn it into the display text of one edition.

#include "ini/startup/server_key.h"

#include <algorithm>

#include "frame/module.h"
#include "gamecfg/host.h"

namespace gamecfg::ini {
namespace {

// Numbers in the rows have their lowest byte first, on every machine.
inline std::uint32_t FourBytes(const char* bytes) {
  const auto byte = [&](int place) { return std::uint32_t{static_cast<unsigned char>(bytes[place])} << 8 * place; };
  return byte(0) | byte(1) | byte(2) | byte(3);
}

inline std::uint64_t EightBytes(const char* bytes) {
  return FourBytes(bytes) | std::uint64_t{FourBytes(bytes + 4)} << 32;
}

// The same as hash_of in cmake/server_keys.py. It takes eight bytes at a time, the last eight overlapping those before.
std::uint32_t HashOf(std::string_view key) {
  if (key.size() < 8) return 0;
  std::uint64_t hash = key.size();
  for (std::size_t at = 0; at < key.size(); at += 8) {
    hash = (hash ^ EightBytes(key.data() + std::min(at, key.size() - 8))) * 0x9E3779B97F4A7C15;
    hash ^= hash >> 32;
  }
  return static_cast<std::uint32_t>(hash * 0x9E3779B97F4A7C15 >> 32);
}

Cell StoredText(const ServerKeyEdition& edition, Cell key) {
  const std::string_view wanted = key.AsText().value_or("");
  for (std::size_t place = HashOf(wanted);; ++place) {
    const std::uint32_t offset = edition.slots[place & (edition.slots.size() - 1)];
    if (offset == 0) return kNil;
    const char* row = edition.rows + offset;
    const std::string_view stored(row + 8, FourBytes(row));
    if (stored == wanted) return Cell::StaticText({stored.data() + stored.size(), FourBytes(row + 4)});
  }
}

// A prefix counts wherever it stands in the key.
bool Holds(Cell key, std::string_view prefix) {
  return key.AsText().value_or("").find(prefix) != std::string_view::npos;
}

bool IsServerKey(const ServerKeyEdition& edition, Cell key) {
  return std::any_of(edition.StrKey.begin(), edition.StrKey.end(), [&](auto prefix) { return Holds(key, prefix); });
}

// The digits stay a text. The cut counts from the start of the key, also when the prefix stands further in.
Cell ItemTypeOf(const ServerKeyEdition& edition, Cell key) {
  return Holds(key, edition.ItemTypeKey) ? key.AsText()->substr(edition.ItemTypeKey.size()) : kNil;
}

}  // namespace

void PublishServerKeys(Module& module, const ServerKeyEdition& edition) {
  module.Name("ServerKey");
  module.Publish("GetKeyType", [&](Arg key) { return IsServerKey(edition, key) ? 1 : 0; });
  module.Publish("GetStrValue", [&](Arg key) { return StoredText(edition, key).Or(key); });
  module.Publish("GetItemTypeValue", [&](Arg key) { return ItemTypeOf(edition, key).Or(0); });
  module.Publish("GetTypeStr", [&] { return module.host().KEY_TYPE_STR(); });
  module.Publish("GetTypeItem", [&] { return module.host().KEY_TYPE_ITEM(); });
  // Nothing stands behind it, so the edition's rows stay.
  module.PublishWithNothingBehind("Unload");
}

}  // namespace gamecfg::ini
