// A module's lambda in the one form that the registry calls.
#pragma once

#include <cstddef>
#include <new>
#include <span>
#include <type_traits>
#include <utility>

#include "frame/cell.h"
#include "frame/fraction.h"

namespace gamecfg {

// The parameter types of an operation. An Arg is nil when the caller left it out, and lasts for the call: to keep one,
// put it in a Value. A last parameter of type MoreArgs takes all the remaining arguments.
using Arg = Cell;
using MoreArgs = std::span<const ValueView>;

class Operation {
 public:
  // No operation: a name with nothing behind it.
  Operation() noexcept = default;

  // `lambda` captures references to what its module owns, and answers nothing or anything that makes a Value.
  template <typename Lambda, auto kCall = &Lambda::operator()>
  Operation(Lambda lambda) noexcept : run_(RunnerOf<Lambda>(kCall)) {
    static_assert(sizeof(Lambda) <= sizeof captures_ && std::is_trivially_copyable_v<Lambda>,
                  "an operation captures at most three references");
    new (captures_) Lambda(lambda);
  }

  bool exists() const noexcept { return run_ != nullptr; }

  Value Run(MoreArgs args) const noexcept {
    return FlushesTinyFractions() ? RunWithoutFlushing(args) : run_(captures_, args);
  }

 private:
  using Runner = Value (*)(const void* captures, MoreArgs args) noexcept;

  Value RunWithoutFlushing(MoreArgs args) const noexcept;

  template <typename Parameter>
  static Parameter Take(MoreArgs args, std::size_t place) noexcept {
    if (place >= args.size()) return {};
    if constexpr (std::is_same_v<Parameter, MoreArgs>) {
      return args.subspan(place);
    } else {
      static_assert(std::is_same_v<Parameter, Arg>, "an operation's parameters are Arg or MoreArgs");
      return args[place];
    }
  }

  template <typename Lambda, typename Answer, typename... Parameters, std::size_t... kPlaces>
  static Runner RunnerOf(std::index_sequence<kPlaces...>) noexcept {
    return [](const void* captures, [[maybe_unused]] MoreArgs args) noexcept -> Value {
      const Lambda& lambda = *std::launder(static_cast<const Lambda*>(captures));
      if constexpr (std::is_void_v<Answer>) {
        lambda(Take<Parameters>(args, kPlaces)...);
        return {};
      } else if constexpr (std::is_same_v<Answer, const char*>) {
        return Cell(lambda(Take<Parameters>(args, kPlaces)...));
      } else {
        return lambda(Take<Parameters>(args, kPlaces)...);
      }
    };
  }

  template <typename Lambda, typename Answer, typename... Parameters>
  static Runner RunnerOf(Answer (Lambda::*)(Parameters...) const) noexcept {
    return RunnerOf<Lambda, Answer, Parameters...>(std::index_sequence_for<Parameters...>());
  }

  Runner run_ = nullptr;
  alignas(void*) std::byte captures_[3 * sizeof(void*)] = {};
};

}  // namespace gamecfg
