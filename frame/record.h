// The storage behind every table, row and list: an open-addressing hash table in a single allocation.
//
// Invariant: a Record that more than one Value refers to never changes.
#pragma once

#include <cstddef>
#include <cstdint>
#include <span>

#include "gamecfg/value.h"

namespace gamecfg {

// This header is followed in memory by `capacity_` fields, in the order they were set, and then by the hash slots.
class alignas(ValueView::Field) Record {
 public:
  using Field = ValueView::Field;

  // An empty record with room for `capacity` fields.
  static Value Make(std::size_t capacity) noexcept;

  // The value under `key`, nil if there is none or `record` is no record. Valid for as long as the field is.
  static ValueView Find(ValueView record, ValueView key) noexcept;

  // Adds or replaces a field. If `record` is shared or full it first becomes a copy with room to spare.
  static void Set(Value& record, ValueView key, Value value) noexcept;

  std::span<const Field> fields() const noexcept { return {first_field(), size_}; }

  void AddOwner() noexcept { ++owners_; }
  void RemoveOwner() noexcept;

 private:
  using Slot = std::uint32_t;  // a field's place counted from 1, or 0 while the slot is free

  Record(std::uint32_t capacity, std::uint32_t slot_count) noexcept : capacity_(capacity), slot_mask_(slot_count - 1) {}

  Field* first_field() const noexcept { return reinterpret_cast<Field*>(const_cast<Record*>(this + 1)); }
  Slot* first_slot() const noexcept { return reinterpret_cast<Slot*>(first_field() + capacity_); }

  // The slot that leads to `key`, or the free one where it would go.
  Slot& SlotOf(ValueView key) const noexcept;
  Slot& SlotOfOddKey(ValueView key) const noexcept;
  template <typename IsKey>
  Slot& Probe(std::uint64_t hash, IsKey is_key) const noexcept;

  std::uint32_t owners_ = 1;
  std::uint32_t size_ = 0;
  std::uint32_t capacity_;
  std::uint32_t slot_mask_;
};

}  // namespace gamecfg
