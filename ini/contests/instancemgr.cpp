// Instances: their records and star prizes, the settlement screen, the result panels and the tracking panel.

#include "ini/contests/instancemgr.h"

#include "frame/module.h"
#include "ini/contests/profession.h"
#include "ini/server_type.h"

namespace gamecfg::ini {
namespace {

enum TrackType {
  kEquipment = 1,
  kTowerClimb = 2,
  kHorseThiefHunt = 3,
  kGem = 4,
  kMartialArts = 5,
  kDivinePattern = 6,
  kStarMeteorite = 7,
  kDivinePatternTower = 8,
};

// What the end of a result panel's countdown does.
enum CountType { kLeave = 0, kGoOn = 1 };

struct BackgroundRow {
  int sort;
  int first_level;
  int last_level;
  Cell male;
  Cell female;
};

// Settlement backgrounds by profession id * 10 + sex, 1 male and 2 female.
Table Backgrounds(std::initializer_list<BackgroundRow> rows) {
  Table backgrounds = Table::WithRoomFor(2 * ProfessionCount(rows));
  for (const auto& [sort, first_level, last_level, male, female] : rows) {
    for (int level = first_level; level <= last_level; ++level) {
      backgrounds.Set(ProfessionId(sort, level) * 10 + 1, male);
      backgrounds.Set(ProfessionId(sort, level) * 10 + 2, female);
    }
  }
  return backgrounds;
}

// A place in the big layout and in the small one, in pixels.
Table Position(int x_big, int y_big, int x_small, int y_small) {
  return {{"xBig", x_big}, {"yBig", y_big}, {"xSmall", x_small}, {"ySmall", y_small}};
}
Table Position(int x, int y) { return Position(x, y, x, y); }

// clang-format off
Table ResultPanels() {
  const Table reward_icons = {{"Icon0", Position(445, 290)},
                              {"Icon1", Position(530, 290)},
                              {"Icon2", Position(610, 290)},
                              {"Icon3", Position(679, 290)}};
  const Table text_place   = {{"TextPos", Position(370, 280, 370, 350)}};
  const Table tower        = {{"CountTime",     10},  // seconds
                              {"BtnExitAni",    "JiuGong_neworangeBtn"},
                              {"BtnExit",       Position(390, 400)},
                              {"BtnExitText",   "STR_INSTANCE_TIP_2"},
                              {"BtnContinuAni", "JiuGong_newredBtn"},
                              {"BtnCotinue",    Position(560, 400)}};
  return {{"TowerWin",      tower + reward_icons      + Table{{"Bg",             "100Tower_cgBG"},
                                                              {"Bg2",            "100Tower_WZSTJL"},
                                                              {"Title",          "100Tower_WZCG"},
                                                              {"CountType",      kGoOn},
                                                              {"BtnCotinueText", "STR_INSTANCE_TIP_4"}}},
          {"TowerLose",     tower + text_place        + Table{{"Bg",             "100Tower_sbBG"},
                                                              {"Title",          "100Tower_WZSB"},
                                                              {"CountType",      kLeave},
                                                              {"BtnCotinueText", "STR_INSTANCE_TIP_3"},
                                                              {"Text",           "STR_INSTANCE_TIP_5"}}},
          {"InstanceSweep", reward_icons + text_place + Table{{"Bg",             "100Tower_cgBG"},
                                                              {"Bg2",            "100Tower_WZSDJL"},
                                                              {"Title",          "100Tower_WZSD"},
                                                              {"BtnExitAni",     "JiuGong_newredBtn"},
                                                              {"BtnExit",        Position(460, 400)},
                                                              {"BtnExitText",    "STR_INSTANCE_TIP_6"},
                                                              {"Text",           "STR_INSTANCE_SWEEP_TIP"}}}};
}

// Starter data: the backgrounds of class 1's women from level 3, and those of the other classes.
Table StarterBackgrounds() {
  return Backgrounds({{ 1,  3, 49, kNil,                "Settlement_YsNv"},
                      { 2,  0, 49, "Settlement_ZsNan",  "Settlement_ZsNv"},
                      { 4,  0, 49, "Settlement_GsNan",  "Settlement_GsNv"},
                      { 5,  0, 49, "Settlement_RzNan",  "Settlement_RzNv"},
                      { 6,  0, 49, "Settlement_WsNan",  "Settlement_WsNv"},
                      { 7,  0, 49, "Settlement_HdNan",  "Settlement_HdNv"},
                      { 8,  0, 49, "Settlement_JqsNan", "Settlement_JqsNv"},
                      { 9,  0, 49, "Settlement_DsNan",  "Settlement_DsNv"},
                      {13,  0, 49, "Settlement_SdsNan", "Settlement_SdsNv"},
                      {14,  0, 49, "Settlement_HdsNan", "Settlement_HdsNv"},
                      {16,  0, 49, "Settlement_TsmNan", "Settlement_TsmNv"}});
}

struct Tables {
  // By instance id. Levels and targets stand under the numbers that the client passes. The prize lists count from 1,
  // and passion servers read only their own. All names in them but "target" and "star" are the client's:
  //   {2, {false,
  //        Records({"time", "target"}, {{1, {600, Records({"monster", "count"}, {{1, {5981, 10}}})}}}),
  //        Records({"star", "item"},   {{1, {1, 730001}}, {2, {3, 730002}}}),
  //        Records({"star", "item"},   {{1, {1, 730003}}})}}
  Table T_Instatnce = Records({"New", "levelInfo", "prizeInfo", "prizeInfoPassion"}, {}) +
      FillGaps(UnderEach({2, 11, 13, 16, 33, 52, 80, 81, 82, 94, 101, 135, 136, 137, 187, 188, 189, 190, 191,
                          226, 227, 228, 229}, {{"New", false}}), /*depth=*/2);

