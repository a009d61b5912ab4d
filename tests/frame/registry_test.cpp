/*
 * Checks how publishing fills two sets of names: global ones, reached through Call, and a module's
 * own fields, reached through FindField. A module is a plain function that Load runs, so loading
 * it again publishes its names afresh. The fixture loads First before each test, and Other
 * competes with it for one global name.
 */
#include "frame/registry.h"

#include <algorithm>

#include "tests/support.h"

namespace gamecfg::test {
namespace {

using Names = std::vector<std::string>;

void First(Module& module) {
  module.Name("First");
  module.Prefix("first");
  module.Publish("Second", [](Arg, Arg second) { return second; });
  // Counts the arguments after the first, nil ones included: {1, nil, nil} gives 2, and an empty
  // call gives 0.
  module.Publish("Count", [](Arg, MoreArgs rest) { return rest.size(); });
  module.PublishAs("LongName", "first_Short", [] { return 1; });
  module.PublishGlobalOnly("Shared", [] { return "first"; });
  module.PublishInTableOnly("Hidden", [] { return 2; });
  module.PublishWithNothingBehind("Missing");
  module.Publish("Unload", [&] {
    // This withdraws Unload itself while it is running, so the function must stay alive until it
    // has returned its text.
    module.WithdrawAllBut({"first_Short"});
    return "still running";
  });
}

void Other(Module& module) {
  module.PublishGlobalOnly("Shared", [] { return "other"; });
}

class RegistryTest : public ::testing::Test {
 protected:
  Value Call(std::string_view name, std::initializer_list<ValueView> args = {}) { return registry.Call(name, args); }

  Names SortedNames() const {
    Names names = registry.Names();
    std::sort(names.begin(), names.end());
    return names;
  }

  // The registry must be declared before first, whose initializer already loads a module into it.
  Registry registry{nullptr, {}};
  std::shared_ptr<const Module> first = registry.Load({"first", First});
};

TEST_F(RegistryTest, GlobalNamesAndTableFieldsNeedNotAgree) {
  EXPECT_EQ(SortedNames(), (Names{"Shared", "first_Count", "first_Second", "first_Short", "first_Unload"}));
  for (const char* field : {"Second", "LongName", "Hidden"}) EXPECT_TRUE(first->FindField(field)) << field;
  for (const char* field : {"Short", "Shared", "Missing", ""}) EXPECT_FALSE(first->FindField(field)) << field;
  EXPECT_EQ(Call("first_Missing"), nil);
}

TEST_F(RegistryTest, MissingArgumentsAreNilAndSurplusOnesAreIgnored) {
  EXPECT_EQ(Call("first_Second", {1}), nil);
  EXPECT_EQ(Call("first_Second", {1, 2, 3}), 2);
  EXPECT_EQ(Call("first_Count"), 0);
  EXPECT_EQ(Call("first_Count", {1, nil, nil}), 2);
}

TEST_F(RegistryTest, TheLastLoadDecidesASharedName) {
  registry.Load({"other", Other});
  EXPECT_EQ(Call("Shared"), "other");
  registry.Load({"first", First});
  EXPECT_EQ(Call("Shared"), "first");
}

TEST_F(RegistryTest, AnUnloadWithdrawsItsOwnNamesOnlyUntilTheNextLoad) {
  registry.Load({"other", Other});
  EXPECT_EQ(Call("first_Unload"), "still running");
  // "Shared" survives because Other published it last; the Unload of First leaves a name alone
  // once another module has taken it over.
  EXPECT_EQ(SortedNames(), (Names{"Shared", "first_Short"}));
  EXPECT_EQ(Call("first_Unload"), nil);
  registry.Load({"first", First});
  EXPECT_EQ(Call("first_Second", {1, 2}), 2);
}

}  // namespace
}  // namespace gamecfg::test
