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

// Of lower-case ASCII words.
std::string CamelCase(std::string_view words) {
  std::string joined;
  bool starts_word = true;
  for (const char letter : words) {
    if (letter != ' ') joined += starts_word ? static_cast<char>(letter - 'a' + 'A') : letter;
    starts_word = letter == ' ';
  }
  return joined;
}

// Starter data: the events whose ids and templates a deployment agrees with its endpoint. The ids are made of the
// action and 900000 plus the event number.
Table StarterEvents() {
  Table events;
  const auto add = [&](EventNumber number, const char* action, std::initializer_list<const char*> open_members = {}) {
    events.Set(number, Event(Concat("Loading_", CamelCase(action), "_", 900000 + number), action, open_members));
  };
  // clang-format off
  add(EVENT_10001,                               "start game");
  add(EVENT_11009,                               "click login");
  add(EVENT_110011,                              "create role");
  add(EVENT_110012,                              "show play preference");
  add(EVENT_110013,                              "prefer texas");
  add(EVENT_110013_1,                            "prefer role playing");
  add(EVENT_110014,                              "load map");
  add(EVENT_110015,                              "enter map");
  add(EVENT_INIT_SDK,                            "init sdk");
  add(EVENT_INIT_SDK_SUC,                        "init sdk completed");
  add(EVENT_INIT_SDK_FAIL,                       "init sdk failed");
  add(EVENT_LOGIN_SDK,                           "login sdk");
  add(EVENT_LOGIN_SDK_SUC,                       "login sdk completed");
  add(EVENT_LOGIN_SDK_FAIL,                      "login sdk failed");
  add(EVENT_SWITCH_SDK,                          "switch sdk");
  add(EVENT_BEGIN_CONECT_SERVER,                 "connect server");
  add(EVENT_NEW_SLOT,                            "play new slot");
  add(EVENT_110018,                              "device language", {"language"});
  add(EVENT_ClickLoginButton,                    "click login button");
  add(EVENT_ChooseProf,                          "choose profession", {"type"});
  add(EVENT_LoginServer,                         "login server");
  add(EVENT_EnterInterface,                      "enter main screen");
  add(EVENT_Fail_ConnectAccountServer,           "account server failed");
  add(EVENT_FAIL_CONNECTACCOUNTSERVER_1,         "account server other fault");
  add(EVENT_Fail_ConnectServer,                  "connect server failed");
  add(EVENT_Fail_LiStServer_Connect,             "list server failed");
  add(EVENT_Fail_LiStServer_GetAreaServer,       "area servers failed");
  add(EVENT_Fail_LOGIN_SDK,                      "login sdk fault");
  add(EVENT_Fail_LiStServer_GetArea,             "area list failed");
  add(EVENT_Fail_RecomandServer,                 "recommended server failed");
  add(EVENT_Fail_LiStServer_GetLocal,            "local server list failed");
  add(EVENT_Fail_RecomandServer_GetLocal,        "local recommended server failed");
  add(EVENT_FAIL_CREATEROLE,                     "create role failed");
  add(EVENT_FAIL_RECOMANDSERVER_LOCAL_GAMESETUP, "local game setup failed");
  add(EVENT_FAIL_LANGUAGE,                       "language failed");
  add(EVENT_11000,                               "launch");
  add(EVENT_11001,                               "first update check");
  add(EVENT_CheckUpdate_1,                       "update check after login");
  add(EVENT_CheckUpdate_2,                       "update check before server");
  add(EVENT_CheckUpdate_3,                       "other update check");
  add(EVENT_InitV5Engine,                        "init engine");
  add(EVENT_GetUpdateInfo,                       "get update info");
  add(EVENT_Fail_InitV5Engine,                   "init engine failed");
  add(EVENT_Fail_ConnectUpdateServer,            "update server failed");
  add(EVENT_Fail_ConnectUpdateServer_1,          "update server other fault");
  add(EVENT_Fail_Download,                       "download failed");
  add(EVENT_InitResource,                        "init resource");
  add(EVENT_InitResourceSuccess,                 "init resource completed");
  add(EVENT_Fail_InitResource,                   "init resource failed");
  add(EVENT_SoBegin,                             "load library");
  add(EVENT_SoEnd,                               "load library completed");
  add(EVENT_Fail_So,                             "load library failed");
  // clang-format on
  return events;
}

// clang-format off
struct Tables {
  const Settings& settings;

  // The endpoint's address beside the rows by event number. Some ids are integers, and three events share one.
  Table EventInfo = StarterEvents() + Table{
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
      {EVENT_110010,  Event("Loading_ClickNameBox_001900",      "click name box")}};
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
