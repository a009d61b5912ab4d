/*
 * Runs the "writefile" function that PublishDebugLog registers against a real Host, then looks at
 * what is on disk as well as at the reported result. The fixture gives each test its own temporary
 * folder and removes it afterwards. Folder, host and registry are declared in that order because
 * each is built from the one before.
 */
#include "frame/debug_log.h"

#include <cstdlib>
#include <filesystem>
#include <fstream>

#include "frame/registry.h"
#include "tests/support.h"

namespace gamecfg::test {
namespace {

namespace fs = std::filesystem;

fs::path MakeTemporaryFolder() {
  std::string name = fs::temp_directory_path() / "gamecfg-XXXXXX";
  // mkdtemp replaces the six X characters in place, so name holds the path of the created folder
  // from here on.
  if (!mkdtemp(name.data())) std::abort();
  return name;
}

// The default Host's writer, on a folder of its own.
class DebugLogTest : public ::testing::Test {
 protected:
  DebugLogTest() {
    registry.Load({"plain", [](Module& module) { PublishDebugLog(module, "plain.log"); }});
  }
  ~DebugLogTest() override { fs::remove_all(folder); }

  Value WriteFile(std::initializer_list<ValueView> args) { return registry.Call("writefile", args); }

  std::string Content(const char* name) const {
    std::ifstream file(folder / name, std::ios::binary);
    return {std::istreambuf_iterator<char>(file), {}};
  }

  fs::path folder = MakeTemporaryFolder();
  Host host{folder};
  Registry registry{&host, {}};
};

TEST_F(DebugLogTest, ReplacesTheContentUnlessTheModeAppends) {
  EXPECT_EQ(WriteFile({"a long first line"}), true);
  // The content is data and not a format, and its zero byte counts: these 3 bytes plus the 4 of
  // "more" give the 7 expected below.
  EXPECT_EQ(WriteFile({std::string_view("%s\0", 3)}), true);
  EXPECT_EQ(WriteFile({"more", "ab"}), true);
  EXPECT_EQ(Content("plain.log"), std::string_view("%s\0more", 7));
  EXPECT_EQ(WriteFile({""}), true);
  EXPECT_EQ(Content("plain.log"), "");
}

TEST_F(DebugLogTest, TouchesNoFileForABadModeOrContent) {
  for (const ValueView mode : std::initializer_list<ValueView>{"r", "rb", "", "w,ccs=UTF-8", "wq", 1, false}) {
    EXPECT_EQ(WriteFile({"text", mode}), false) << mode;
  }
  EXPECT_EQ(WriteFile({}), false);
  EXPECT_EQ(WriteFile({12}), false);
  EXPECT_TRUE(fs::is_empty(folder));
}

TEST_F(DebugLogTest, ReportsAMissingFolderAndAFullDisk) {
  // Opening this device succeeds and the text fits the stream's buffer, so the failure appears
  // only when the buffer is written out.
  fs::create_symlink("/dev/full", folder / "plain.log");
  EXPECT_EQ(WriteFile({"short enough to fail only when it is flushed"}), false);

  registry.Load({"nested", [](Module& module) { PublishDebugLog(module, "debug/nested.log"); }});
  EXPECT_EQ(WriteFile({"text"}), false);
  EXPECT_FALSE(fs::exists(folder / "debug"));
}

TEST_F(DebugLogTest, AModulesOwnLineGoesToTheWriterPublishedLast) {
  const auto early = registry.Load({"early", [](Module& module) { PublishDebugLog(module, "early.log"); }});
  registry.Load({"late", [](Module& module) { PublishDebugLog(module, "late.log"); }});
  // The line is written on behalf of the early module, but "writefile" now belongs to the late
  // one, and its file receives the text.
  WriteDebugLog(*early, "line");
  EXPECT_EQ(Content("late.log"), "line");
  EXPECT_FALSE(fs::exists(folder / "early.log"));
}

}  // namespace
}  // namespace gamecfg::test
