// The steps and failures of installing, starting and logging in that the client reports to the operations endpoint:
// each event's id, and a JSON template whose "%s" the client fills in order, the first with its version.

#include "frame/debug_log.h"
#include "frame/module.h"
#include "ini/startup/web_text.h"

namespace gamecfg::ini {
namespace {

enum EventNumber {
  // In the game. 40 is unassigned.
  EVENT_10001 = 0,
  EVENT_11005 = 1,
  EVENT_11006 = 2,
  EVENT_11007 = 3,
  EVENT_11008 = 4,
  EVENT_11008_1 = 5,
  EVENT_11008_2 = 6,
  EVENT_11009 = 7,
  EVENT_110010 = 8,
  EVENT_110011 = 9,
  EVENT_110012 = 10,
  EVENT_110013 = 11,
  EVENT_110013_1 = 12,
  EVENT_110014 = 13,
  EVENT_110015 = 14,
  EVENT_INIT_SDK = 15,
  EVENT_INIT_SDK_SUC = 16,
  EVENT_INIT_SDK_FAIL = 17,
  EVENT_LOGIN_SDK = 18,
  EVENT_LOGIN_SDK_SUC = 19,
  EVENT_LOGIN_SDK_FAIL = 20,
  EVENT_SWITCH_SDK = 21,
  EVENT_BEGIN_CONECT_SERVER = 22,
  EVENT_NEW_SLOT = 23,
  EVENT_110018 = 24,
  EVENT_ClickLoginButton = 25,
  EVENT_ChooseProf = 26,
  EVENT_LoginServer = 27,
  EVENT_EnterInterface = 28,
  EVENT_Fail_ConnectAccountServer = 29,
  EVENT_FAIL_CONNECTACCOUNTSERVER_1 = 30,
  EVENT_Fail_ConnectServer = 31,
  EVENT_Fail_LiStServer_Connect = 32,
  EVENT_Fail_LiStServer_GetAreaServer = 33,
  EVENT_Fail_LOGIN_SDK = 34,
  EVENT_Fail_LiStServer_GetArea = 35,
  EVENT_Fail_RecomandServer = 36,
  EVENT_Fail_LiStServer_GetLocal = 37,
  EVENT_Fail_RecomandServer_GetLocal = 38,
  EVENT_FAIL_CREATEROLE = 39,
  EVENT_FAIL_RECOMANDSERVER_LOCAL_GAMESETUP = 41,
  EVENT_FAIL_LANGUAGE = 42,

  // Before the game is initialised.
  EVENT_11000 = 1001,
  EVENT_11001 = 1002,
  EVENT_11002 = 1003,
  EVENT_11002_1 = 1004,
  EVENT_11003 = 1005,
  EVENT_11003_1 = 1006,
  EVENT_11004 = 1007,
  EVENT_CheckUpdate_1 = 1008,
  EVENT_CheckUpdate_2 = 1009,
  EVENT_CheckUpdate_3 = 1010,
  EVENT_InitV5Engine = 1011,
  EVENT_GetUpdateInfo = 1012,
  EVENT_Fail_InitV5Engine = 1013,
  EVENT_Fail_ConnectUpdateServer = 1014,
  EVENT_Fail_ConnectUpdateServer_1 = 1015,
  EVENT_Fail_Download = 1016,

