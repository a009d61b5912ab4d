#include "gamecfg/value.h"

#include <new>

#include "frame/fraction.h"
#include "frame/record.h"

namespace gamecfg {
namespace {

// A shared text is one allocation: the count of its owners, then its bytes.
std::size_t& OwnersOf(const char* text) { return *(reinterpret_cast<std::size_t*>(const_cast<char*>(text)) - 1); }

std::string_view SharedCopy(std::string_view text) {
  auto* owners = new (::operator new(sizeof(std::size_t) + text.size())) std::size_t{1};
  char* bytes = reinterpret_cast<char*>(owners + 1);
  return {bytes, text.copy(bytes, text.size())};
}

}  // namespace

bool ValueView::IsWhole(double fraction) noexcept {
  if (!IsFinite(fraction) || fraction < -0x1p63 || fraction >= 0x1p63) return false;
  return MagnitudeBits(static_cast<double>(static_cast<std::int64_t>(fraction))) == MagnitudeBits(fraction);
}

Value ValueView::operator[](ValueView key) const noexcept { return Record::Find(*this, key); }

std::span<const ValueView::Field> ValueView::Fields() const noexcept {
  return record() ? record()->fields() : std::span<const Field>();
}

bool ValueView::operator==(const ValueView& other) const noexcept {
  switch (kind()) {
    case Kind::kNil: return other.IsNil();
    case Kind::kBoolean: return AsBoolean() == other.AsBoolean();
    case Kind::kText: return AsText() == other.AsText();
    case Kind::kRecord: return record() == other.record();
    case Kind::kInteger: return body_.integer == other.AsInteger();
    case Kind::kFraction: break;
  }
  return other.kind() == Kind::kInteger ? AsInteger() == other.body_.integer : body_.fraction == other.AsFraction();
}

ValueView Value::Acquire(ValueView view) noexcept {
  if (view.record()) {
    view.record()->AddOwner();
  } else if (view.storage() == Storage::kShared) {
    ++OwnersOf(view.body_.text);
  } else if (view.text_size() == 0) {
    return {"", Storage::kStatic};
  } else {
    return {SharedCopy({view.body_.text, view.text_size()}), Storage::kShared};
  }
  return view;
}

void Value::Release(ValueView view) noexcept {
  if (view.record()) {
    view.record()->RemoveOwner();
  } else if (std::size_t& owners = OwnersOf(view.body_.text); --owners == 0) {
    ::operator delete(&owners);
  }
}

}  // namespace gamecfg
