// A fixture for lookups that take their table: the test publishes them over rows of its own and calls them by name.
#pragma once

#include "frame/registry.h"
#include "tests/support.h"

namespace gamecfg::test {

class OwnRowsTest : public ::testing::Test {
 protected:
  Value Call(std::string_view field, std::initializer_list<ValueView> args) const {
    const Operation* operation = module.FindField(field);
    EXPECT_TRUE(operation) << field;
    return operation ? operation->Run(args) : Value();
  }

  static constexpr T_UserData kOldServer = {.serverType = 0, .isNewServer = false, .isPassion = false};
  static constexpr T_UserData kNewServer = {.serverType = 8, .isNewServer = true, .isPassion = false};
  static constexpr T_UserData kPassionServer = {.serverType = 16, .isNewServer = false, .isPassion = true};

  T_UserData login;
  Registry registry{nullptr, {}};
  Module module{registry, login};
};

}  // namespace gamecfg::test