  // In the Android platform layer.
  EVENT_InitResource = 1101,
  EVENT_InitResourceSuccess = 1102,
  EVENT_Fail_InitResource = 1103,
  EVENT_SoBegin = 1104,
  EVENT_SoEnd = 1105,
  EVENT_Fail_So = 1106,
};

// `open_members` follow the action, each with a placeholder.
Table Event(const Literal& id, const char* action, std::initializer_list<const char*> open_members = {}) {
  const std::string opening = std::string(R"("game_client_version":"%s","action":")") + action + '"';
  return {{"EventId", id}, {"EventValue", JsonTemplate(opening, open_members, "%s")}};
}

// clang-format off
// Starter data: the events whose ids and templates a deployment agrees with its endpoint.
Table StarterEvents() {
  return {
      {EVENT_10001,               Event("Loading_StartGame_900000",          "start game")},
      {EVENT_11009,               Event("Loading_ClickLogin_900007",         "click login")},
      {EVENT_110011,              Event("Loading_CreateRole_900009",         "create role")},
      {EVENT_110012,              Event("Loading_ShowPlayPreference_900010", "show play preference")},
      {EVENT_110013,              Event("Loading_PreferTexas_900011",        "prefer texas")},
      {EVENT_110013_1,            Event("Loading_PreferRolePlaying_900012",  "prefer role playing")},
      {EVENT_110014,              Event("Loading_LoadMap_900013",            "load map")},
      {EVENT_110015,              Event("Loading_EnterMap_900014",           "enter map")},
      {EVENT_INIT_SDK,            Event("Loading_InitSdk_900015",            "init sdk")},
      {EVENT_INIT_SDK_SUC,        Event("Loading_InitSdkCompleted_900016",   "init sdk completed")},
      {EVENT_INIT_SDK_FAIL,       Event("Loading_InitSdkFailed_900017",      "init sdk failed")},
      {EVENT_LOGIN_SDK,           Event("Loading_LoginSdk_900018",           "login sdk")},
      {EVENT_LOGIN_SDK_SUC,       Event("Loading_LoginSdkCompleted_900019",  "login sdk completed")},
      {EVENT_LOGIN_SDK_FAIL,      Event("Loading_LoginSdkFailed_900020",     "login sdk failed")},
      {EVENT_SWITCH_SDK,          Event("Loading_SwitchSdk_900021",          "switch sdk")},
      {EVENT_BEGIN_CONECT_SERVER, Event("Loading_ConnectServer_900022",      "connect server")},
      {EVENT_NEW_SLOT,            Event("Loading_PlayNewSlot_900023",        "play new slot")},
      {EVENT_110018,              Event("Loading_DeviceLanguage_900024",     "device language", {"language"})},
      {EVENT_ClickLoginButton,    Event("Loading_ClickLoginButton_900025",   "click login button")},
      {EVENT_ChooseProf,          Event("Loading_ChooseProfession_900026",   "choose profession", {"type"})},
      {EVENT_LoginServer,         Event("Loading_LoginServer_900027",        "login server")},
      {EVENT_EnterInterface,      Event("Loading_EnterMainScreen_900028",    "enter main screen")},

      {EVENT_Fail_ConnectAccountServer,
       Event("Loading_AccountServerFailed_900029",          "account server failed")},
      {EVENT_FAIL_CONNECTACCOUNTSERVER_1,
       Event("Loading_AccountServerOtherFault_900030",      "account server other fault")},
      {EVENT_Fail_ConnectServer,
       Event("Loading_ConnectServerFailed_900031",          "connect server failed")},
      {EVENT_Fail_LiStServer_Connect,
       Event("Loading_ListServerFailed_900032",             "list server failed")},
      {EVENT_Fail_LiStServer_GetAreaServer,
       Event("Loading_AreaServersFailed_900033",            "area servers failed")},
      {EVENT_Fail_LOGIN_SDK,
       Event("Loading_LoginSdkFault_900034",                "login sdk fault")},
      {EVENT_Fail_LiStServer_GetArea,
       Event("Loading_AreaListFailed_900035",               "area list failed")},
      {EVENT_Fail_RecomandServer,
       Event("Loading_RecommendedServerFailed_900036",      "recommended server failed")},
      {EVENT_Fail_LiStServer_GetLocal,
       Event("Loading_LocalServerListFailed_900037",        "local server list failed")},
      {EVENT_Fail_RecomandServer_GetLocal,
       Event("Loading_LocalRecommendedServerFailed_900038", "local recommended server failed")},
      {EVENT_FAIL_CREATEROLE,
       Event("Loading_CreateRoleFailed_900039",             "create role failed")},
      {EVENT_FAIL_RECOMANDSERVER_LOCAL_GAMESETUP,
       Event("Loading_LocalGameSetupFailed_900041",         "local game setup failed")},
      {EVENT_FAIL_LANGUAGE,
       Event("Loading_LanguageFailed_900042",               "language failed")},

      {EVENT_11000,                      Event("Loading_Launch_901001",                  "launch")},
      {EVENT_11001,                      Event("Loading_FirstUpdateCheck_901002",        "first update check")},
      {EVENT_CheckUpdate_1,              Event("Loading_UpdateCheckAfterLogin_901008",   "update check after login")},
      {EVENT_CheckUpdate_2,              Event("Loading_UpdateCheckBeforeServer_901009", "update check before server")},
      {EVENT_CheckUpdate_3,              Event("Loading_OtherUpdateCheck_901010",        "other update check")},
      {EVENT_InitV5Engine,               Event("Loading_InitEngine_901011",              "init engine")},
      {EVENT_GetUpdateInfo,              Event("Loading_GetUpdateInfo_901012",           "get update info")},
      {EVENT_Fail_InitV5Engine,          Event("Loading_InitEngineFailed_901013",        "init engine failed")},
      {EVENT_Fail_ConnectUpdateServer,   Event("Loading_UpdateServerFailed_901014",      "update server failed")},
      {EVENT_Fail_ConnectUpdateServer_1, Event("Loading_UpdateServerOtherFault_901015",  "update server other fault")},
      {EVENT_Fail_Download,              Event("Loading_DownloadFailed_901016",          "download failed")},

      {EVENT_InitResource,        Event("Loading_InitResource_901101",          "init resource")},
      {EVENT_InitResourceSuccess, Event("Loading_InitResourceCompleted_901102", "init resource completed")},
      {EVENT_Fail_InitResource,   Event("Loading_InitResourceFailed_901103",    "init resource failed")},
      {EVENT_SoBegin,             Event("Loading_LoadLibrary_901104",           "load library")},
      {EVENT_SoEnd,               Event("Loading_LoadLibraryCompleted_901105",  "load library completed")},
      {EVENT_Fail_So,             Event("Loading_LoadLibraryFailed_901106",     "load library failed")}};
}

struct Tables {
  const Settings& settings;

