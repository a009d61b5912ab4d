/*
 * Pins down what each presentation module still answers after its Unload. The modules differ: some
 * withdraw all their names, some only a few, some publish no Unload, and many keep their names but
 * drop the tables behind them. The first tests compare the lists of published names before and
 * after, and the last one asks the same question before and after Unload for a table of lookups.
 * Code that calls a module late can depend on these differences, so they are fixed here one by
 * one.
 */
#include <algorithm>
#include <iterator>

#include "tests/support.h"

namespace gamecfg::test {
namespace {

using Names = std::vector<std::string>;

class PresentationUnloadTest : public ModuleTest {
 protected:
  // The names that a module publishes and still has after its Unload, and those that it has lost, both sorted.
  std::pair<Names, Names> KeptAndWithdrawn(const char* module) {
    // A new Config holds no names from modules loaded earlier, so everything that Names lists
    // below comes from this one module.
    config = Config(host);
    // The published names start with the name of the module's table, which can differ from the
    // last part of its path.
    const std::string prefix = Load(module).table->name();
    const Names before = config.Names();
    // Unload has to run between the two lists, and it is itself one of the names that can
    // disappear.
    Call(prefix + "_Unload");
    const Names kept = config.Names();
    Names withdrawn;
    // set_difference needs both ranges in the same sorted order. It copies what is in before and
    // not in kept, so a name that Unload added would show up in kept only.
    std::set_difference(before.begin(), before.end(), kept.begin(), kept.end(), std::back_inserter(withdrawn));
    return {kept, withdrawn};
  }
};

TEST_F(PresentationUnloadTest, SomeWithdrawAllTheirNames) {
  for (const char* module : {"ini/hero", "ini/c3dmapeffect", "ini/camera", "ini/arrowobj"}) {
    // An empty list means that even the Unload name is gone, so a second call by that name is not
    // possible.
    EXPECT_EQ(KeptAndWithdrawn(module).first, Names()) << module;
  }
}

TEST_F(PresentationUnloadTest, SomeWithdrawAFewNames) {
  // This module gives up nothing but its Unload, and all its lookups stay published.
  EXPECT_EQ(KeptAndWithdrawn("ini/item").second, Names{"Item_Unload"});
  // KeptAndWithdrawn leaves its Config in the fixture, so this still asks the module unloaded on
  // the line before. It must come before the next call, which replaces that Config.
  Expect("GetInterval", {{{}, 500}});
  // The extra parentheses keep the macro from splitting the list at its comma. A list of one name,
  // as above, does not need them.
  EXPECT_EQ(KeptAndWithdrawn("ini/uianirender").second, (Names{"UIAniRender_GetAnchor", "UIAniRender_Unload"}));
  // Here the kept names are compared because they are the short list: four lookups survive and the
  // rest of the module goes.
  EXPECT_EQ(KeptAndWithdrawn("ini/player").first, (Names{"Player_GetImmortalModeArmor", "Player_GetTraceMosterOffset",
                                                         "Player_GetWingOffsetY", "Player_GetWingOffsetZ"}));
}

TEST_F(PresentationUnloadTest, SomeModulesHaveNone) {
  // All three modules are loaded into the same Config, which is enough here because each check
  // looks for one prefixed name only.
  for (const char* module : {"ini/minimapareapanel", "ini/screenchat", "ini/help"}) {
    EXPECT_FALSE(config.Has(Load(module).table->name() + "_Unload")) << module;
  }
}

TEST_F(PresentationUnloadTest, DroppedTablesAnswerTheirFallbacksAndTheOthersStay) {
  // One row is one question with two answers. The module is the path to load, and the name is
  // written without its prefix, which is added from the loaded table.
  struct Lookup {
    const char* module;
    const char* name;
    // The list only points at its arguments. They live as long as the array below because its
    // braces build the rows in place; rows copied into a container that outlives the array would
    // point at dead values.
    std::initializer_list<ValueView> args;
    ValueView before;
    // The answer after Unload shows what happened to the data. An equal value means that it
    // stayed. A different one is the fallback for a dropped table: nil, 0, the caller's own
    // default such as 9, or the id passed in, as when 650001 goes back to 626001.
    ValueView after;
  };
  // clang-format off
  const Lookup lookups[] = {
      {"ini/i3drole",          "GetWeaponActData",        {0, 900000},              700,                     0},
      {"ini/i3drole",          "GetRWeaponMotionData",    {626001, 0},              650001,                  626001},
      {"ini/i3drole",          "GetHairInfo",             {82, "Z", 9},             -6,                      9},
      {"ini/actiontransition", "GetActionTransitionTime", {120, 100},               150,                     150},
      {"ini/item",             "GetEquipShowByBattle",    {138000, 0},              138230,                  138230},
      {"ini/player",           "GetImmortalModeArmor",    {10},                     189935,                  189885},
      {"ini/player",           "GetWingOffsetY",          {5},                      25,                      25},
      {"ini/soulobj",          "GetObjInfo",              {1, "accel"},             300,                     300},
      {"ini/zef_createrole",   "GetRoleAmount",           {},                       20,                      nil},
      {"ini/zefnpc",           "GetShowNpcAmount",        {},                       3,                       nil},
      {"ini/roleselect",       "GetInfo",                 {"ViewSort", 207},        "0-1-3",                 "0-1-3"},
      {"ini/face",             "GetFaceInfo",             {"RareType", 376},        3,                       0},
      {"ini/tilewinginfo",     "GetTitleEffInfo",         {"CH_SPTX", "EffOffsetX"},103,                     0},
      {"ini/joystick",         "GetJoyStickArea",         {},                       80,                      nil},
      {"ini/newskill",         "GetEffectName",           {"SkillMask"},            "Image1",                nil},
      {"ini/uianirender",      "GetLevelUpInfo",          {"LiveTime"},             3000,                    nil},
      {"ini/uianirender",      "GetSlotJakpotInfo",       {"LiveTime"},             5000,                    5000},
      {"ini/thorhurt",         "GetNextHurtCount",        {0},                      5,                       nil},
      {"ini/cartoon",          "GetCartoonAmount",        {1},                      5,                       nil},
      {"ini/quicktext",        "GetQuickText",            {"col"},                  2,                       nil},
      {"ini/msglinkconfig",    "GetClickLink",            {"show", "count"},        2,                       0},
      {"ini/msglinkconfig",    "GetLinkDataCount",        {},                       2,                       nil},
      {"ini/bulletin",         "GetShowData",             {"HornEffect"},           "zef_laba",              0},
      {"ini/bulletin",         "GetPos",                  {"MainPos", "x"},         200,                     0},
      {"ini/info",             "GetInfo",                 {"Gift", "EndTime", 9},   2023052023,              9},
      {"ini/info",             "GetRebateRefreshCost",    {100},                    30,                      nil},
      {"ini/info",             "GetMissionIni",           {0, 9},                   "ini/Questinfo.ini",     9},
      {"ini/info",             "GetNonageOffLineTip",     {0, 60},                  1,                       0},
      {"ini/info",             "GetDlgMultiInfo",         {766, 9, "BetSound"},     "",                      9},
      {"ini/info",             "GetChatInfo",             {"MaxCount"},             50,                      50},
      {"ini/info",             "GetMoneyCondition",       {"money"},                2100,                    2100},
      {"ini/info",             "GetMpcGoodsInfo",         {"ShadinessOffsetX"},     45,                      45},
      {"ini/info",             "GetTexasEffInfo",         {3, "y"},                 300,                     300},
      {"ini/guidebubble",      "GetXuanBaoFuseInfo",      {1, "BindIDD", 9},        989,                     9},
      {"ini/guidebubble",      "GetGouYuUpgradeInfo",     {1, "BindIDD", 9},        1211,                    9},
      {"ini/newfuncopenbox",   "GetBoxInfo",              {1, "flytime"},           1000,                    1000},
      {"ini/video",            "GetInfoId",               {0, "Item0"},             3304317,                 3304317},
      {"ini/sound",            "GetSoundName",            {"chat_privvate"},        "sound/holdem_beep.mp3", nil},
      {"ini/sound",            "GetTexasRemind",          {},                       5,                       5}};
  // clang-format on
  for (const auto& [module, name, args, before, after] : lookups) {
    // Loading again for each row restores what the row before may have dropped, so rows of the
    // same module do not depend on their order.
    const std::string prefix = Load(module).table->name() + "_";
    Expect(prefix + name, {{args, before}});
    Call(prefix + "Unload");
    // The name and the arguments are the same as before, so only Unload can account for a
    // different answer.
    Expect(prefix + name, {{args, after}});
  }
}

}  // namespace
}  // namespace gamecfg::test