  Table EquipResultData =
      Table{{"EffTime", 200},           // between two star effects, in milliseconds
            {"mask",    0x66000000}} +  // the backdrop's colour
      //        class  levels  male               female
      Backgrounds({{1, 0,  2, "Settlement_YsNan", "Settlement_YsNv"},
                   {1, 3, 49, "Settlement_YsNan", kNil}}) + FillGaps(StarterBackgrounds());

  Table TipData = ResultPanels() + Table{{"MoneyIcon", "EquipmentCopy_GoldCoin"},   {"MoneyTip", "Silver: %d"},
                                         {"ExpIcon",   "EquipmentCopy_Experience"}, {"ExpTip",   "EXP: %d"}};

  // By group and index. A group 0 would hold the defaults of all others; there is none.
  Table T_InstanceTrackConfig = {
      {"InsType",     ByRule(kEquipment, kDivinePatternTower, [](int type) { return type; })},
      // By the activity centre's key.
      {"ActivityKey", {{ 9, kEquipment},   {13, kTowerClimb},    {14, kHorseThiefHunt}, {15, kGem},
                       {16, kMartialArts}, {17, kDivinePattern}, {18, kStarMeteorite},  {19, kDivinePatternTower}}},
      {"Color",       {{"Red",               0xFFF800000},  // Nine digits: more than a colour's 32 bits.
                       {"Green",             0xFF61EF5E},
                       {"RoundColor",        0xFFFFA800},
                       {"Target",            0xFF938D70},
                       {"Default",           0xFFFFA800}}},
      {"InsTypeName", {{0,                   "STR_EQUINS_TRACK_NAME"},
                       {kEquipment,          "STR_EQUINS_TRACK_NAME"},
                       {kTowerClimb,         "STR_TOWINS_TRACK_NAME"},
                       {kHorseThiefHunt,     "STR_NO_ALREADY_TASK"},
                       {kGem,                "STR_TASK_NUM_TIP"},
                       {kDivinePatternTower, "STR_AUTOMAPSEEK_FAILED"}}},
      {"ControlPos",  {{"Pos",               20}}},
      {"InsBg",       {{kEquipment,          "EquipmentCopy_jdbg"},
                       {kTowerClimb,         "100Tower_RWZZBG"},
                       {kHorseThiefHunt,     "EquipmentCopy_jdbg"},
                       {kGem,                "EquipmentCopy_jdbg"},
                       {kDivinePatternTower, "100Tower_RWZZBG"}}},
      {"Title",       {{kEquipment,          "EquipmentCopy_WZzbfb"},
                       {kTowerClimb,         "100Tower_WZBLT"},
                       {kHorseThiefHunt,     "EquipmentCopy_WZzbfb"},
                       {kGem,                "100Tower_WZBLT"},
                       {kDivinePatternTower, "EquipmentCopy_WZzbfb"}}}};