  // The endpoint's address beside the rows by event number. Some ids are integers, and three events share one.
  Table EventInfo = Table{
      {"Url", Concat("http://", settings.event_report_host, "/mobile/event/")},
      {EVENT_11002,   Event("Loading_Download_000200",          "download",           {"version", "code", "volume"})},
      {EVENT_11002_1, Event("Loading_DownloadCompleted_000300", "download completed", {"code", "volume", "time"})},
      {EVENT_11003,   Event("Loading_Unzip_000400",             "unzip",              {"code", "volume"})},
      {EVENT_11003_1, Event("Loading_UnzipCompleted_000500",    "unzip completed",    {"code", "volume"})},
      {EVENT_11004,   Event("Loading_InstallCompleted_000600",  "install completed",  {"code", "volume"})},
      {EVENT_11005,   Event("Loading_ShowServerList_001500",    "show serverlist")},
      {EVENT_11006,   Event("Loading_ChooseServer_001600",      "choose server",      {"serverid"})},
      {EVENT_11007,   Event(11007,                              "Click Sign Up Button")},
      {EVENT_11008,   Event(11008,                              "Click AccoutID Box")},
      {EVENT_11008_1, Event(11008,                              "Click Password Box")},
      {EVENT_11008_2, Event(11008,                              "Click Submit Box")},
      {EVENT_110010,  Event("Loading_ClickNameBox_001900",      "click name box")}} +
      FillGaps(StarterEvents());
};
// clang-format on

// Only an integer reaches the log: a text in its place could be anything.
Cell EventField(const Module& module, const Tables& t, Cell number, Cell field) {
  const Cell value = t.EventInfo[number][field];
  if (value.IsNil()) WriteDebugLog(module, Concat("op type:", Cell(number.AsInteger()).Or("")));
  return value.Or("");
}

}  // namespace

void OperateEvent(Module& module) {
  module.Name("OperateEvent");
  auto& t = module.Own<Tables>(module.settings());
  module.Publish("GetEventUrl", [&] { return t.EventInfo["Url"]; });
  module.Publish("GetEventId", [&](Arg number) { return EventField(module, t, number, "EventId"); });
  module.Publish("GetEventValue", [&](Arg number) { return EventField(module, t, number, "EventValue"); });
  module.Publish("Unload", [&] { Drop(t.EventInfo); });
  PublishDebugLog(module, "debug/operateevent.log");
}

}  // namespace gamecfg::ini
