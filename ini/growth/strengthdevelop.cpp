// The growth advisor: grades for a character's strength score and for each category of growth, and the grade that each
// category should reach. The client computes the scores.

#include "frame/module.h"
#include "ini/growth/advisor_category.h"

namespace gamecfg::ini {
namespace {

// Best first. 0 means no grade.
enum RateLetter { SSS = 1, SS, S, A, B, C, D, E };

// From this strength score on, the client hides the advisor's button.
constexpr int kTopScore = 695460;

// clang-format off
struct Tables {
  Table IconAni = {
      {LEV,      "WoYaoQiang_TB14"}, {QUALITY,  "WoYaoQiang_TB3"},  {GEM,      "WoYaoQiang_TB0"},
      {APPEND,   "WoYaoQiang_TB8"},  {REDUCE,   "WoYaoQiang_TB7"},  {ENCHANT,  "WoYaoQiang_TB10"},
      {SOUL,     "WoYaoQiang_TB11"}, {QUENCH,   "WoYaoQiang_TB16"}, {REFINE,   "WoYaoQiang_TB2"},
      {VIALITY,  "WoYaoQiang_TB4"},  {KONGFU,   "WoYaoQiang_TB9"},  {OFFICIAL, "WoYaoQiang_TB12"},
      {ATTRI,    "WoYaoQiang_TB17"}, {SUB_PRO,  "WoYaoQiang_TB6"},  {METE,     "WoYaoQiang_TB5"},
      {NEIGONG,  "WoYaoQiang_TB18"}, {QL,       "WoYaoQiang_TB1"}};

  // The least level and rebirths at which a category is advised. A category without a row has no limit.
  Table AdviseLimit = Records(
                  {"levlimit", "mete"},
      {{LEV,      {         0,      0}},
       {VIALITY,  {       120,      2}},
       {KONGFU,   {        30,      2}},
       {OFFICIAL, {       100,      0}},
       {ATTRI,    {        15,      1}},
       {METE,     {       120,      0}}});

  Table RateAni = {{SSS, "WoYaoQiang_SSS"}, {SS, "WoYaoQiang_SS"}, {S, "WoYaoQiang_S"}, {A, "WoYaoQiang_A"},
                   {B,   "WoYaoQiang_B"},   {C,  "WoYaoQiang_C"},  {D, "WoYaoQiang_D"}, {E, "WoYaoQiang_E"}};

  // The overall rating, by the highest strength score that still gets it. Above the last row it is SSS.
  Table SelfRate = Records(
           {"limit", "rate"},
      {{1, {  40000, E}},
       {2, {  80000, D}},
       {3, { 150000, C}},
       {4, { 200000, B}},
       {5, { 300000, A}},
       {6, { 400000, S}},
       {7, { 500000, SS}}});

  // By overall rating, then category: the grade to reach, which at present is the overall rating itself.
  Table RateAdvise = ByRule(SSS, E, [](int rate) { return SameFor(LEV, QL, rate); });

  // The least score for each grade.
  Table RateGrade = Records(
                  {  SSS,    SS,     S,     A,     B,     C,     D,    E},
      {{LEV,      {  961,   900,   800,   700,   600,   400,   200,    0}},
       {QUALITY,  {   99,    92,    82,    72,    62,    52,    32,    0}},
       {GEM,      {   20,    16,    13,    11,    10,     6,     2,    0}},
       {APPEND,   {  144,   108,    96,    84,    72,    36,    12,    0}},
       {REDUCE,   {   55,    50,    43,    29,    15,     8,     3,    0}},
       {ENCHANT,  { 1785,  1778,  1750,  1680,  1540,  1400,  1260,    0}},
       {SOUL,     {   49,    30,    20,    18,    15,    12,     7,    0}},
       {QUENCH,   {   42,    35,    20,    15,    10,     8,     6,    0}},
       {REFINE,   {  648,   328,   100,    50,    30,    20,    10,    0}},
       {VIALITY,  { 1600,  1560,  1520,  1440,  1320,  1264,  1104,    0}},
       {KONGFU,   {81000, 60000, 50000, 40000, 30000, 20000, 10000,    0}},
       {OFFICIAL, {   12,     9,     7,     5,     3,     1,     0, kNil}},
       {ATTRI,    {  900,   800,   700,   650,   600,   550,   500,  450}},
       {SUB_PRO,  {   63,    49,    35,    28,    21,    14,     7,    0}},
       {METE,     {    2,     2,     2,     1,     1,     1,     1,    0}},
       {NEIGONG,  { 1700,  1000,   500,   400,   300,   200,   100,    0}},
       {QL,       {  126,   105,    84,    63,    35,    28,    14,    0}}});

