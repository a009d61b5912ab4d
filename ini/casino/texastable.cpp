// The Texas hold'em tables: their stakes, the board in pixels, the props that players throw, and each hall's server.
//
// The board's nine places count clockwise from 0, the viewer's own at the bottom. Times are milliseconds. Entry fees,
// prop prices and cool-downs must equal the game server's, which keeps the props' cool-downs in seconds.

#include "frame/module.h"

namespace gamecfg::ini {
namespace {

enum TableType { kNormalTable = 0, kCrazyTable = 7 };

// A stake row is the list of the table type and these two.
enum StakeColumn { kBigBlind = 2, kEntryFee = 3 };

// The `amount` lowest stakes, from row 0. Every entry fee is ten big blinds.
Table StakeTier(TableType type, int amount) {
  const Table big_blinds = ListFrom(0, {10'000, 1'000'000, 5'000'000, 10'000'000, 50'000'000, 100'000'000});
  const auto stake = [&](int row) { return List({type, big_blinds[row], big_blinds[row] * 10}); };
  return Table{{"nAmount", amount}} + ByRule(0, amount - 1, stake);
}

// The price is in gold.
Table Prop(const char* icon, const char* target_effect, const char* sound) {
  return {{"Icon", icon}, {"TargetEffect", target_effect}, {"Sound", sound}, {"Price", 1000}, {"CoolTime", 6000}};
}

// clang-format off
// By hall id from 1, ten halls to a line.
Table HallServers(const Settings& settings) {
  constexpr std::size_t kServerOfHall[] = {0, 1, 1, 2, 2, 0, 3, 3, 3, 4,
                                           4, 4, 4, 4, 5, 5, 5, 5, 5, 6,
                                           6, 6, 6, 6, 7, 7, 7, 7, 7, 7};
  return ByRule(1, std::size(kServerOfHall),
                [&](int hall) { return settings.texas_hall_servers[kServerOfHall[hall - 1]]; });
}

struct Tables {
  const Settings& settings;

  Table TexasNormalTable = StakeTier(kNormalTable, 5);
  Table TexasCrazyTable  = StakeTier(kCrazyTable,  6);

  Table TexasBoardInfo = {
      // A card back's scale, in percent, stands under the name of its image.
      {"CardBg",       "MetropolisMainUIHandsBG"}, {"MetropolisMainUIHandsBG", 100},
      {"CardBgDealer", "NewSqu_BackPic"},          {"NewSqu_BackPic",           50},

      {"CardBgSpeed",        0.8},
      {"PublicCardBgSpeed0", 0.9},
      {"PublicCardBgSpeed1", 0.7},
      {"PublicCardBgSpeed2", 0.5},
      {"PublicCardBgSpeed3", 0.7},
      {"PublicCardBgSpeed4", 0.9},
      {"PublicCardBgScale",   80},
      {"ColckAmount",         10},  // the length of the turn countdown
      {"CardBgOffset",       Point( 0,  0)},
      {"zef_txdjsd",         Point(51, 51)},
      {"zef_txdjsx",         Point(63, 64)},

      // By place, where folded cards fly to.
      {0, Point(   0, -150)},
      {1, Point( 100, -130)},
      {2, Point( 190,  -40)},
      {3, Point( 190,   40)},
      {4, Point(  30,  160)},
      {5, Point(  30,  160)},
      {6, Point(-120,   40)},
      {7, Point(-110,   50)},
      {8, Point( -20, -130)}};

  // The countdown's offset: by the place of the player to act, and while cards are compared.
  Table TexasBoardClock = Records(
                        { "x",  "y"},
      {{0,              { -99,  190}},
       {1,              {-376,  180}},
       {2,              {-631,   75}},
       {3,              {-602, -180}},
       {4,              {-361, -270}},
       {5,              { 179, -270}},
       {6,              { 438, -220}},
       {7,              { 468,  110}},
       {8,              { 249,  180}},
       {"CompareCards", {-100,    0}}});

  // By seat, the sofa's rotation on the table-selection screen, in degrees.
  Table SeatRotateAngle = ListFrom(0, {180, -135, -45, 0, 0, 0, 45, 135, 180});

  // The cool-down after changing tables.
  Table Bounce = {{"CD", 5000}};

  // By place, the invite menu's offset from the "+" button of an empty seat.
  Table InviteDialogPos = SameFor(1, 8, Point(-70, -68));

  // By place, the prop list's offset from the face button beside the avatar.
  Table PropDialogPos = List({Point(-350, -80), Point(-135, 10), Point(-145, 10), Point(-210,  10),
                              Point( -70,  10), Point(-210, 10), Point(-260, 10), Point(-350, -60)});

  // By dialog id: 1849 opens from an avatar's face button, 1850 with a player's information panel. The spaces run from
  // one cell's edge to the same edge of the next.
  Table PropUI = {
      {1849, Table{{"Count", 6}, {"HSpace", 113}, {"VSpace", 90}} + Records(
                      {"CellX", "CellY", "PropType"},
                 {{1, {      0,       0,          1}},
                  {2, {      1,       0,          2}},
                  {3, {      2,       0,          3}},
                  {4, {      0,       1,          4}},
                  {5, {      1,       1,          5}},
                  {6, {      2,       1,          6}}})},
      {1850, Table{{"Count", 6}, {"HSpace", 102}, {"VSpace", 100}} + Records(
                      {"CellX", "PropType"},
                 {{1, {   kNil,          1}},
                  {2, {      1,          2}},
                  {3, {      2,          3}},
                  {4, {      3,          4}},
                  {5, {      4,          5}},
                  {6, {      5,          6}}})}};

  Table PropType = {{1, Prop("daojubiaoqing_bombpic",   "pzhd_zhadan",   "sound/zef_toys_bomb.mp3")},
                    {2, Prop("daojubiaoqing_eggpic",    "pzhd_jidan",    "sound/zef_toys_egg.mp3")},
                    {3, Prop("daojubiaoqing_coffeepic", "pzhd_kafei",    "sound/zef_toys_coffee.mp3")},
                    {4, Prop("daojubiaoqing_kisspic",   "pzhd_feiwen",   "sound/zef_toys_kiss.mp3")},
                    {5, Prop("daojubiaoqing_flowerpic", "pzhd_xianhua",  "sound/zef_toys_flowers.mp3")},
                    {6, Prop("daojubiaoqing_billpic",   "pzhd_chaopiao", "sound/zef_toys_bill.mp3")}};

  // A thrown prop's flight. The client's effect configuration delays the burst by the same time.
  Table PropMotion = {{"Time", 500}};

  Table TexasTableServerName = HallServers(settings);
};
// clang-format on

Cell BoardInfo(const Tables& t, Cell key, Cell field) {
  const Cell entry = t.TexasBoardInfo[key];
  return field.IsNil() ? entry : entry[field];
}

// Three fields belong to the whole dialog, whatever the item.
Cell PropDialogInfo(const Tables& t, Cell dialog_id, Cell item, Cell field) {
  const Cell dialog = t.PropUI[dialog_id];
  return field.IsOneOf({"Count", "HSpace", "VSpace"}) ? dialog[field] : dialog[item][field];
}

// Keeps TexasTableServerName.
void Unload(Tables& t) {
  Drop(t.TexasNormalTable, t.TexasCrazyTable, t.TexasBoardInfo, t.TexasBoardClock, t.Bounce, t.InviteDialogPos,
       t.PropMotion, t.PropDialogPos, t.PropType, t.PropUI, t.SeatRotateAngle);
}

}  // namespace

void TexasTable(Module& module) {
  module.Name("TexasTable");
  auto& t = module.Own<Tables>(module.settings());
  module.Publish("GetTexasNormalTableAmount", [&] { return t.TexasNormalTable["nAmount"]; });
  module.Publish("GetTexasNormalTableInfo", [&](Arg row) { return t.TexasNormalTable[row][kBigBlind]; });
  module.Publish("GetTexasNormalLowerLimit", [&](Arg row) { return t.TexasNormalTable[row][kEntryFee]; });
  module.Publish("GetTexasCrazyTableAmount", [&] { return t.TexasCrazyTable["nAmount"]; });
  module.Publish("GetTexasCrazyTableInfo", [&](Arg row) { return t.TexasCrazyTable[row][kBigBlind]; });
  module.Publish("GetTexasCrazyLowerLimit", [&](Arg row) { return t.TexasCrazyTable[row][kEntryFee]; });
  module.Publish("GetTexasBoardInfo", [&](Arg key, Arg field) { return BoardInfo(t, key, field); });
  module.Publish("GetTexasServerName", [&](Arg hall) { return t.TexasTableServerName[hall]; });
  module.Publish("GetTexasBoardClock", [&](Arg place, Arg axis) { return t.TexasBoardClock[place][axis]; });
  module.Publish("GetBounce", [&](Arg key) { return t.Bounce[key]; });
  module.Publish("GetInviteDialogPos", [&](Arg place, Arg axis) { return t.InviteDialogPos[place][axis]; });
  module.Publish("GetPropMotion", [&](Arg key) { return t.PropMotion[key]; });
  module.Publish("GetPropDialogPos", [&](Arg place, Arg axis) { return t.PropDialogPos[place][axis]; });
  module.Publish("GetPropType", [&](Arg prop_type, Arg field) { return t.PropType[prop_type][field]; });
  module.Publish("GetPropUI",
                 [&](Arg dialog_id, Arg item, Arg field) { return PropDialogInfo(t, dialog_id, item, field); });
  module.Publish("GetSeatRotateAngle", [&](Arg seat) { return t.SeatRotateAngle[seat]; });
  module.Publish("Unload", [&] { Unload(t); });
}

}  // namespace gamecfg::ini
