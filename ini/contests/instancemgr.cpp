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

Table SettlementData() {
  Table data = Table::WithRoomFor(2 + 2 * kProfessionCount);
  data.Set("EffTime", 200);      // between two star effects, in milliseconds
  data.Set("mask", 0x66000000);  // the backdrop's colour

  const auto set_backgrounds = [&](int sort, const Value& male, const Value& female) {
    for (int level = 0; level <= kLastProLev; ++level) {
      data.Set(ProfessionId(sort, level) * 10 + 1, male);
      data.Set(ProfessionId(sort, level) * 10 + 2, female);
    }
  };
  set_backgrounds(1, "Settlement_YsNan", "Settlement_YsNv");

  // Starter data: the other classes' backgrounds are named like those of class 1.
  for (const auto& [sort, abbreviation] : kProfessionClasses) {
    if (sort == 1) continue;
    std::string word = abbreviation;
    word[0] = static_cast<char>(word[0] - 'a' + 'A');
    set_backgrounds(sort, Concat("Settlement_", word, "Nan"), Concat("Settlement_", word, "Nv"));
  }
  return data;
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

struct Tables {
  // By instance id. A record may also hold `levelInfo` by level, and the prize lists `prizeInfo` and
  // `prizeInfoPassion`; none does.
  Table T_Instatnce = UnderEach({2, 11, 13, 16, 33, 52, 80, 81, 82, 94, 101, 135, 136, 137, 187, 188, 189, 190, 191,
                                 226, 227, 228, 229}, {{"New", false}});

  // The server type for which the prizes were last grouped. No login has -1, and nil is a type of its own.
  Value curServerType = -1;

  // Two settings by name, and the backgrounds by profession id * 10 + sex, 1 male and 2 female.
  Table EquipResultData = SettlementData();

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

Table PrizesByStar(Cell prizes) {
  Table stars;
  for (std::int64_t number = 1; !prizes[number].IsNil(); ++number) {
    const Cell star = prizes[number]["star"];
    stars.Set(star, Merge(stars[star], Table{{Length(stars[star]) + 1, prizes[number]}}));
  }
  return stars;
}

// Only counting regroups, so the prizes that the client goes on to read are the ones it has counted.
Cell RegroupAndCount(Tables& t, const Module& module, Cell id, Cell star) {
  if (const Cell server_type = ServerType(module); server_type != t.curServerType) {
    t.T_Instatnce = WithPrizesByStar(t.T_Instatnce, IsPassionServer(module));
    t.curServerType = server_type;
  }
  return StarPrizeCount(t.T_Instatnce[id], star);
}

}  // namespace

Table WithPrizesByStar(const Table& instances, bool is_passion_server) {
  Table grouped = Table::WithRoomFor(instances.Fields().size());
  for (const auto& [id, instance] : instances.Fields()) {
    const Value prizes = instance[is_passion_server ? "prizeInfoPassion" : "prizeInfo"];
    grouped.Set(id, Merge(instance, Table{{"prizeSortInfo", PrizesByStar(prizes)}}));
  }
  return grouped;
}

Cell StarPrizeCount(Cell instance, Cell star) { return LengthIfPresent(instance["prizeSortInfo"][star]); }

Cell StarPrize(Cell instance, Cell star, Cell index) { return instance["prizeSortInfo"][star][index + 1]; }

void InstanceMgr(Module& module) {
  module.Name("InstanceMgr");
  auto& t = module.Own<Tables>();
  module.Publish("GetInfo", [&](Arg id, Arg key, Arg fallback) { return t.T_Instatnce[id][key].Or(fallback); });
  module.Publish("GetLevelInfo", [&](Arg id, Arg level, Arg key, Arg fallback) {
    return t.T_Instatnce[id]["levelInfo"][level][key].Or(fallback);
  });
  module.Publish("GetLevelMulInfo", [&](Arg id, Arg level, Arg index, Arg key, Arg fallback) {
    return t.T_Instatnce[id]["levelInfo"][level]["target"][index][key].Or(fallback);
  });
  module.Publish("GetPrizeNum",
                 [&](Arg id, Arg star, Arg fallback) { return RegroupAndCount(t, module, id, star).Or(fallback); });
  module.Publish("GetPrizeInfo", [&](Arg id, Arg star, Arg index, Arg key, Arg fallback) {
    return StarPrize(t.T_Instatnce[id], star, index)[key].Or(fallback);
  });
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
  module.Publish("Unload", [&] { Drop(t.T_Instatnce); });
}

}  // namespace gamecfg::ini