  // Where the progress bar ends at each grade: as a rule, where the next better grade begins. ENCHANT's bar at S ends
  // short of that, and METE holds 0 at the grades that no rebirth count gets.
  Table ProgressGrade = Records(
                  {  SSS,    SS,     S,     A,     B,     C,     D,     E},
      {{LEV,      {  961,   961,   900,   800,   700,   600,   400,   200}},
       {QUALITY,  {   99,    99,    92,    82,    72,    62,    52,    32}},
       {GEM,      {   20,    20,    16,    13,    11,    10,     6,     2}},
       {APPEND,   {  144,   144,   108,    96,    84,    72,    36,    12}},
       {REDUCE,   {   55,    55,    50,    43,    29,    15,     8,     3}},
       {ENCHANT,  { 1785,  1785,  1775,  1750,  1680,  1540,  1400,  1260}},
       {SOUL,     {   49,    49,    30,    20,    18,    15,    12,     7}},
       {QUENCH,   {   42,    42,    35,    20,    15,    10,     8,     6}},
       {REFINE,   {  648,   648,   328,   100,    50,    30,    20,    10}},
       {VIALITY,  { 1600,  1600,  1560,  1520,  1440,  1320,  1264,  1104}},
       {KONGFU,   {81000, 81000, 60000, 50000, 40000, 30000, 20000, 10000}},
       {OFFICIAL, {   12,    12,     9,     7,     5,     3,     1,  kNil}},
       {ATTRI,    {  900,   900,   800,   700,   650,   600,   550,   500}},
       {SUB_PRO,  {   63,    63,    49,    35,    28,    21,    14,     7}},
       {METE,     {    2,     0,     0,     2,     0,     0,     0,     1}},
       {NEIGONG,  { 1700,  1700,  1000,   500,   400,   300,   200,   100}},
       {QL,       {  126,   126,   105,    84,    63,    35,    28,    14}}});
};
// clang-format on

Cell OverallRating(Cell rows, Cell score) {
  if (!score.IsNumber()) return kNil;
  return FirstEntry(rows, [&](Cell row) { return score <= row["limit"]; })["rate"].Or(SSS);
}

// The scan starts at the best grade, so of two equal limits the better one counts.
Cell CategoryRating(Cell limits, Cell score) {
  return FirstRow(limits, SSS, E, [&](Cell limit) { return score >= limit; });
}

}  // namespace

void StrengthDevelop(Module& module) {
  module.Name("StrengthDevelop");
  auto& t = module.Own<Tables>();
  module.Publish("GetSelfRate", [&](Arg score) { return OverallRating(t.SelfRate, score).Or(0); });
  module.Publish("ValueToRate",
                 [&](Arg category, Arg score) { return CategoryRating(t.RateGrade[category], score).Or(E); });
  module.Publish("GetRateAdvise",
                 [&](Arg rate, Arg category, Arg fallback) { return t.RateAdvise[rate][category].Or(fallback); });
  module.Publish("GetProgressGrade", [&](Arg category, Arg rate) { return t.ProgressGrade[category][rate].Or(0); });
  module.Publish("GetAdviseLimit",
                 [&](Arg category, Arg field, Arg fallback) { return t.AdviseLimit[category][field].Or(fallback); });
  module.Publish("GetIconAni", [&](Arg category, Arg fallback) { return t.IconAni[category].Or(fallback); });
  module.Publish("GetRateAni", [&](Arg rate, Arg fallback) { return t.RateAni[rate].Or(fallback); });
  module.Publish("GetTopScore", [] { return kTopScore; });
  // Keeps IconAni and SelfRate.
  module.Publish("Unload", [&] { Drop(t.RateAni, t.ProgressGrade, t.RateGrade, t.AdviseLimit, t.RateAdvise); });
  module.PublishWithNothingBehind("GetCurAdviseRate");
  module.PublishWithNothingBehind("GetRecommend");
}

}  // namespace gamecfg::ini
