// The tasks that earn battle-pass points, and where each task's go button leads. All but the digit layout is keyed by
// task id.

#include "frame/module.h"

namespace gamecfg::ini {
namespace {

// What the go button does: path-find to the task's target in NpcInfo, or open its window in DlgInfo.
enum FinishType { kGoToNpc = 0, kOpenWindow = 1 };

// clang-format off
// Starter data: the descriptions of the two weekly quests, with the events that they name.
Table StarterDescriptions() {
  return {{10, {{"taskdesc", "Complete the Weekly Trial 1 time"}}},
          {11, {{"taskdesc", "Complete the Weekly Hunt 1 time"}}}};
}

struct Tables {
  // A task that hides its go button has neither a target nor a window.
  Table TaskInfo = Records(
            {"taskname",          "taskdesc",                      "finsihtype", "hide_go"},
      {{ 1, {"Daily Login",       "Log into the game 1 time",      kGoToNpc,             1}},
       { 2, {"Daily Quest",       "Use Chi Token 1 time",          kOpenWindow,          1}},
       { 3, {"BOSS Kill",         "Kill 1 boss",                   kGoToNpc,          kNil}},
       { 4, {"Realm Mission",     "Open 1 OutstandingExploitPack", kOpenWindow,          1}},
       { 5, {"Jiang Hu",          "Jiang Hu training 1 time",      kOpenWindow,       kNil}},
       { 6, {"Chi Study",         "Consume 100 Chi Points",        kOpenWindow,       kNil}},
       { 7, {"Perfection",        "Temper equipment 1 time",       kOpenWindow,       kNil}},
       { 8, {"Cumulative Logins", "3 days of login",               kGoToNpc,             1}},
       { 9, {"Cumulative Logins", "5 days of login",               kGoToNpc,             1}},
       {10, {"Weekly Quest",      kNil,                            kGoToNpc,          kNil}},
       {11, {"Weekly Quest",      kNil,                            kGoToNpc,          kNil}},
       {12, {"CTF",               "Compete in CTF 1 time",         kGoToNpc,          kNil}},
       {13, {"Elite PK",          "Compete in the Elite PK",       kGoToNpc,          kNil}}}) +
      FillGaps(StarterDescriptions(), /*depth=*/2);

  // A dialog id, or a dialog id and the id of a control in it.
  Table DlgInfo = {{5, "619"}, {6, "588"}, {7, "345-2026"}};

  // By passion index: 1 on passion servers, where the weekly quests have no target, else 0. NPC 0 opens no dialog.
  Table NpcInfo = {
      {0, Records(
                {"mapid", "npcid", "x", "y"},
          {{ 3, {   1002,    9998, 275, 467}},
           {10, {   1002,    3215, 277, 486}},
           {11, {   1002,   10123, 263, 439}},
           {12, {   1002,     380, 319, 318}},
           {13, {   1002,    7879, 438, 270}}})},
      {1, Records(
                {"mapid", "npcid", "x", "y"},
          {{ 3, {  10369,       0, 338, 268}},
           {12, {  10364,     380, 225, 238}},
           {13, {  10364,    7879, 303, 142}}})}};

  // The task screen's row of digits: its position and the spacing of the digits, in pixels.
  Table EffectInfo = {{"x", 50}, {"y", 200}, {"spacex", -30}};
};
// clang-format on

}  // namespace

void BattlePassTask(Module& module) {
  module.Name("BattlePassTask");
  auto& t = module.Own<Tables>();
  module.Publish("GetTaskInfo",
                 [&](Arg task, Arg field, Arg fallback) { return t.TaskInfo[task][field].Or(fallback); });
  module.Publish("GetDlgInfo", [&](Arg task, Arg fallback) { return t.DlgInfo[task].Or(fallback); });
  module.Publish("GetNpcInfo", [&](Arg passion_index, Arg task, Arg field, Arg fallback) {
    return t.NpcInfo[passion_index][task][field].Or(fallback);
  });
  module.Publish("GetEffectInfo", [&](Arg key, Arg fallback) { return t.EffectInfo[key].Or(fallback); });
  module.Publish("Unload", [&] { Drop(t.TaskInfo, t.DlgInfo, t.NpcInfo, t.EffectInfo); });
}

}  // namespace gamecfg::ini
