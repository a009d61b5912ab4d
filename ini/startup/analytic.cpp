// The events that the client reports through its analytics SDK: each one's category, code, Chinese display name and
// JSON format. A format is filled in two stages: its "%s" here, and its "%%s" afterwards by the client.

#include "frame/debug_log.h"
#include "frame/gbk.h"
#include "frame/module.h"
#include "ini/startup/web_text.h"

namespace gamecfg::ini {
namespace {

// A new event takes the id above its group's last used one. The gaps are retired ids, which are never assigned again.
enum AnalyticsEventId {
  // Ordinary events.
  EVT_UPDATE = 1,
  EVT_ACTIVE_DEVICE = 3,
  EVT_CLICK_LOGIN = 24,
  EVT_ENTER_INTERFACE = 31,
  EVT_110018 = 36,
  EVT_NEW_SLOT = 37,
  EVT_START_TEXAS_GAME = 38,
  EVT_SKIP_TEXAS_GAME = 39,
  EVT_FIRST_CLICK_QUICKPLAY = 40,
  EVT_FIRST_CLICK_CHOOSETABLE = 41,
  EVT_FIRST_CLICK_JOIN = 42,
  EVT_CLICK_ACTIVITY = 43,
  EVT_CLICK_FIRST_ACHIEVENT = 44,
  EVT_VOICE_SEND = 45,
  EVT_VOICE_RECIEVE_PLAY = 46,
  EVT_GUIDE_CLICK_CLOSE = 47,

  // Exceptions.
  EVT_FAIL_CONNECTUPDATESERVER = 1001,
  EVT_FAIL_CONNECTUPDATESERVER_1 = 1002,
  EVT_FAIL_DOWNLOAD = 1003,
  EVT_FAIL_UPDATE = 1004,
  EVT_FAIL_INIT_SDK = 1005,
  EVT_FAIL_LOGIN_SDK = 1006,
  EVT_FAIL_RECOMANDSERVER_GETLOCAL_GAMESETUP = 1007,
  EVT_FAIL_RECOMANDSERVER_LOCAL_INFO = 1008,
  EVT_FAIL_LISTSERVER_GETAREASERVER = 1009,
  EVT_FAIL_LISTSERVER_GETAREA = 1010,
  EVT_FAIL_ACCOUNT_SERVER_GETLIST = 1011,
  EVT_FAIL_RECOMANDSERVER = 1012,
  EVT_FAIL_ACCOUNT_SERVER_LOGIN_LOCAL = 1013,
  EVT_FAIL_ACCOUNT_SERVER_LOGIN_LOCAL_1 = 1014,
  EVT_FAIL_GAME_SERVER_LOGIN = 1015,
  EVT_FAIL_CREATEROLE = 1016,
  EVT_FAIL_LANGUAGE = 1017,
  EVT_FAIL_FAST_SERVER_SELECT = 1018,
  EVT_FAIL_ACCOUNT_SERVER_LOGIN_TIMEOUT = 1019,
  EVT_FAIL_ACCOUNT_SERVER_LOGIN_LOCAL_2 = 1020,

