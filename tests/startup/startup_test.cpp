/*
 * Checks the modules for login flags, server lists, languages, update settings, permissions and
 * the loading dialog. The tests load a module by its path into a Config, then call its published
 * functions by name and compare the answers. What a call changes stays in that Config, so the
 * order of calls within a test matters, while the next test begins with a fresh fixture.
 */
#include "tests/support.h"

namespace gamecfg::test {
namespace {

class UserDataTest : public ModuleTest {
 protected:
  void ExpectLogin(ValueView server_type, ValueView is_new, ValueView is_passion) {
    Expect("UserData_GetServerType", {{{}, server_type}});
    Expect("UserData_IsNewServer", {{{}, is_new}});
    Expect("UserData_IsPassionServer", {{{}, is_passion}});
  }
};

TEST_F(UserDataTest, FlagsStayOnUntilAResetAndANewLoadUnsetsAll) {
  LogIn(16.0);
  ExpectLogin(16, nil, true);
  // Type 16 turned on the passion flag and 8 adds the new-server flag; the 0 that follows replaces
  // the type but turns off neither.
  Call("UserData_SetServerType", 8);
  Call("UserData_SetServerType", 0);
  ExpectLogin(0, true, true);
  for (const char* reset : {"UserData_ResetDynamicData", "UserData_Unload"}) {
    // 28 is 16 + 8 + 4, so both flags are on again before each of the two resets.
    Call("UserData_SetServerType", 28);
    Call(reset);
    ExpectLogin(0, false, false);
  }
  Load("ini/userdata");
  ExpectLogin(nil, nil, nil);
}

TEST_F(UserDataTest, OnlyAWholeNumberIsAServerType) {
  LogIn(4);
  // 1e300 is whole but does not fit in 64 bits. The type must still be 4 afterwards, which
  // contains neither flag.
  Expect("UserData_SetServerType", {{{}, nil}, {{"8"}, nil}, {{8.5}, nil}, {{true}, nil}, {{1e300}, nil}});
  ExpectLogin(4, nil, nil);
}

TEST(UserData, TestsItsFlagsWithTheClientsAnd) {
  struct : Host {
    // These answers contradict real bit arithmetic for type 16: flag 8 counts as set and flag 16
    // does not. They also show that a nonzero -1 is not taken as set.
    std::int64_t Cpp_And(std::int64_t, std::int64_t flag) override { return flag == 8 ? 1 : -1; }
  } host;
  Config config(host);
  config.Load("ini/userdata");
  config.Call("UserData_SetServerType", 16);
  EXPECT_EQ(config.Call("UserData_IsNewServer"), true);
  EXPECT_EQ(config.Call("UserData_IsPassionServer"), nil);
}

using StartUpTest = ModuleTest;

TEST_F(StartUpTest, ServerSwitchesKnowTheDeploymentsNamesExactly) {
  // The new Config has no modules, so both loads must follow this line.
  config = Config(host, {.listed_server = "Lake", .joystick_server = "J7"});
  Load("ini/serverlist_cn");
  Load("ini/serverlist_type");
  Expect("serverlist_cn_IsServerValid", {{{"Lake"}, 1}, {{"lake"}, 0}, {{""}, 0}, {{"J7"}, 0}});
  Expect("serverlist_type_GetServerType", {{{"J7"}, 1}, {{"Lake"}, 0}});
  Call("serverlist_type_Unload");
  Expect("serverlist_type_GetServerType", {{{"J7"}, 0}});
}

TEST_F(StartUpTest, ALocaleRunsInOneLanguageAndMayReportAnother) {
  Load("ini/language");
  // "ta" has ID 7 here but reports language 2 below. The unlisted "AR" and a missing locale both
  // give 2.
  Expect("LanguageCfg_GetLanguageID", {{{"ar"}, 1}, {{"ta"}, 7}, {{"zh_cn"}, 2}, {{"AR"}, 2}, {{}, 2}});
  Expect("LanguageCfg_GetLanguageParam",
         {{{"ar"}, "\"language\":1"}, {{"ta"}, "\"language\":2"}, {{"de"}, "\"language\":6"}});
}

TEST_F(StartUpTest, ResourceSetsAreFoundByIndexAndByIdAlsoAfterUnload) {
  Load("ini/language");
  Call("LanguageCfg_Unload");
  // Indexes start at 0, which is English here, while ID 1 below is Arabic. The text "2" does not
  // match the numeric ID 2.
  Expect("LanguageCfg_GetLanguageInfo", {{{0, "ServerKeyRes"}, "ini/server_key_en"},
                                         {{3, "ServerKeyRes", "none"}, "none"},
                                         {{"Amount", "ID", -1}, -1},
                                         {{0, "Font"}, nil}});
  Expect("LanguageCfg_GetLanguageInfoByID", {{{1, "ServerStrRes"}, "ini/server_ar_res.ini"},
                                             {{7, "ServerKeyRes"}, "ini/server_key_ta"},
                                             {{5, "AniRes", "none"}, "none"},
                                             {{"2", "AniRes"}, nil}});
}

TEST_F(StartUpTest, BaseInfoAnswersTheDefaultForWhatIsMissingOrDropped) {
  Load("autoupdate/ini/autoupdate");
  // A stored 0 wins over the default 7; a missing field or section gives the default.
  Expect("AutoUpdate_GetBaseInfo", {{{"GraphicDetail", "Data"}, 1648361472},
                                    {{"WinScreen", "IsIpad", 7}, 0},
                                    {{"WinScreen", "Depth", 7}, 7},
                                    {{"Other", "Data", 7}, 7}});
  Call("AutoUpdate_Unload");
  Expect("AutoUpdate_GetBaseInfo", {{{"WinScreen", "BaseWidth", 7}, 7}});
}

TEST_F(StartUpTest, TheCameraPermissionLiesBeyondTheCount) {
  Load("ini/permission");
  Expect("permission_GetPermissonAmount", {{{}, 1}});
  // With an amount of 1, a loop from 0 up to the amount would stop before index 1.
  Expect("permission_GetPermissonByIndex", {{{1}, "android.permission.CAMERA"}, {{2}, nil}, {{"amount"}, nil}});
  Call("permission_Unload");
  Expect("permission_GetPermissonAmount", {{{}, nil}});
}

TEST_F(StartUpTest, TheLoadingDialogKnowsTheChineseVersionInGbkOnly) {
  Load("ini/dlgloadingcfg");
  // The escaped bytes are 中文 in GBK; the same word in this file's UTF-8 is unknown and gets the
  // default.
  Expect("DlgLoadingCfg_GetSupportVersion", {{{"\xD6\xD0\xCE\xC4", 9}, 1}, {{"中文", 9}, 9}, {{"English", 9}, 0}});
  Expect("DlgLoadingCfg_GetLocationEffectOffset", {{{"\xD6\xD0\xCE\xC4", "x"}, 780}, {{"English", "x", 9}, 9}});
  Expect("DlgLoadingCfg_GetOffset", {{{"TextOffset", "x"}, -360}, {{"TipOffset", "z", 9}, 9}});
}

}  // namespace
}  // namespace gamecfg::test
