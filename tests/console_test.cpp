/*
 * Tests the text console: how values are read and printed, and how a script of commands is played.
 * Played runs a whole script in memory and keeps its answers, its errors and whether all lines
 * ran, so that a test can compare complete output. The notation tests go through ReadAndPrint,
 * which turns one written value into its printed form.
 */
#include "console/console.h"

#include <sstream>

#include "console/notation.h"
#include "tests/support.h"

namespace gamecfg::console {
namespace {

struct Played {
  explicit Played(const std::string& script, Display display = Display::kAnswers) {
    std::istringstream in(script);
    all_ran = Play(in, display, answers, errors);
  }

  std::ostringstream answers;
  std::ostringstream errors;
  bool all_ran;
};

std::string ReadAndPrint(std::string_view written) {
  const auto value = Reader(written).TakeValue();
  return value ? Print(*value) : "unreadable";
}

// The list holds the cases that are easily lost on the way: the smallest 64-bit integer, 1.0 as
// distinct from 1, the sign of -0.0 and the smallest positive double.
TEST(Notation, ValuesReadAndPrintAlike) {
  for (const char* written : {"nil", "true", "false", "-360", "-9223372036854775808", "0.4", "1.0", "-0.0", "1e308",
                              "5e-324", "nan", "inf", "-inf", R"("")", R"("a \"#\" \\ \n\x00\x7F\xD6")"}) {
    EXPECT_EQ(ReadAndPrint(written), written);
  }
  EXPECT_EQ(ReadAndPrint("0xFF00FF00"), "4278255360");
  // Printing uses one form for each byte: a raw tab becomes \x09, a byte outside ASCII stays
  // escaped, and \x41 comes out as a plain A.
  EXPECT_EQ(ReadAndPrint("\"\t\xD6\\x41\""), R"("\x09\xD6A")");
}

// Numbers out of range are refused, not rounded or wrapped: 1e999 does not become inf, and
// 9223372036854775808, one above the largest 64-bit integer, is rejected in decimal and in hex
// alike.
TEST(Notation, RefusesWhatIsNoValue) {
  for (const char* written : {"", "x", "-", "--1", "1x", "1.2.3", "1e999", "0x", "0x-1", "9223372036854775808",
                              "0x8000000000000000", R"("open)", R"("\)", R"("\q")", R"("\x4")", R"("\x-1")"}) {
    EXPECT_EQ(ReadAndPrint(written), "unreadable") << written;
  }
}

// Blank lines and comments give no output, but names prints an empty line while nothing is loaded.
// An unknown operation is an answer with a remark and no error, so all_ran stays true.
TEST(Console, PrintsOneLineForEachCommand) {
  const Played played(
      "# a comment\n\nnames\nload ini/serverlist_cn\r\n  names\n"
      "serverlist_cn_IsServerValid( \"ListedServer\" , 2 )  # surplus\n"
      "serverlist_cn.Unload()\nserverlist_cn.IsServerValid(\"ListedServer\")\n"
      "Nothing()\nNothing.Unload()\nset KEY_TYPE_STR 1\nset clock 20210304050607\nload all");
  EXPECT_EQ(played.answers.str(),
            "\nserverlist_cn\nserverlist_cn_IsServerValid serverlist_cn_Unload\n1\nnil\n0\n"
            "nil  # no operation under this name\nnil  # no operation under this name\nok\nok\nok\n");
  EXPECT_EQ(played.errors.str(), "");
  EXPECT_TRUE(played.all_ran);
}

TEST(Console, ShowsAScriptsCommandsAboveTheirAnswers) {
  EXPECT_EQ(Played("# comment\nload ini/userdata\n", Display::kCommands).answers.str(),
            "> load ini/userdata\nUserData\n");
}

TEST(Console, SkipsTheByteOrderMarkBeforeTheFirstLineOnly) {
  const std::string mark = "\xEF\xBB\xBF";
  const Played played(mark + "load ini/userdata\n" + mark + "UserData_GetServerType()\n");
  EXPECT_EQ(played.answers.str(), "UserData\n");
  EXPECT_TRUE(played.errors.str().starts_with("line 2: expected ")) << played.errors.str();
  EXPECT_EQ(Played(mark + "load ini/userdata\n", Display::kCommands).answers.str(), "> load ini/userdata\nUserData\n");
  EXPECT_EQ(Played(mark + "# saved on Windows\r\nnames\n").errors.str(), "");
}

TEST(Console, ReportsABadLineAndGoesOn) {
  for (const std::string bad :
       {"load", "load ini/nothing", "load ini/language now", "set clock 2021", "set other 1", "set KEY_TYPE_STR",
        "names all", "Name", "Name(1", "Name(1,)", "Name.()", "(1)", "UserData_SetServerType(8) x"}) {
    const Played played("load ini/userdata\n\n" + bad + "\nUserData_GetServerType()\n");
    const std::string errors = played.errors.str();
    EXPECT_EQ(played.answers.str(), "UserData\nnil\n") << bad;
    EXPECT_TRUE(errors.starts_with("line 3: expected ") && errors.find('\n') == errors.size() - 1) << errors;
    EXPECT_FALSE(played.all_ran) << bad;
  }
}

}  // namespace
}  // namespace gamecfg::console