  Table T_InstanceReference;        // instance ids, by key and index
  Table T_InstanceInterFaceConfig;  // by index and key
};
// clang-format on

// For every star, its prizes in the order of the list. A prize without a star is left out.
Table PrizesByStar(Cell prizes) {
  Table stars;
  for (std::int64_t number = 1; !prizes[number].IsNil(); ++number) {
    const Cell star = prizes[number]["star"];
    stars.Set(star, Merge(stars[star], Table{{Length(stars[star]) + 1, prizes[number]}}));
  }
  return stars;
}

Table WithPrizesByStar(const Table& instances, Cell list_name) {
  Table grouped = Table::WithRoomFor(instances.Fields().size());
  for (const auto& [id, instance] : instances.Fields()) {
    grouped.Set(id, Merge(instance, Table{{"prizeSortInfo", PrizesByStar(Cell(instance)[list_name])}}));
  }
  return grouped;
}

// Only counting regroups, so the prizes that the client goes on to read are the ones it has counted.
Cell RegroupAndCount(Table& instances, Value& grouped_for, const Module& module, Cell id, Cell star) {
  if (const Cell server_type = ServerType(module); server_type != grouped_for) {
    instances = WithPrizesByStar(instances, IsPassionServer(module) ? "prizeInfoPassion" : "prizeInfo");
    grouped_for = server_type;
  }
  return LengthIfPresent(instances[id]["prizeSortInfo"][star]);
}

}  // namespace

void PublishInstanceLookups(Module& module, Table& instances) {
  // The server type for which the prizes were last grouped. No login has -1, and nil is a type of its own.
  auto& curServerType = module.Own<Value>(-1);

  module.Publish("GetInfo", [&](Arg id, Arg key, Arg fallback) { return instances[id][key].Or(fallback); });
  module.Publish("GetLevelInfo", [&](Arg id, Arg level, Arg key, Arg fallback) {
    return instances[id]["levelInfo"][level][key].Or(fallback);
  });
  module.Publish("GetLevelMulInfo", [&](Arg id, Arg level, Arg index, Arg key, Arg fallback) {
    return instances[id]["levelInfo"][level]["target"][index][key].Or(fallback);
  });
  module.Publish("GetPrizeNum", [&](Arg id, Arg star, Arg fallback) {
    return RegroupAndCount(instances, curServerType, module, id, star).Or(fallback);
  });
  module.Publish("GetPrizeInfo", [&](Arg id, Arg star, Arg index_from_0, Arg key, Arg fallback) {
    return instances[id]["prizeSortInfo"][star][index_from_0 + 1][key].Or(fallback);
  });
}

void InstanceMgr(Module& module) {
  module.Name("InstanceMgr");
  auto& t = module.Own<Tables>();
  PublishInstanceLookups(module, t.T_Instatnce);
  module.Publish("GetEquipResultInfo", [&](Arg key) { return t.EquipResultData[key].Or(""); });
  module.Publish("GetTipInfo", [&](Arg name, Arg key, Arg fallback) { return t.TipData[name][key].Or(fallback); });
  module.Publish("GetTipInfoSingle", [&](Arg name, Arg fallback) { return t.TipData[name].Or(fallback); });
  module.Publish("GetTipWidgetInfo", [&](Arg panel, Arg widget, Arg field, Arg fallback) {
    return t.TipData[panel][widget][field].Or(fallback);
  });
  module.Publish("GetTrackConfig", [&](Arg group, Arg index) {
    return t.T_InstanceTrackConfig[group][index].Or(t.T_InstanceTrackConfig[0][index]);
  });
  module.Publish("GetInstanceId",
                 [&](Arg key, Arg index, Arg fallback) { return t.T_InstanceReference[key][index].Or(fallback); });
  module.Publish("GetInterFaceConfig",
                 [&](Arg index, Arg key) { return t.T_InstanceInterFaceConfig[index][key].Or(""); });
  // Keeps EquipResultData, TipData, T_InstanceTrackConfig, T_InstanceReference and T_InstanceInterFaceConfig.
  module.Publish("Unload", [&] { Drop(t.T_Instatnce); });
}

}  // namespace gamecfg::ini
