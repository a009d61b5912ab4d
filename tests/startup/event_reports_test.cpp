/*
 * Checks the event tables that feed the operations and analytics reports, and the log file that
 * goes with them. Some tests ask for exact answers, while two sweep whole ranges of numbers and
 * hold every row found to a pattern, so a new row is checked without a new test. The host records
 * what is written, which lets the tests read log lines and file names back.
 */
#include <algorithm>
#include <regex>

#include "tests/support.h"

namespace gamecfg::test {
namespace {

using EventReportsTest = ModuleTest;

// A value that is not text becomes an empty string. Numeric ids therefore have to be recognised
// before the patterns are tried.
std::string TextOf(const Value& value) { return std::string(value.AsText().value_or("")); }

TEST_F(EventReportsTest, AnOperationsEventHasAnIdAndATemplateUntilUnload) {
  // The address is built from the host name in the settings, so the Config must be replaced before
  // the module is loaded.
  config = Config(host, {.event_report_host = "ops.test"});
  Load("ini/operateevent");
  Expect("OperateEvent_GetEventUrl", {{{}, "http://ops.test/mobile/event/"}});
  Expect("OperateEvent_GetEventId", {{{2.0}, "Loading_ChooseServer_001600"}, {{3}, 11007}, {{6}, 11008}});
  Expect("OperateEvent_GetEventValue",
         {{{2}, R"({"game_client_version":"%s","action":"choose server","serverid":"%s"})"}});
  // Lookups that find their row write no log line.
  EXPECT_TRUE(host.writes.empty());
  Call("OperateEvent_Unload");
  Expect("OperateEvent_GetEventUrl", {{{}, nil}});
  // The address turns to nil after Unload, but an id turns to an empty string, the same answer as
  // for an unknown event.
  Expect("OperateEvent_GetEventId", {{{2}, ""}});
}

TEST_F(EventReportsTest, AnUnknownOperationsEventLogsNothingButItsNumber) {
  Load("ini/operateevent");
  Expect("OperateEvent_GetEventId", {{{40}, ""}, {{"Url"}, ""}, {{2.5}, ""}});
  Expect("OperateEvent_GetEventValue", {{{-7.0}, ""}, {{"2"}, ""}});
  std::string lines;
  // The bar marks the end of each write, so an extra or missing line shows. Whole numbers are
  // logged even when given as -7.0; text and 2.5 leave the number blank.
  for (const auto& write : host.writes) lines += write.content + '|';
  EXPECT_EQ(lines, "op type:40|op type:|op type:|op type:-7|op type:|");
}

TEST_F(EventReportsTest, EveryAssignedOperationsEventHasARowAndEveryRowTheRightForm) {
  Load("ini/operateevent");
  const std::regex id_form("Loading_[A-Z][A-Za-z0-9]*_[0-9]{6}");
  // The raw string needs the re delimiter because the pattern itself contains a bracket followed
  // by a quote, which would end a plain one.
  const std::regex value_form(R"re(\{"game_client_version":"%s","action":"[^"%]+"(,"[^"%]+":"(%s|[^"%]*)")*\})re");
  for (int n = 0; n <= 1200; ++n) {
    const bool assigned = (n <= 42 && n != 40) || (n >= 1001 && n <= 1016) || (n >= 1101 && n <= 1106);
    const Value id = Call("OperateEvent_GetEventId", n);
    // Only an unassigned number without a row is skipped. A row outside the ranges is still held
    // to both patterns, and an assigned number without a row fails.
    if (!assigned && id == "") continue;
    EXPECT_TRUE(id.AsInteger() || std::regex_match(TextOf(id), id_form)) << n;
    EXPECT_TRUE(std::regex_match(TextOf(Call("OperateEvent_GetEventValue", n)), value_form)) << n;
  }
}

TEST_F(EventReportsTest, EveryLiveAnalyticsIdHasARowOfTheRightFormAndNoRetiredOneHasAny) {
  Load("ini/analytic");
  // A format is filled in two stages, so it may hold a single %s for the first and a doubled %%s
  // that becomes %s for the second.
  const std::string member = R"re("[^"%]+":"(%s|%%s|[^"%]*)")re";
  const std::regex format_form("\\{" + member + "(," + member + ")*\\}");
  const std::regex code_form("Loading_(EVT_[A-Z0-9_]+|update_start)");
  // The cast is needed where char is signed: bytes above 127 would be negative there and never
  // pass the comparison.
  const auto is_chinese = [](char byte) { return static_cast<unsigned char>(byte) > 127; };
  for (int id = 1; id <= 1300; ++id) {
    const bool live = id == 1 || id == 3 || id == 24 || id == 31 || (id >= 36 && id <= 47) ||
                      (id >= 1001 && id <= 1020) || id == 1201 || id == 1202;
    // Numbers that are neither live nor retired, such as 48, may be empty, but if they have a row
    // it must have the right form.
    const bool retired = !live && (id <= 35 || (id >= 1101 && id <= 1104));
    const auto field = [&](const char* name) { return TextOf(Call("Analytics_Cfg_GetEventInfo", id, name)); };
    if (!live && field("code").empty()) continue;
    const std::string name = field("name");
    EXPECT_FALSE(retired) << id;
    EXPECT_NE(field("category"), "") << id;
    EXPECT_TRUE(std::regex_match(field("code"), code_form)) << id;
    EXPECT_TRUE(std::any_of(name.begin(), name.end(), is_chinese)) << id;
    EXPECT_TRUE(std::regex_match(field("format"), format_form)) << id;
  }
  Expect("Analytics_Cfg_GetEventInfo", {{{1, "name"}, "\xB8\xFC\xD0\xC2"},
                                        {{1, "category"}, "app_update"},
                                        {{24, "code"}, "Loading_EVT_CLICK_LOGIN"},
                                        {{24, "title", 9}, 9},
                                        {{2, "name", 9}, 9}});
}

TEST_F(EventReportsTest, TheFirstStageLeavesValidJsonAndAValidTemplate) {
  Load("ini/analytic");
  // The first stage fills in the version only and leaves %s for the ids. Quotes, backslashes and
  // control bytes are escaped for JSON, and each percent sign is doubled so that the second stage
  // prints it as it is. The length 7 is given because the text ends in a null byte. A version of
  // 2.0 is written as 2, and surplus arguments are ignored.
  Expect("Analytics_Cfg_GetCustomEvent",
         {{{38, 2.1}, R"({"so_version":"2.1","server id":"%s","role id":"%s"})"},
          {{1, 2.0, "surplus"}, R"({"so_version":"2","action":"update_start"})"},
          {{24, std::string_view("\"\\%s%\n\0", 7)}, R"({"so_version":"\"\\%%s%%\n\u0000","server id":"%s"})"},
          {{24}, R"({"so_version":"","server id":"%s"})"},
          {{1101, "2.1"}, ""}});
}

TEST_F(EventReportsTest, TheAnalyticsUnloadWithdrawsTheBareDebugSwitchAlone) {
  Load("ini/analytic");
  Expect("IsEnableDebug", {{{}, false}});
  Call("Analytics_Cfg_Unload");
  EXPECT_FALSE(config.Has("IsEnableDebug"));
  // The prefixed name of the same switch stays, as do the event rows and writefile.
  Expect("Analytics_Cfg_IsEnableDebug", {{{}, false}});
  Expect("Analytics_Cfg_GetEventInfo", {{{3, "category"}, "Loading"}});
  Expect("writefile", {{{"line"}, true}});
}

// All these modules publish the same bare name writefile, so each load replaces the one before and
// the file changes without an Unload.
TEST_F(EventReportsTest, TheServiceLoadedLastChoosesTheLogFile) {
  for (const auto& [module, file] : {std::pair{"ini/web", "okt.log"},
                                     {"ini/customservicecfg", "/debug/okt.log"},
                                     {"ini/operateevent", "debug/operateevent.log"},
                                     {"ini/operateweb", "debug/operateweb.log"},
                                     {"ini/analytic", "analytic.log"}}) {
    Load(module);
    // This has to stop the test on failure, because the next line reads the last write and there
    // might be none.
    ASSERT_EQ(Call("writefile", "line"), true);
    EXPECT_EQ(host.writes.back().name, file);
  }
}

}  // namespace
}  // namespace gamecfg::test
