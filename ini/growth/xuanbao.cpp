// Artifacts, the item types 4100001 to 4100005: colours, grades, effects, affixes, fusion, binding and repair.
//
// An artifact has an attribute count of 1 to 5, and a same count: the most of its attributes that are of one type.

#include "ini/growth/xuanbao.h"

#include <iterator>

#include "frame/module.h"

namespace gamecfg::ini {
namespace {

// White, blue, green, magenta, yellow, orange, pink, red.
constexpr std::int64_t kPalette[] = {0xffffffff, 0xff00cdff, 0xff33cc36, 0xffff00ff,
                                     0xffeff114, 0xfff77d06, 0xfffc95ba, 0xffea3636};
constexpr int kPaletteSize = static_cast<int>(std::size(kPalette));

// The values of a list under a name that ends in each one's number.
Table Numbered(const char* name, const Table& list) {
  Table record = Table::WithRoomFor(list.Fields().size());
  for (const auto& [number, value] : list.Fields()) record.Set(Concat(name, number), value);
  return record;
}

Table Palette() {
  return Numbered("Color", ByRule(0, kPaletteSize - 1, [](int index) { return kPalette[index]; }));
}

Table Limits(std::initializer_list<Literal> limits) { return Numbered("ScoreLimit", ListFrom(0, limits)); }

Value HeadIcon(int number) { return Concat("Xbfenjie_Txkhjsxbj", number, "Pic"); }

Table HeadIconOffsets() {
  const Table offset = {{"X", -7}, {"Y", -5}};
  Table offsets;
  for (int number = 1; number <= 6; ++number) offsets.Set(HeadIcon(number), offset);
  return offsets;
}

// By the artifact's level; level 0 has none.
Table BagEffects(const char* suffix) {
  const auto effect = [&](const char* colour) { return Concat("xbfenjiewpl", colour, suffix); };
  return Numbered("Effect", List({effect("blue"), effect("gre"), effect("zise")}) + SameFor(4, 7, effect("glod")));
}

Table Marked(std::initializer_list<Cell> attribute_types) { return UnderEach(attribute_types, true); }

// `affixes` are the names for 2, 3, 4 and 5 attributes of the type.
Table AffixRow(Cell attribute, int priority, std::initializer_list<Literal> affixes) {
  const Table names = ListFrom(2, affixes);
  const Table percent = ListFrom(2, {"0.1", "0.2", "0.3", "0.5"});
  const auto affix = [&](int count) -> Table {
    return {{"affix", names[count]},
            {"tip", Concat(names[count], " adds ", count, " ", attribute, " Attributes and increase ", attribute,
                           " by ", percent[count], "%.")},
            {"tipcolor", kPalette[count - 1]}};
  };
  return Table{{"priority", priority}} + ByRule(2, 5, affix);
}

// Starter data: artifact types 4100002 to 4100005, all with the same grade steps.
Table StarterGradeSteps() {
  const Table steps = SameFor(1, 13, Limits({0, 21, 31, 41, 51, 71, 81, 100, 200})) + Table{{14, Limits({0, 101})}};
  return SameFor(4100002, 4100005, steps);
}

// Starter data: attribute types 4 to 14, named by their numbers, take the priorities that types 1 to 3 leave free.
Table StarterAffixes() {
  return ByRule(4, 14, [](int type) {
    const Value attribute = Concat("Trait ", type);
    const auto affix = [&](const char* strength) { return Concat("[", strength, " ", attribute, "]"); };
    return AffixRow(attribute, type <= 7 ? type - 3 : type,
                    {affix("Faint"), affix("Clear"), affix("Strong"), affix("Full")});
  });
}

// clang-format off
struct Tables {
  // The tip's colours: of the item's name, and of its countdown.
  Table XuanBaoNameColor = {{"Name", Palette()}, {"Time", {{"Color", 0xff9900ff}}}};
  Table XuanBaoAttriColor = Table{{"AttriColorNum", kPaletteSize}} + Palette();

  // By artifact type, then attribute type. Step k runs from ScoreLimit k up to, but not including, the next limit.
  Table XuanBaoScoreGradeStep = Table{
      {4100001, SameFor(1, 13, Limits({0, 21, 31, 41, 51, 71, 81, 100, 200})) + Table{{14, Limits({0, 101})}}}} +
      FillGaps(StarterGradeSteps());

