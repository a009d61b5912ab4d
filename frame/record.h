// The storage behind every table, row and list: an open-addressing hash table in a single allocation.
//
// Invariant: a Record that more than one Value refers to never changes.
#pragma once

#include <array>
#include <cstddef>
#include <cstdint>
#include <span>

#include "gamecfg/value.h"

namespace gamecfg {

// This header is followed in memory by the hash slots, and those by the fields in the order they were set.
class alignas(ValueView::Field) Record {
 public:
  using Field = ValueView::Field;

  // An empty record with room for `capacity` fields.
  static Value Make(std::size_t capacity) noexcept;

  // The value under `key`, nil if there is none or `record` is no record. Valid for as long as the field is.
  static ValueView Find(ValueView record, ValueView key) noexcept { return SearchOf(key).value_of(record, key); }

  // Adds or replaces a field. If `record` is shared or full it first becomes a copy with room to spare.
  static void Set(Value& record, ValueView key, Value value) noexcept;

  std::span<const Field> fields() const noexcept { return {first_field(), size_}; }

  void AddOwner() noexcept { ++owners_; }
  void RemoveOwner() noexcept;

 private:
  using Slot = std::uint32_t;  // a field's distance from the header in bytes, or 0 while the slot is free

  // Lookups are most of what the library does, so each shape of key has a search of its own, without loops over bytes.
  struct IntegerKey;
  template <typename Word, std::size_t kWords>
  struct TextKey;
  struct OtherKey;

  struct Search {
    ValueView (*value_of)(ValueView record, ValueView key) noexcept;
    // The slot that leads to `key`, or the free one where it would go.
    Slot& (*slot_of)(const Record& self, ValueView key) noexcept;
  };
  using SearchTable = std::array<Search, 65>;

  static const Search kIntegerSearch;
  static const SearchTable kSearchBySize;  // by the size of a text; the first serves all other keys

  static const Search& SearchOf(ValueView key) noexcept {
    if (key.head_ == ValueView::Head(Kind::kInteger)) return kIntegerSearch;
    return kSearchBySize[key.text_size() < kSearchBySize.size() ? key.text_size() : 0];
  }

  template <typename Key>
  static constexpr Search SearchFor() noexcept;
  template <typename Key>
  static ValueView ValueOf(ValueView record, ValueView key) noexcept;
  template <typename Key>
  static Slot& SlotOf(const Record& self, ValueView key) noexcept;

  explicit Record(std::size_t slot_count) noexcept : slot_count_(slot_count) {}

  // Half of the slots, and more, stay free.
  std::size_t capacity() const noexcept { return slot_count_ / 2 - 1; }

  Slot* first_slot() const noexcept { return reinterpret_cast<Slot*>(const_cast<Record*>(this + 1)); }
  Field* first_field() const noexcept { return reinterpret_cast<Field*>(first_slot() + slot_count_); }
  Field& FieldAt(Slot slot) const noexcept;

  std::uint32_t owners_ = 1;
  std::uint32_t size_ = 0;
  std::size_t slot_count_;
};

}  // namespace gamecfg
