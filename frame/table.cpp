#include "frame/table.h"

#include "frame/text.h"

namespace gamecfg {
namespace {

Table Filled(Cell sheet, Cell filler, int depth) {
  Table filled = Merge(filler, sheet);
  if (depth <= 1) return filled;
  for (const auto& [key, own] : sheet.Fields()) {
    const Cell inner = filler[key].IfRecord();
    if (own.kind() == Kind::kRecord && !inner.IsNil()) filled.Set(key, Filled(own, inner, depth - 1));
  }
  return filled;
}

}  // namespace

Value Literal::Build() const noexcept {
  if (!fields_) return cell_;
  const std::span fields(fields_, static_cast<std::size_t>(cell_.AsInteger().value_or(0)));
  Table record = Table::WithRoomFor(fields.size());
  for (const FieldLiteral& field : fields) record.Set(field.key, field.value);
  return record;
}

Table::Table() noexcept : Value(Record::Make(0)) {}

Table::Table(std::initializer_list<FieldLiteral> fields) noexcept : Value(Literal(fields).Build()) {}

Table Table::WithRoomFor(std::size_t capacity) noexcept { return Table(Record::Make(capacity)); }

void Table::Set(const Literal& key, const Literal& value) noexcept {
  if (!IsNil() && !key.cell_.IsNil() && !value.cell_.IsNil()) Record::Set(*this, key.cell_, value.Build());
}

void Table::Drop() noexcept { Value::operator=({}); }

Table Merge(ValueView left, ValueView right) noexcept {
  Table both = Table::WithRoomFor(left.Fields().size() + right.Fields().size());
  for (const auto& [key, value] : left.Fields()) both.Set(key, value);
  for (const auto& [key, value] : right.Fields()) both.Set(key, value);
  return both;
}

Table operator+(const Table& sheet, const GapFiller& filler) noexcept {
  return Filled(sheet, filler.rows, filler.depth);
}

Table List(std::initializer_list<Literal> values) noexcept { return ListFrom(1, values); }

Table ListFrom(std::int64_t first, std::initializer_list<Literal> values) noexcept {
  Table list = Table::WithRoomFor(values.size());
  for (const Literal& value : values) list.Set(first++, value);
  return list;
}

Table Point(Cell x, Cell y) noexcept { return {{"x", x}, {"y", y}}; }

Table RecordOf(std::span<const Cell> columns, const Literal* cells) noexcept {
  Table record = Table::WithRoomFor(columns.size());
  for (const Cell column : columns) record.Set(column, *cells++);
  return record;
}

void SetNumberedFields(Table& record, std::span<const Cell> columns, std::int64_t number,
                       const Literal* cells) noexcept {
  for (const Cell column : columns) record.Set(Concat(column, number), *cells++);
}

Table SameFor(int first, int last, const Literal& value) noexcept {
  const Value shared = value.Build();
  return ByRule(first, last, [&](int /*number*/) { return Cell(shared); });
}

Table UnderEach(std::initializer_list<Cell> keys, const Literal& value) noexcept {
  const Value shared = value.Build();
  Table table = Table::WithRoomFor(keys.size());
  for (const Cell key : keys) table.Set(key, shared);
  return table;
}

Table InEveryRow(const Table& shared, const Table& rows) noexcept {
  Table sheet = Table::WithRoomFor(rows.Fields().size());
  for (const auto& [key, row] : rows.Fields()) sheet.Set(key, Merge(shared, row));
  return sheet;
}

}  // namespace gamecfg
