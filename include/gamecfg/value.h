// The values that pass between the client and the modules.
//
// A Value owns or shares everything it refers to, so it stays valid whatever happens to the arguments, the module or
// the Config it came from. Sharing is counted without locks: keep a Value and its copies on the thread of its Config.
#pragma once

#include <cstddef>
#include <cstdint>
#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <type_traits>
#include <utility>

// Marks what a result points into, so that Clang warns when the result is kept longer than a temporary lasts.
#if __has_cpp_attribute(clang::lifetimebound)
#define GAMECFG_LIFETIME_BOUND [[clang::lifetimebound]]
#else
#define GAMECFG_LIFETIME_BOUND
#endif

// Marks which type keeps what it refers to and which only points into it, so that Clang warns when a view is kept
// from a temporary Value.
#if __has_cpp_attribute(gsl::Owner) && __has_cpp_attribute(gsl::Pointer)
#define GAMECFG_OWNER [[gsl::Owner]]
#define GAMECFG_POINTER [[gsl::Pointer]]
#else
#define GAMECFG_OWNER
#define GAMECFG_POINTER
#endif

namespace gamecfg {

class Record;
class Value;

enum class Kind : std::uint8_t { kNil, kBoolean, kInteger, kFraction, kText, kRecord };

// A character is no value: 'y' would pass as 121 where "y" was meant. std::int8_t and std::uint8_t are numbers.
template <typename T>
concept Character = std::is_same_v<T, char> || std::is_same_v<T, wchar_t> || std::is_same_v<T, decltype(u8' ')> ||
    std::is_same_v<T, char16_t> || std::is_same_v<T, char32_t>;

template <typename T>
concept Numeric = (std::is_arithmetic_v<T> && !Character<T>) || std::is_enum_v<T>;

// A value that is read but not kept, as std::string_view is to std::string. Arguments and keys travel as views, so
// passing a text copies nothing. Every reader answers "none" for a value of another kind; none of them fails.
class GAMECFG_POINTER ValueView {
 public:
  constexpr ValueView() noexcept = default;
  constexpr ValueView(std::nullptr_t) noexcept {}
  constexpr ValueView(std::nullopt_t) noexcept {}
  constexpr ValueView(const char* text) noexcept : ValueView(text ? ValueView(std::string_view(text)) : ValueView()) {}
  constexpr ValueView(std::string_view text) noexcept : ValueView(text, Storage::kBorrowed) {}
  ValueView(const std::string& text GAMECFG_LIFETIME_BOUND) noexcept : ValueView(std::string_view(text)) {}

  // Booleans, integers, enumerators and fractions. An unsigned number too large for an integer becomes a fraction.
  template <Numeric T>
  constexpr ValueView(T number) noexcept : ValueView(FromNumber(number)) {}

  template <typename T>
  constexpr ValueView(const std::optional<T>& value) noexcept : ValueView(value ? ValueView(*value) : ValueView()) {}

  constexpr Kind kind() const noexcept { return static_cast<Kind>(head_ & kKindBits); }
  constexpr bool IsNil() const noexcept { return kind() == Kind::kNil; }

  constexpr std::optional<bool> AsBoolean() const noexcept {
    if (kind() == Kind::kBoolean) return body_.integer != 0;
    return std::nullopt;
  }

  // A whole-valued fraction counts as its integer.
  constexpr std::optional<std::int64_t> AsInteger() const noexcept {
    if (kind() == Kind::kInteger) return body_.integer;
    if (kind() == Kind::kFraction && IsWhole(body_.fraction)) return static_cast<std::int64_t>(body_.fraction);
    return std::nullopt;
  }

  // An integer counts as a fraction.
  constexpr std::optional<double> AsFraction() const noexcept {
    if (kind() == Kind::kFraction) return body_.fraction;
    if (kind() == Kind::kInteger) return static_cast<double>(body_.integer);
    return std::nullopt;
  }

  // The bytes of a text, in the encoding of its table and with no NUL behind them. They are valid for as long as the
  // Value, or a copy of it, is.
  constexpr std::optional<std::string_view> AsText() const noexcept {
    if (kind() == Kind::kText) return std::string_view(body_.text, text_size());
    return std::nullopt;
  }