  // Exceptions in the Android platform layer. Its ordinary events, 1101 to 1104, are all retired.
  EVT_FAIL_SO = 1201,
  EVT_FAIL_INITRESOURCE = 1202,
};

// The version, then the action if there is one, then the `open_members`, which are left to the client.
std::string Format(std::initializer_list<const char*> open_members, const char* action = nullptr) {
  std::string opening = R"("so_version":"%s")";
  if (action) opening.append(R"(,"action":")").append(action).append("\"");
  return JsonTemplate(opening, open_members, "%%s");
}

// clang-format off
// Starter data: a deployment puts the themed slot machine's own Chinese title here.
constexpr Cell kSlotMachineTitle = "主题老虎机"_gbk;

// Starter data: the other live ids, which report the version alone.
Table StarterEvents() {
  const Value format = Format({});
#define STARTER_ROW(id, name) \
    {id, {{"category", "Loading"}, {"code", "Loading_" #id}, {"name", name}, {"format", format}}}
  return {
      STARTER_ROW(EVT_SKIP_TEXAS_GAME,                        "跳过德州新手教程"_gbk),
      STARTER_ROW(EVT_FIRST_CLICK_QUICKPLAY,                  "首次点击快速开始"_gbk),
      STARTER_ROW(EVT_FIRST_CLICK_CHOOSETABLE,                "首次点击选择牌桌"_gbk),
      STARTER_ROW(EVT_FIRST_CLICK_JOIN,                       "首次点击加入"_gbk),
      STARTER_ROW(EVT_CLICK_ACTIVITY,                         "点击活动按钮"_gbk),
      STARTER_ROW(EVT_CLICK_FIRST_ACHIEVENT,                  "点击首个成就"_gbk),
      STARTER_ROW(EVT_VOICE_SEND,                             "发送语音"_gbk),
      STARTER_ROW(EVT_VOICE_RECIEVE_PLAY,                     "接收并播放语音"_gbk),
      STARTER_ROW(EVT_GUIDE_CLICK_CLOSE,                      "新手引导中点击关闭"_gbk),
      STARTER_ROW(EVT_FAIL_CONNECTUPDATESERVER,               "更新服务器配置错误"_gbk),
      STARTER_ROW(EVT_FAIL_CONNECTUPDATESERVER_1,             "连接更新服务器失败"_gbk),
      STARTER_ROW(EVT_FAIL_DOWNLOAD,                          "下载更新包失败"_gbk),
      STARTER_ROW(EVT_FAIL_UPDATE,                            "更新失败"_gbk),
      STARTER_ROW(EVT_FAIL_INIT_SDK,                          "SDK初始化失败"_gbk),
      STARTER_ROW(EVT_FAIL_LOGIN_SDK,                         "SDK登录失败"_gbk),
      STARTER_ROW(EVT_FAIL_RECOMANDSERVER_GETLOCAL_GAMESETUP, "从安装配置读取推荐服失败"_gbk),
      STARTER_ROW(EVT_FAIL_RECOMANDSERVER_LOCAL_INFO,         "从本地设置读取推荐服失败"_gbk),
      STARTER_ROW(EVT_FAIL_LISTSERVER_GETAREASERVER,          "获取大区列表超时"_gbk),
      STARTER_ROW(EVT_FAIL_LISTSERVER_GETAREA,                "大区列表为空"_gbk),
      STARTER_ROW(EVT_FAIL_ACCOUNT_SERVER_GETLIST,            "获取服务器列表超时"_gbk),
      STARTER_ROW(EVT_FAIL_RECOMANDSERVER,                    "获取推荐服失败"_gbk),
      STARTER_ROW(EVT_FAIL_ACCOUNT_SERVER_LOGIN_LOCAL,        "账号服务器配置错误A"_gbk),
      STARTER_ROW(EVT_FAIL_ACCOUNT_SERVER_LOGIN_LOCAL_1,      "连接账号服务器失败"_gbk),
      STARTER_ROW(EVT_FAIL_GAME_SERVER_LOGIN,                 "登录游戏服务器失败"_gbk),
      STARTER_ROW(EVT_FAIL_CREATEROLE,                        "创建角色失败"_gbk),
      STARTER_ROW(EVT_FAIL_LANGUAGE,                          "读取语言配置失败"_gbk),
      STARTER_ROW(EVT_FAIL_FAST_SERVER_SELECT,                "选择最快更新服务器超时"_gbk),
      STARTER_ROW(EVT_FAIL_ACCOUNT_SERVER_LOGIN_TIMEOUT,      "连接账号服务器超时"_gbk),
      STARTER_ROW(EVT_FAIL_ACCOUNT_SERVER_LOGIN_LOCAL_2,      "账号服务器配置错误B"_gbk),
      STARTER_ROW(EVT_FAIL_SO,                                "加载原生库失败"_gbk),
      STARTER_ROW(EVT_FAIL_INITRESOURCE,                      "初始化资源失败"_gbk)};
#undef STARTER_ROW
}

struct Tables {
  // By event id. A code is "Loading_" and the name of the id's constant; only that of the update differs.
  Table EventInfo = Records(
                              {"category",   "code",                         "name",
                               "format"},
      {{EVT_UPDATE,           {"app_update", "Loading_update_start",         "更新"_gbk,
                               Format({}, "update_start")}},
       {EVT_ACTIVE_DEVICE,    {"Loading",    "Loading_EVT_ACTIVE_DEVICE",    "启动游戏"_gbk,
                               Format({"DeviceVer", "NetMode", "SystemBit"}, "active device")}},
       {EVT_CLICK_LOGIN,      {"Loading",    "Loading_EVT_CLICK_LOGIN",      "点击【登录游戏】"_gbk,
                               Format({"server id"})}},
       {EVT_ENTER_INTERFACE,  {"Loading",    "Loading_EVT_ENTER_INTERFACE",  "进入游戏主界面"_gbk,
                               Format({"server id"})}},
       {EVT_110018,           {"Loading",    "Loading_EVT_110018",           "设备默认语言"_gbk,
                               Format({"language"})}},
       {EVT_NEW_SLOT,         {"Loading",    "Loading_EVT_NEW_SLOT",         Concat("新版"_gbk, kSlotMachineTitle),
                               Format({"npc id", "money type", "IsSmallGameFree", "nIsHaveSmallGame",
                                       "LeftSmallGameTimes", "Bet", "BetMultiple", "RewardMoney", "GameTime",
                                       "AfterMoney"})}},
       {EVT_START_TEXAS_GAME, {"Loading",    "Loading_EVT_START_TEXAS_GAME", "开始德州新手教程"_gbk,
                               Format({"server id", "role id"})}}}) +
      FillGaps(StarterEvents());
};
// clang-format on

// Fit for a JSON string inside a template that is filled once more. A missing value is the empty text.
std::optional<std::string> FirstStageValue(Cell value) {
  std::string written;
  for (const char byte : JsonEscape(value).value_or("")) written.append(byte == '%' ? 2 : 1, byte);
  return written;
}

}  // namespace

void Analytic(Module& module) {
  module.Name("Analytics_Cfg");
  auto& t = module.Own<Tables>();
  const auto is_debug_enabled = [] { return false; };
  module.Publish("GetEventInfo", [&](Arg id, Arg field, Arg fallback) { return t.EventInfo[id][field].Or(fallback); });
  module.Publish("GetCustomEvent", [&](Arg id, MoreArgs values) {
    return FillTemplate(t.EventInfo[id]["format"].Or(""), {"%s"}, values, FirstStageValue);
  });
  module.Publish("IsEnableDebug", is_debug_enabled);
  // Withdraws the unprefixed IsEnableDebug, and keeps EventInfo.
  module.Publish("Unload", [&] { module.Withdraw({"IsEnableDebug"}); });
  module.PublishGlobalOnly("IsEnableDebug", is_debug_enabled);
  PublishDebugLog(module, "analytic.log");
}

}  // namespace gamecfg::ini
