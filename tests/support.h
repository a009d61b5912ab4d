// What the module tests share: a Config on a Host that touches nothing outside, and tables of calls and answers.
#pragma once

#include <gtest/gtest.h>

#include <initializer_list>
#include <limits>
#include <ostream>
#include <string>
#include <vector>

#include "gamecfg/config.h"

namespace gamecfg {

// So that a failed EXPECT_EQ shows values as the console does.
std::ostream& operator<<(std::ostream& out, const ValueView& value);

namespace test {

inline constexpr ValueView nil;
inline constexpr std::int64_t kLargest = std::numeric_limits<std::int64_t>::max();
inline constexpr std::int64_t kSmallest = std::numeric_limits<std::int64_t>::min();
inline constexpr double kNaN = std::numeric_limits<double>::quiet_NaN();
inline constexpr double kInfinity = std::numeric_limits<double>::infinity();

struct FakeHost : Host {
  struct Write {
    std::string name;
    std::string content;
    std::string mode;
  };

  Value KEY_TYPE_STR() override { return key_type_str; }
  Value KEY_TYPE_ITEM() override { return key_type_item; }
  std::string LocalTime() override { return clock; }
  bool WriteFile(std::string_view name, std::string_view content, std::string_view mode) override;

  Value key_type_str;
  Value key_type_item;
  std::string clock = "20210304050607";
  std::vector<Write> writes;
};

struct Case {
  std::initializer_list<ValueView> args;
  ValueView answer;
};

class ModuleTest : public ::testing::Test {
 protected:
  // Fails the test if there is no such module.
  LoadResult Load(std::string_view module);

  template <typename... Args>
  Value Call(std::string_view name, const Args&... args) {
    EXPECT_TRUE(config.Has(name)) << name;
    return config.Call(name, args...);
  }

  // Calls `name` once for each case. The name must have an operation, and the kind counts too: 2 is not 2.0.
  void Expect(std::string_view name, std::initializer_list<Case> cases);

  // Starts a fresh login on a server of this type; nil leaves the type unset.
  void LogIn(ValueView server_type);

  FakeHost host;
  Config config{host};
};

}  // namespace test
}  // namespace gamecfg
