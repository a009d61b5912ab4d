/*
 * Exercises the public Config from loading a module to the end of its life. A load makes the
 * module's functions callable by global name and also returns a ModuleTable for that one load; the
 * checks follow answers and tables past reloads, moves, an Unload and the destruction of the
 * Config. Tests on the fixture share its config member, while the plain ones create their own so
 * that they can decide when it ends.
 */
#include "gamecfg/config.h"

#include <regex>

#include "tests/heap.h"
#include "tests/support.h"

namespace gamecfg::test {
namespace {

constexpr std::string_view kLauncher = "autoupdate/ini/autoupdate";

using ConfigTest = ModuleTest;

TEST_F(ConfigTest, AnUnknownModuleOrNameChangesNothing) {
  for (const char* module : {"ini/server_key_ta", "userdata", "ini/autoupdate", ""}) EXPECT_FALSE(config.Load(module));
  EXPECT_EQ(config.Call("UserData_GetServerType"), nil);
  EXPECT_EQ(config.Call(std::string_view()), nil);
  EXPECT_TRUE(config.Names().empty());
}

TEST_F(ConfigTest, TakesEveryKindOfArgumentAndHandsItBackUnchanged) {
  Load(kLauncher);
  // Nothing is stored under the first two arguments, so the call answers with its third one, the
  // default. That makes it a round trip for an arbitrary value.
  const auto echo = [&](const auto& arg) { return Call("AutoUpdate_GetBaseInfo", nullptr, Value(), arg); };
  const char* no_text = nullptr;
  EXPECT_EQ(echo(5000000000).AsInteger(), 5000000000);
  EXPECT_EQ(echo(0xFF00FF00).AsInteger(), 4278255360);
  // This value is beyond a signed 64-bit integer, so it becomes a double. With 53 significant
  // bits, 2^64-1 rounds up to 2^64.
  EXPECT_EQ(echo(~std::uint64_t{0}).AsFraction(), 0x1p64);
  EXPECT_EQ(echo(2.0).kind(), Kind::kFraction);
  EXPECT_EQ(echo(false).AsBoolean(), false);
  EXPECT_EQ(echo(std::string("a\0b", 3)).AsText(), std::string_view("a\0b", 3));
  EXPECT_EQ(echo(no_text), nil);

  std::vector<Value> args = {"WinScreen", "BaseWidth"};
  EXPECT_EQ(config.Call("AutoUpdate_GetBaseInfo", args), 1334);
  // The third argument is now "surplus", which sits in the place of the default, yet the stored
  // 1334 still wins.
  args.resize(100, "surplus");
  EXPECT_EQ(config.Call("AutoUpdate_GetBaseInfo", args), 1334);
}

template <typename T>
concept Passes = requires(Config config, T arg) {
  config.Call("BlackJack_GetCardPos", 100, arg);
};
// The 8-bit integer types are signed and unsigned char, so a check for character types has to
// refuse plain char without refusing those two.
static_assert(!Passes<char> && !Passes<char16_t>);
static_assert(Passes<std::int8_t> && Passes<std::uint8_t>);

TEST(Config, AnswersOutliveTheirArgumentsTheirModuleAndTheConfig) {
  Value stored, made, echoed, echoed_from_stack;
  {
    Config config;
    config.Load("ini/language");
    stored = config.Call("LanguageCfg_GetLanguageInfo", 0, "AniRes");
    made = config.Call("LanguageCfg_GetLanguageParam", "ar");
    echoed = config.Call("LanguageCfg_GetLanguageInfo", 9, "x", std::string(100, 'd'));
    char buffer[16] = "default";
    echoed_from_stack = config.Call("LanguageCfg_GetLanguageInfo", 9, "x", buffer);
    // The answer must already hold its own copy of the text, or this write would show up in it.
    buffer[0] = '!';
    config.Load("ini/language");
  }
  EXPECT_EQ(stored, "ani/control_en.ani");
  EXPECT_EQ(made, "\"language\":1");
  EXPECT_EQ(echoed, std::string(100, 'd'));
  EXPECT_EQ(echoed_from_stack, "default");
}

TEST(Config, AModuleTableServesItsOwnLoadOnly) {
  auto config = std::make_unique<Config>();
  ModuleTable earlier = config->Load("ini/permission").table.value();
  EXPECT_EQ(earlier.name(), "permission");
  EXPECT_EQ(earlier.Call("GetPermissonAmount"), 1);

  ModuleTable later = config->Load("ini/permission").table.value();
  // The second load takes the fields away from the first table, so the Unload below finds nothing
  // to run and cannot empty the newer load.
  EXPECT_FALSE(earlier.Has("Unload"));
  earlier.Call("Unload");
  EXPECT_EQ(later.Call("GetPermissonAmount"), 1);

  config.reset();
  EXPECT_EQ(later.Call("GetPermissonAmount"), nil);
}

TEST(Host, TellsTheTimeInFourteenDigitsByDefault) {
  const std::string now = Host().LocalTime();
  EXPECT_TRUE(std::regex_match(now, std::regex(R"(2\d{3}[01]\d[0-3]\d[0-2]\d[0-5]\d[0-6]\d)"))) << now;
}

TEST_F(ConfigTest, MovesWithItsModules) {
  LogIn(8);
  Config moved = std::move(config);
  EXPECT_EQ(moved.Call("UserData_GetServerType"), 8);
  EXPECT_EQ(config.Call("UserData_GetServerType"), nil);
  config = std::move(moved);
  EXPECT_EQ(config.Call("UserData_GetServerType"), 8);
}

TEST_F(ConfigTest, ALookupAllocatesNothingAndAnUnloadGivesMemoryBack) {
  Load(kLauncher);
  Load("ini/language");
  // Counting starts here, after the loads, so bytes() drops below zero once the Unload frees what
  // they had allocated.
  const HeapUse heap;
  config.Call("AutoUpdate_GetBaseInfo", "WinScreen", "BaseWidth", "a default text that is not needed");
  config.Call("LanguageCfg_GetLanguageInfo", 0, "GameAnnounceRes");
  config.Call("AutoUpdate_Unload");
  EXPECT_EQ(heap.allocations(), 0);
  EXPECT_LT(heap.bytes(), 0);
}

}  // namespace
}  // namespace gamecfg::test
