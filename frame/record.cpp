/*
 * Finds, adds and replaces fields in a hash table made of one block. SearchOf picks a pair of
 * functions by the shape of the key, and both walk from the hashed slot to a match or a free slot.
 * A used slot holds the byte distance to its field. Fields are appended and never removed one by
 * one, so a walk may stop at the first free slot. Set copies a shared or full record before
 * changing it.
 */
#include "frame/record.h"

#include <cstring>
#include <memory>
#include <new>

namespace gamecfg {
namespace {

// Every bit of `word` reaches the upper bits of the result.
std::uint64_t Mix(std::uint64_t word) { return word * 0x9E3779B97F4A7C15; }

}  // namespace

// Tables are keyed by integers and by names. A whole-valued fraction hashes as its integer; the rare key that is none
// of these is searched for from the first slot on.
struct Record::OtherKey {
  static std::uint64_t Hash(ValueView key) { return Mix(static_cast<std::uint64_t>(key.AsInteger().value_or(0))); }
  static bool Matches(const Value& stored, ValueView key) { return stored == key; }
};

struct Record::IntegerKey {
  static std::uint64_t Hash(ValueView key) { return Mix(static_cast<std::uint64_t>(key.body_.integer)); }
  static bool Matches(const Value& stored, ValueView key) {
    return stored.head_ == key.head_ && stored.body_.integer == key.body_.integer;
  }
};

// A text that `kWords` Words from its start and as many from its end cover whole; they may overlap.
template <typename Word, std::size_t kWords>
struct Record::TextKey {
  // The first `kWords` places count from the start, the rest from the end: for one 8-byte word and
  // 11 bytes, the words begin at 0 and 3. A text shorter than `kWords` words would be read out of
  // bounds, and one longer than twice that would have an unread middle.
  static std::uint64_t WordOf(const char* bytes, std::size_t size, std::size_t place) {
    Word word;
    std::memcpy(&word, bytes + (place < kWords ? place * sizeof word : size - (2 * kWords - place) * sizeof word),
                sizeof word);
    return word;
  }

  static std::uint64_t Hash(ValueView key) {
    std::uint64_t hash = 0;
    for (std::size_t place = 0; place < 2 * kWords; ++place)
      hash = Mix(hash ^ WordOf(key.body_.text, key.text_size(), place));
    return hash;
  }

  static bool Matches(const Value& stored, ValueView key) {
    // A walk also meets integers and texts of other sizes. Their heads differ, so they are refused
    // before `body_.text` is read, and `size` then holds for both texts.
    if (((stored.head_ ^ key.head_) & ~ValueView::kStorageBits) != 0) return false;
    const std::size_t size = key.text_size();
    for (std::size_t place = 0; place < 2 * kWords; ++place) {
      if (WordOf(stored.body_.text, size, place) != WordOf(key.body_.text, size, place)) return false;
    }
    return true;
  }
};

inline Record::Field& Record::FieldAt(Slot slot) const noexcept {
  return *reinterpret_cast<Field*>(reinterpret_cast<char*>(const_cast<Record*>(this)) + slot);
}

template <typename Key>
Record::Slot& Record::SlotOf(const Record& self, ValueView key) noexcept {
  Slot* const slots = self.first_slot();
  // Scales the upper 32 bits of the hash to the slot count without a division: with 8 slots,
  // 0x80000000 gives 4.
  std::size_t place = static_cast<std::uint32_t>((Key::Hash(key) >> 32) * self.slot_count_ >> 32);
  // More than half of the slots are free, so the walk ends even when the key is absent.
  while (slots[place] != 0 && !Key::Matches(self.FieldAt(slots[place]).key, key)) {
    if (++place == self.slot_count_) place = 0;
  }
  return slots[place];
}

template <typename Key>
[[gnu::flatten]] ValueView Record::ValueOf(ValueView record, ValueView key) noexcept {
  if (record.head_ != ValueView::Head(Kind::kRecord, ValueView::Storage::kShared)) return {};
  const Record& self = *record.body_.record;
  const Slot slot = SlotOf<Key>(self, key);
  if (slot == 0) return {};
  return self.FieldAt(slot).value;
}

template <typename Key>
constexpr Record::Search Record::SearchFor() noexcept {
  return {ValueOf<Key>, SlotOf<Key>};
}

constinit const Record::Search Record::kIntegerSearch = SearchFor<IntegerKey>();

constinit const Record::SearchTable Record::kSearchBySize = [] {
  SearchTable searches;
  for (std::size_t size = 0; size < searches.size(); ++size) {
    // Size 64 is the last entry, and four 8-byte words from each end just cover it. SearchOf sends
    // longer texts to entry 0.
    searches[size] = size > 32   ? SearchFor<TextKey<std::uint64_t, 4>>()
                     : size > 16 ? SearchFor<TextKey<std::uint64_t, 2>>()
                     : size >= 8 ? SearchFor<TextKey<std::uint64_t, 1>>()
                     : size >= 4 ? SearchFor<TextKey<std::uint32_t, 1>>()
                     : size >= 2 ? SearchFor<TextKey<std::uint16_t, 1>>()
                     : size >= 1 ? SearchFor<TextKey<std::uint8_t, 1>>()
                                 : SearchFor<OtherKey>();
  }
  return searches;
}();

Value Record::Make(std::size_t capacity) noexcept {
  // Capacity 3 gives 8 slots. The slots take a multiple of 8 bytes, which keeps the fields behind
  // them aligned.
  const std::size_t slot_count = 2 * (capacity + 1);
  void* memory = ::operator new(sizeof(Record) + slot_count * sizeof(Slot) + capacity * sizeof(Field));
  auto* record = new (memory) Record(slot_count);
  std::uninitialized_fill_n(record->first_slot(), slot_count, 0);

  Value owner;
  // `owners_` starts at 1 and that one is this Value, so there is no AddOwner here.
  owner.head_ = ValueView::Head(Kind::kRecord, ValueView::Storage::kShared);
  owner.body_.record = record;
  return owner;
}

void Record::Set(Value& record, ValueView key, Value value) noexcept {
  Record* self = record.record();
  Slot& slot = SearchOf(key).slot_of(*self, key);
  if (self->owners_ > 1 || (slot == 0 && self->size_ == self->capacity())) {
    // Size 8 gets room for 12, so the calls below find a free field and a single owner and do not
    // copy again. `record` is replaced last, because `key` may view a text inside the old one.
    Value copy = Make(self->size_ + self->size_ / 4 + 2);
    for (const Field& field : self->fields()) Set(copy, field.key, field.value);
    Set(copy, key, std::move(value));
    record = std::move(copy);
  } else if (slot == 0) {
    // IntegerKey compares head and bits, so 2.0 has to be stored as the integer 2 for a lookup of
    // 2 to find it.
    if (const auto integer = key.AsInteger()) key = *integer;
    auto* field = new (self->first_field() + self->size_++) Field{key, std::move(value)};
    slot = static_cast<Slot>(reinterpret_cast<char*>(field) - reinterpret_cast<char*>(self));
  } else {
    self->FieldAt(slot).value = std::move(value);
  }
}

void Record::RemoveOwner() noexcept {
  if (--owners_ > 0) return;
  // Fields beyond `size_` are raw memory that was never constructed.
  std::destroy_n(first_field(), size_);
  ::operator delete(this);
}

}  // namespace gamecfg