  // "Head" and "Body" go by attribute count, then same count. "BagBig" is for the secondary equipment slots.
  Table XuanBaoEff = {
      {"Head",   {{1, List({HeadIcon(1)})},
                  {2, List({HeadIcon(1), HeadIcon(3)})},
                  {3, List({HeadIcon(1), HeadIcon(3), HeadIcon(4)})},
                  {4, List({HeadIcon(2), HeadIcon(3), HeadIcon(4), HeadIcon(5)})},
                  {5, List({HeadIcon(2), HeadIcon(4), HeadIcon(5), HeadIcon(5), HeadIcon(6)})}}},
      {"Body",   {{4, SameFor(4, 4, "xbfenjierws")},
                  {5, SameFor(3, 5, "xbfenjierws")}}},
      {"Bag",    BagEffects("")},
      {"BagBig", BagEffects("_1")}};

  // In pixels. "Tip" places the gold mark; its names end in the number of gold attributes.
  Table XuanBaoOffset = {{"Head", HeadIconOffsets()}, {"Tip", {{"OffsetX0", 5}, {"OffsetY0", 1}}}};

  // The material that a common and a gold artifact decompose into.
  Table XuanBaoResolve = {{"CommonNum", 3}, {"GoldNum", 6}, {"MaterialID", 3306885}};

  // Each artifact type has one special attribute type, and may not carry those of the other four.
  Table SpecialSign =       {{4100001, Marked({8})},
                             {4100002, Marked({6})},
                             {4100003, Marked({2})},
                             {4100004, Marked({7})},
                             {4100005, Marked({1})}};
  Table XuanBaoLimitAttri = {{4100001, Marked({1, 2, 6, 7})},
                             {4100002, Marked({1, 2, 7, 8})},
                             {4100003, Marked({1, 6, 7, 8})},
                             {4100004, Marked({1, 2, 6, 8})},
                             {4100005, Marked({2, 6, 7, 8})}};

  // By attribute type, then same count. Priority 1 is the highest.
  Table XuanBaoAffixInfo = Table{
      {1, AffixRow("P-Strike", 5,
                   {"[Wild Force]", "[Brilliant Force]", "[Irresistible Force]", "[Annihilation Force]"})},
      {2, AffixRow("M-Strike", 6,
                   {"[Dark Void]",  "[Vast Void]",       "[Horribly Void]",      "[Overwhelming Void]"})},
      {3, AffixRow("Immunity", 7,
                   {"[Tenacity]",   "[Fierce Tenacity]", "[Faithful Tenacity]",  "[Powerful Tenacity]"})}} +
      FillGaps(StarterAffixes());

  Table XuanBaoFuseInfo = {
      {"MysteriousColor", 0xff33cc36},
      {"Cost", 300000},
      {"SelectEffectOffX213", 0}, {"SelectEffectOffX214", 158}, {"SelectEffectOffX215", 314},  // left, middle, right
      {"newxuanbaoeffect", "artifacts_lvdian"},
      {"fuseeffect", "artifacts_rhcg"}, {"fuseeffectx", 415}, {"fuseeffecty", 204},
      {"fuseprebg", "Artifacts_1bg"}, {"fuseafterbg", "Artifacts_3bg"},
      // Durability. These equal the game server's settings: change them only together with those.
      {"restdec", 1}, {"restadd", 1}, {"restlimit", 90}};

  // In gold, by attribute count, then same count.
  Table FuseCost = ByRule(1, 5, [](int attributes) { return SameFor(1, attributes, 300000); });

  // The tier limits, and the digits in which each tier's score is drawn. The client fills in "%d".
  Table XuanBaoScoreTip = ListFrom(0, {0, 99999999}) + NumberedFields(
       {"tip",             "point",           "offsetx", "digitwidth"}, 0,
      {{"Artifacts_Num%d", "Artifacts_point",        -7,           12}});

  // When the client advises binding an artifact.
  Table XuanBaoBindInfo = {{"AdviseConditionAttrNum", 3}, {"AdviseConditionAbilityScore", 3500}};

  Table XuanBaoRepairInfo = {{"CostNumNormalColor", 0xffffffff}, {"CostNumNotEnoughColor", 0xffff0000}};

