// The activity window's two levels of menu buttons, and the sounds of its task panels. Control ids and position slots
// are unique within a level.

#include "frame/module.h"

namespace gamecfg::ini {
namespace {

enum MainMenuType { E_MAIN_MENU_TYPE_ONLINE_ACTIVITY = 0, E_MAIN_MENU_TYPE_OFFICE_ACTIVITY = 1 };

enum SubMenuType {
  E_SUB_MENU_TYPE_ACHIEVEMENT = 0,
  E_SUB_MENU_TYPE_SEVEN_DAY_ACTIVITY = 1,
  E_SUB_MENU_TYPE_SAVINGS = 2,  // no record
  E_SUB_MENU_TYPE_AD = 3,       // no record
  E_SUB_MENU_TYPE_ACTIVITY = 4,
  kSubMenuTypes,  // how many there are; stays last
};

constexpr const char* kRedPoint = "zefyoujian_hongdianpic";

Table Buttons(const Table& rows) { return InEveryRow({{"MainBtnSpace", 0}, {"redPointRes", kRedPoint}}, rows); }

// clang-format off
// Each with its panel's background, in pixels. The activity page has no window id.
Table OnlineSubMenus() {
  return Buttons(Records(
                                          {"subbg",        "wide", "high", "x", "y", "winId", "ctrlId", "posIndex"},
    {{E_SUB_MENU_TYPE_ACHIEVEMENT,        {"",               1140,    523,  95, 195,    2401,     1000,          0}},
     {E_SUB_MENU_TYPE_SEVEN_DAY_ACTIVITY, {"",               1140,    523,  95, 195,    2402,     1001,          1}},
     {E_SUB_MENU_TYPE_ACTIVITY,           {"zefmain_bjbg2",   911,    541, 318, 178,      -1,     1004,          4}}}));
}

struct Tables {
  // A `defaultSelSubMenuId` of 0 selects no sub-menu.
  Table MainMenuInfo = Buttons(Records(
                                          {"ctrlId", "defaultSelSubMenuId", "subMenu"},
      {{E_MAIN_MENU_TYPE_ONLINE_ACTIVITY, {    2000,                  1000, OnlineSubMenus()}},
       {E_MAIN_MENU_TYPE_OFFICE_ACTIVITY, {    2001,                     0, Table()}}}));

  Table Sound = {{"achievement", "sound/levelup.wav"}, {"seventDay", "sound/levelup.wav"}};
};
// clang-format on

Cell MainMenuOfControl(const Tables& t, Cell control_id) { return KeyOfRowWith(t.MainMenuInfo, "ctrlId", control_id); }

Cell SubMenus(const Tables& t, Cell main_type) { return t.MainMenuInfo[main_type]["subMenu"]; }

// The online menu counts its types, with or without a record, so that a walk from 0 reaches the activity page.
Cell SubMenuCount(const Tables& t, Cell main_type) {
  if (main_type == E_MAIN_MENU_TYPE_ONLINE_ACTIVITY) return kSubMenuTypes;
  return SubMenus(t, main_type).Fields().size();
}

Cell SubMenuInSlot(const Tables& t, Cell main_type, Cell slot) {
  const Cell sub_menus = SubMenus(t, main_type);
  return sub_menus[KeyOfRowWith(sub_menus, "posIndex", slot)];
}

}  // namespace

void ActivityMain(Module& module) {
  module.Name("ActivityMenu");
  module.Prefix("activity_main");
  auto& t = module.Own<Tables>();
  const auto main_menu_info = [&](Arg main_type, Arg field) { return t.MainMenuInfo[main_type][field]; };
  module.Publish("GetMainMenuCount", [&] { return t.MainMenuInfo.Fields().size(); });
  module.Publish("GetMainMenuInfo", main_menu_info);
  module.Publish("GetMainMenuByType", main_menu_info);
  module.Publish("GetMainMenuTypeByCtrlId", [&](Arg control_id) { return MainMenuOfControl(t, control_id); });
  module.Publish("GetDefautlSelSubMenuCtrlId", [&](Arg control_id) {
    return t.MainMenuInfo[MainMenuOfControl(t, control_id)]["defaultSelSubMenuId"];
  });
  module.Publish("GetSubMenuCount", [&](Arg main_type) { return SubMenuCount(t, main_type); });
  module.Publish("GetSubMenuInfo",
                 [&](Arg main_type, Arg sub_type, Arg field) { return SubMenus(t, main_type)[sub_type][field]; });
  module.Publish("GetSubMenuInfoByPosIndex",
                 [&](Arg main_type, Arg slot, Arg field) { return SubMenuInSlot(t, main_type, slot)[field]; });
  module.Publish("GetSubMenuTypeByCtrlId", [&](Arg main_type, Arg control_id) {
    return KeyOfRowWith(SubMenus(t, main_type), "ctrlId", control_id);
  });
  module.Publish("GetSubMenuCtrlId",
                 [&](Arg main_type, Arg sub_type) { return SubMenus(t, main_type)[sub_type]["ctrlId"]; });
  module.PublishAs("GetActivityBtnRedPoint", "activity_main_GetRedPoint", [] { return kRedPoint; });
  module.Publish("GetSoundEffec", [&](Arg panel) { return t.Sound[panel]; });
}

}  // namespace gamecfg::ini