  // The field of a record; nil if there is no such field or this is no record. 1 and 1.0 are one key, "1" is another.
  Value operator[](ValueView key) const noexcept;

  // The fields of a record, in no promised order; none if this is no record. Valid for as long as the Value is.
  struct Field;
  std::span<const Field> Fields() const noexcept;

  // Numbers are equal by value, texts by their bytes, and a record is equal to itself only.
  bool operator==(const ValueView& other) const noexcept;

 protected:
  // Who keeps a text or a record alive.
  enum class Storage : std::uint8_t {
    kStatic = 0,     // nobody needs to: numbers, and texts compiled into the program
    kShared = 8,     // the Values that refer to it, by count
    kBorrowed = 16,  // the caller, so a Value has to take a copy
  };

  constexpr ValueView(std::string_view text, Storage storage) noexcept
      : head_(Head(Kind::kText, storage) | std::uint64_t{text.size()} << kSizeShift), body_{.text = text.data()} {}

  constexpr Record* record() const noexcept { return kind() == Kind::kRecord ? body_.record : nullptr; }

 private:
  friend class Record;
  friend class Value;

  union Body {
    std::int64_t integer;
    double fraction;
    const char* text;
    Record* record;
  };

  static constexpr std::uint64_t kKindBits = 7;
  static constexpr std::uint64_t kStorageBits = 24;
  static constexpr int kSizeShift = 8;

  static constexpr std::uint64_t Head(Kind kind, Storage storage = Storage::kStatic) noexcept {
    return static_cast<std::uint64_t>(kind) | static_cast<std::uint64_t>(storage);
  }

  // Whether a 64-bit integer has exactly this value. Not inline, since a client's fast math would let NaN through.
  static bool IsWhole(double fraction) noexcept;

  template <typename T>
  static constexpr ValueView FromNumber(T number) noexcept {
    if constexpr (std::is_floating_point_v<T>) {
      return {Head(Kind::kFraction), {.fraction = static_cast<double>(number)}};
    } else {
      const auto integer = static_cast<std::int64_t>(number);
      if constexpr (std::is_unsigned_v<T>) {
        if (integer < 0) return FromNumber(static_cast<double>(number));
      }
      return {Head(std::is_same_v<T, bool> ? Kind::kBoolean : Kind::kInteger), {.integer = integer}};
    }
  }

  constexpr ValueView(std::uint64_t head, Body body) noexcept : head_(head), body_(body) {}

  constexpr Storage storage() const noexcept { return static_cast<Storage>(head_ & kStorageBits); }
  constexpr std::size_t text_size() const noexcept { return static_cast<std::size_t>(head_ >> kSizeShift); }

  std::uint64_t head_ = 0;  // the kind, the storage and, for a text, its size
  Body body_{.integer = 0};
};

template <typename T>
concept Viewable = std::is_convertible_v<const T&, ValueView>;

// Nil, a boolean, an integer, a fraction, a text or a read-only record. Nil by default, and cheap to copy: stored texts
// and records are shared, and their memory goes with the last Value that refers to them.
class GAMECFG_OWNER Value : public ValueView {
 public:
  constexpr Value() noexcept = default;

  // Takes whatever a ValueView takes. A text of the caller's is copied.
  template <Viewable T>
  Value(const T& value) noexcept : ValueView(value) {
    Keep();
  }

  Value(const Value& other) noexcept : ValueView(other) { Keep(); }
  Value(Value&& other) noexcept : ValueView(std::exchange<ValueView>(other, {})) {}

  Value& operator=(Value other) noexcept {
    std::swap<ValueView>(*this, other);
    return *this;
  }

  ~Value() {
    if (storage() == Storage::kShared) Release(*this);
  }

  // These answers point into the Value. Use those of a temporary within its expression only.
  std::optional<std::string_view> AsText() const noexcept GAMECFG_LIFETIME_BOUND { return ValueView::AsText(); }
  std::span<const Field> Fields() const noexcept GAMECFG_LIFETIME_BOUND { return ValueView::Fields(); }

 private:
  void Keep() noexcept {
    if (storage() != Storage::kStatic) ValueView::operator=(Acquire(*this));
  }

  static ValueView Acquire(ValueView view) noexcept;
  static void Release(ValueView view) noexcept;
};

struct ValueView::Field {
  Value key;
  Value value;
};

}  // namespace gamecfg
