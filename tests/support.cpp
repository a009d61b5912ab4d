/*
 * Implements the shared test helpers: a host that records writes in memory, and a fixture that
 * loads modules and checks tables of calls. Expect goes through Call, so a missing function name
 * is reported as well.
 */
#include "tests/support.h"

#include "console/notation.h"

namespace gamecfg {

std::ostream& operator<<(std::ostream& out, const ValueView& value) { return out << console::Print(value); }

namespace test {

bool FakeHost::WriteFile(std::string_view name, std::string_view content, std::string_view mode) {
  writes.push_back({std::string(name), std::string(content), std::string(mode)});
  return true;
}

LoadResult ModuleTest::Load(std::string_view module) {
  LoadResult loaded = config.Load(module);
  EXPECT_TRUE(loaded.found) << module;
  return loaded;
}

void ModuleTest::Expect(std::string_view name, std::initializer_list<Case> cases) {
  for (const auto& [args, answer] : cases) {
    std::string written;
    for (const ValueView arg : args) written += (written.empty() ? "" : ", ") + console::Print(arg);
    // Comparing printed forms lets an expected NaN match, which == on doubles would not.
    EXPECT_EQ(console::Print(Call(name, std::span(args))), console::Print(answer)) << name << '(' << written << ')';
  }
}

void ModuleTest::LogIn(ValueView server_type) {
  Load("ini/userdata");
  Call("UserData_SetServerType", server_type);
}

}  // namespace test
}  // namespace gamecfg
