#include "frame/record.h"

#include <algorithm>
#include <bit>
#include <cstring>
#include <memory>
#include <new>

namespace gamecfg {
namespace {

// Keys are short, so they are hashed and compared a word at a time, in line.

template <typename Word>
std::uint64_t WordAt(const char* bytes) {
  Word word;
  std::memcpy(&word, bytes, sizeof word);
  return word;
}

// A word that holds the last eight bytes of a text, or every byte of a shorter one.
inline std::uint64_t LastWord(const char* bytes, std::size_t size) {
  if (size >= 8) return WordAt<std::uint64_t>(bytes + size - 8);
  if (size >= 4) return WordAt<std::uint32_t>(bytes) << 32 | WordAt<std::uint32_t>(bytes + size - 4);
  if (size >= 2) return WordAt<std::uint16_t>(bytes) << 16 | WordAt<std::uint16_t>(bytes + size - 2);
  return size == 1 ? WordAt<std::uint8_t>(bytes) : 0;
}

// The upper half of the result is the well-mixed one.
std::uint64_t Mix(std::uint64_t word) { return word * 0x9E3779B97F4A7C15; }

}  // namespace

Value Record::Make(std::size_t capacity) noexcept {
  const std::size_t slot_count = std::bit_ceil(capacity + capacity / 2 + 1);  // so that a third or more stay free
  void* memory = ::operator new(sizeof(Record) + capacity * sizeof(Field) + slot_count * sizeof(Slot));
  auto* record = new (memory) Record(static_cast<std::uint32_t>(capacity), static_cast<std::uint32_t>(slot_count));
  std::uninitialized_fill_n(record->first_slot(), slot_count, 0);

  Value owner;
  owner.head_ = ValueView::Head(Kind::kRecord, ValueView::Storage::kShared);
  owner.body_.record = record;
  return owner;
}

void Record::RemoveOwner() noexcept {
  if (--owners_ > 0) return;
  std::destroy_n(first_field(), size_);
  ::operator delete(this);
}

template <typename IsKey>
inline Record::Slot& Record::Probe(std::uint64_t hash, IsKey is_key) const noexcept {
  for (auto place = static_cast<std::uint32_t>(hash >> 40);; ++place) {
    Slot& slot = first_slot()[place & slot_mask_];
    if (slot == 0 || is_key(first_field()[slot - 1].key)) return slot;
  }
}

[[gnu::always_inline]] inline Record::Slot& Record::SlotOf(ValueView key) const noexcept {
  if (key.kind() == Kind::kText) {
    const char* bytes = key.body_.text;
    const std::size_t size = key.text_size();
    const std::uint64_t last_word = LastWord(bytes, size);
    std::uint64_t hash = Mix(last_word);
    for (std::size_t i = 8; i < size; i += 8) hash = Mix(std::rotl(hash, 23) ^ WordAt<std::uint64_t>(bytes + i - 8));
    return Probe(hash, [&](const Value& stored) {
      if (((stored.head_ ^ key.head_) & ~ValueView::kStorageBits) != 0) return false;
      for (std::size_t i = 8; i < size; i += 8) {
        if (WordAt<std::uint64_t>(stored.body_.text + i - 8) != WordAt<std::uint64_t>(bytes + i - 8)) return false;
      }
      return LastWord(stored.body_.text, size) == last_word;
    });
  }

  if (const auto integer = key.AsInteger()) {
    return Probe(Mix(static_cast<std::uint64_t>(*integer)), [&](const Value& stored) {
      return stored.head_ == ValueView::Head(Kind::kInteger) && stored.body_.integer == *integer;
    });
  }
  return SlotOfOddKey(key);
}

// Tables are keyed by texts and integers; the few keys of any other kind all start from one slot.
[[gnu::noinline]] Record::Slot& Record::SlotOfOddKey(ValueView key) const noexcept {
  return Probe(0, [&](const Value& stored) { return stored == key; });
}

ValueView Record::Find(ValueView record, ValueView key) noexcept {
  if (record.kind() != Kind::kRecord) return {};
  const Record& self = *record.body_.record;
  const Slot slot = self.SlotOf(key);
  if (slot == 0) return {};
  return self.first_field()[slot - 1].value;
}

void Record::Set(Value& record, ValueView key, Value value) noexcept {
  Record* self = record.record();
  Slot& slot = self->SlotOf(key);
  if (self->owners_ > 1 || (slot == 0 && self->size_ == self->capacity_)) {
    Value copy = Make(self->size_ + self->size_ / 4 + 2);
    for (const Field& field : self->fields()) Set(copy, field.key, field.value);
    Set(copy, key, std::move(value));
    record = std::move(copy);
  } else if (slot == 0) {
    if (const auto integer = key.AsInteger()) key = *integer;
    new (self->first_field() + self->size_) Field{key, std::move(value)};
    slot = ++self->size_;
  } else {
    self->first_field()[slot - 1].value = std::move(value);
  }
}

}  // namespace gamecfg