  // The scores at which levels 1 to 7 begin.
  Table LevelStart = List({500, 1000, 1500, 2300, 3500, 7000, 10000});
};
// clang-format on

// The number of the last row that the score has reached, counted from 1; 0 if it has reached none.
Cell RowReached(Cell limits, Cell score) {
  const Cell last = Length(limits);
  return (FirstRow(limits, 1, last, [&](Cell limit) { return score < limit; }) - 1).Or(last);
}

Cell Level(const Tables& t, Cell score) { return score.IsNumber() ? RowReached(t.LevelStart, score) : kNil; }

Cell ScoreTip(Cell tip, Cell score_or_field) {
  return score_or_field.IsNumber() ? ArtifactScoreTier(tip, score_or_field) : tip[score_or_field];
}

// Keeps XuanBaoNameColor, SpecialSign, XuanBaoBindInfo, XuanBaoRepairInfo and LevelStart.
void Unload(Tables& t) {
  Drop(t.FuseCost, t.XuanBaoScoreTip, t.XuanBaoFuseInfo, t.XuanBaoAffixInfo, t.XuanBaoResolve, t.XuanBaoAttriColor,
       t.XuanBaoScoreGradeStep, t.XuanBaoLimitAttri, t.XuanBaoEff, t.XuanBaoOffset);
}

}  // namespace

Cell ArtifactScoreTier(Cell limits, Cell score) {
  const Cell tier = RowReached(limits, score);
  return limits[tier + 1].IsNil() ? limits[tier] : tier;
}

void XuanBao(Module& module) {
  module.Name("XuanBao");
  auto& t = module.Own<Tables>();
  module.Publish("GetXuanBaoNameColor",
                 [&](Arg title, Arg key) { return t.XuanBaoNameColor[title][key].Or(0xffffffff); });
  module.Publish("GetXuanBaoAttriColor", [&](Arg key, Arg fallback) { return t.XuanBaoAttriColor[key].Or(fallback); });

  module.Publish("GetXuanBaoScoreGradeStep", [&](Arg artifact, Arg attribute, Arg limit, Arg fallback) {
    return t.XuanBaoScoreGradeStep[artifact][attribute][limit].Or(fallback);
  });
  module.Publish("GetXuanBaoLevel", [&](Arg score, Arg fallback) { return Level(t, score).Or(fallback); });
  module.Publish("GetXuanBaoScoreTip", [&](Arg score_or_field, Arg fallback) {
    return ScoreTip(t.XuanBaoScoreTip, score_or_field).Or(fallback);
  });

  module.PublishAs("GetXuanBaoEffectInfo", "XuanBao_GetEffectInfo",
                   [&](Arg title, Arg key) { return t.XuanBaoEff[title][key].Or(""); });
  module.Publish("GetXuanBaoHBEffect", [&](Arg title, Arg attribute_count, Arg same_count, Arg fallback) {
    return t.XuanBaoEff[title][attribute_count][same_count].Or(fallback);
  });
  module.Publish("GetXuanBaoHeadIconOffset", [&](Arg title, Arg icon, Arg axis, Arg fallback) {
    return t.XuanBaoOffset[title][icon][axis].Or(fallback);
  });
  module.PublishAs("GetXuanBaoOffsetInfo", "XuanBao_GetOffsetInfo",
                   [&](Arg title, Arg key) { return t.XuanBaoOffset[title][key].Or(0); });

  module.Publish("GetXuanBaoResolveNum",
                 [&](Arg is_gold) { return t.XuanBaoResolve[is_gold.IsSet() ? "GoldNum" : "CommonNum"]; });
  module.Publish("GetXuanBaoResolveDataID", [&] { return t.XuanBaoResolve["MaterialID"]; });

  module.Publish("GetXuanBaoSpecialSign", [&](Arg artifact, Arg attribute, Arg fallback) {
    return t.SpecialSign[artifact][attribute].Or(fallback);
  });
  module.Publish("GetXuanBaoGoldLimitAttri", [&](Arg artifact, Arg attribute, Arg fallback) {
    return t.XuanBaoLimitAttri[artifact][attribute].Or(fallback);
  });
  module.Publish("GetAffixAttriPrio",
                 [&](Arg attribute, Arg fallback) { return t.XuanBaoAffixInfo[attribute]["priority"].Or(fallback); });
  module.Publish("GetAffixInfo", [&](Arg attribute, Arg same_count, Arg field, Arg fallback) {
    return t.XuanBaoAffixInfo[attribute][same_count][field].Or(fallback);
  });

  module.Publish("GetXuanBaoFuseInfo", [&](Arg key, Arg fallback) { return t.XuanBaoFuseInfo[key].Or(fallback); });
  module.Publish("GetXuanBaoFuseCost", [&](Arg attribute_count, Arg same_count, Arg fallback) {
    return t.FuseCost[attribute_count][same_count].Or(fallback);
  });
  module.PublishGlobalOnly("XuanBao_GetXuanBaoBindInfo", [&](Arg key) { return t.XuanBaoBindInfo[key]; });
  module.PublishGlobalOnly("XuanBao_GetXuanBaoRepairInfo", [&](Arg key) { return t.XuanBaoRepairInfo[key]; });

  module.Publish("Unload", [&] { Unload(t); });
}

}  // namespace gamecfg::ini
