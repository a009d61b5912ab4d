// How a module writes its data down.
//
//   Table Offset = {{"Speed", 0.8}, {"Pool", {{"x", 500}, {"y", 0}}}};
//   Table Prize  = Table{{"amount", 2}} + Records({"item", "days"}, {{1, {3100013, 2}},
//                                                                    {2, {3100014, 7}}});
//
// Invariant: the braces only describe. They are made of views with nothing to destroy, which keeps thousands of cells
// cheap to compile; the records are built from them in table.cpp. Where a key comes twice the later value stands, and
// kNil in place of a value leaves the field out.
#pragma once

#include <cstddef>
#include <cstdint>
#include <initializer_list>
#include <span>
#include <type_traits>

#include "frame/cell.h"

namespace gamecfg {

struct FieldLiteral;

// One value inside a table's braces: anything a Cell can view, or further braces for a nested record. It is good only
// within the expression that wrote it.
class Literal {
 public:
  Literal() = delete;  // So that a row with too few cells does not compile.

  constexpr Literal(const char* text) noexcept : cell_(text) {}

  template <Viewable T>
  constexpr Literal(const T& value) noexcept : cell_(value) {}

  constexpr Literal(std::initializer_list<FieldLiteral> fields) noexcept;

  Value Build() const noexcept;

 private:
  friend class Table;

  Cell cell_;  // the value, or the number of nested fields
  const FieldLiteral* fields_ = nullptr;
};

struct FieldLiteral {
  Literal key;
  Literal value;
};

constexpr Literal::Literal(std::initializer_list<FieldLiteral> fields) noexcept
    : cell_(fields.size()), fields_(std::data(fields)) {}

// A record that a module owns. Copies share it, and changing one copy never shows in another.
class Table : public Value {
 public:
  Table() noexcept;
  Table(std::initializer_list<FieldLiteral> fields) noexcept;

  // Empty, with room for `capacity` fields.
  static Table WithRoomFor(std::size_t capacity) noexcept;

  Cell operator[](ValueView key) const noexcept { return Record::Find(*this, key); }

  // Adds or replaces a field. Does nothing for a nil key or value, or once the table is dropped.
  void Set(const Literal& key, const Literal& value) noexcept;

  // Lets go of the record; from now on the table reads as nil.
  void Drop() noexcept;

 private:
  explicit Table(Value record) noexcept : Value(std::move(record)) {}
};

// The fields of both records; where both have a key, the right one's value.
Table Merge(ValueView left, ValueView right) noexcept;
inline Table operator+(const Table& left, const Table& right) noexcept { return Merge(left, right); }

// A table and a single cell, such as a looked-up row, would be added as numbers, to nil. Write Merge(table, row).
Table operator+(const Table& table, Cell cell) = delete;
Table operator+(Cell cell, const Table& table) = delete;

// `sheet + FillGaps(rows)` adds only what the sheet lacks, on whichever side of the + it is written. All starter data
// joins its sheet this way, and so may a row's defaults.
//
// A row of the sheet's own stands whole. Where the gaps lie further in, `depth` is the number of keys that lead to one:
// 2 fills the missing cells of rows, or the missing rows of a table of sheets.
struct GapFiller {
  Table rows;
  int depth;
};
inline GapFiller FillGaps(const Table& rows, int depth = 1) noexcept { return {rows, depth}; }
Table operator+(const Table& sheet, const GapFiller& filler) noexcept;
inline Table operator+(const GapFiller& filler, const Table& sheet) noexcept { return sheet + filler; }

// What an Unload does to tables. Their memory goes at once, or with the last answer that still refers to it.
template <typename... Tables>
void Drop(Tables&... tables) noexcept {
  (tables.Drop(), ...);
}

// The values under consecutive numbers, from 1 or from `first`.
Table List(std::initializer_list<Literal> values) noexcept;
Table ListFrom(std::int64_t first, std::initializer_list<Literal> values) noexcept;

// The record {x, y}.
Table Point(Cell x, Cell y) noexcept;

// One record from a line of names and a line of cells.
Table RecordOf(std::span<const Cell> columns, const Literal* cells) noexcept;

template <std::size_t kColumns>
struct KeyedRow {
  Literal key;
  Literal cells[kColumns];
};

template <std::size_t kColumns>
struct PlainRow {
  Literal cells[kColumns];
};

// A sheet: the column names once, then each row's key and cells.
template <std::size_t kColumns>
Table Records(const Cell (&columns)[kColumns],
              std::type_identity_t<std::initializer_list<KeyedRow<kColumns>>> rows) noexcept {
  Table sheet = Table::WithRoomFor(rows.size());
  for (const auto& row : rows) sheet.Set(row.key, RecordOf(columns, row.cells));
  return sheet;
}

// The same for rows that are numbered from `first`, with how many they are under `count_field`.
template <std::size_t kColumns>
Table CountedRecords(Cell count_field, const Cell (&columns)[kColumns], std::int64_t first,
                     std::type_identity_t<std::initializer_list<PlainRow<kColumns>>> rows) noexcept {
  Table sheet = Table::WithRoomFor(rows.size() + 1);
  sheet.Set(count_field, rows.size());
  for (const auto& row : rows) sheet.Set(first++, RecordOf(columns, row.cells));
  return sheet;
}

// Adds one slot's cells to `record`, each under its column's name followed by `number`.
void SetNumberedFields(Table& record, std::span<const Cell> columns, std::int64_t number,
                       const Literal* cells) noexcept;

// The same for a slot that is written in place: SetNumberedFields(pack, {"Item", "Num"}, 3, {730001, 5}).
template <std::size_t kColumns>
void SetNumberedFields(Table& record, const Cell (&columns)[kColumns], std::int64_t number,
                       const std::type_identity_t<PlainRow<kColumns>>& slot) noexcept {
  SetNumberedFields(record, columns, number, slot.cells);
}

// Slots spelled as flat fields whose names end in the slot's number, counted from `first`:
// NumberedFields({"Item", "Num"}, 1, {{730001, 5}, {730002, 1}}) holds Item1, Num1, Item2 and Num2.
template <std::size_t kColumns>
Table NumberedFields(const Cell (&columns)[kColumns], std::int64_t first,
                     std::type_identity_t<std::initializer_list<PlainRow<kColumns>>> slots) noexcept {
  Table record = Table::WithRoomFor(slots.size() * kColumns);
  for (const auto& slot : slots) SetNumberedFields(record, columns, first++, slot);
  return record;
}

// A table made by rule: `value_of(n)` under every n from `first` to `last`.
template <typename Rule>
Table ByRule(int first, int last, Rule value_of) noexcept {
  Table table = Table::WithRoomFor(static_cast<std::size_t>(last - first) + 1);
  for (int n = first; n <= last; ++n) table.Set(n, value_of(n));
  return table;
}

// One value under every number from `first` to `last`, or under each of `keys`. It is built once and shared.
Table SameFor(int first, int last, const Literal& value) noexcept;
Table UnderEach(std::initializer_list<Cell> keys, const Literal& value) noexcept;

// `rows`, each with the `shared` fields as well.
Table InEveryRow(const Table& shared, const Table& rows) noexcept;

}  // namespace gamecfg
