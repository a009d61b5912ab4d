// The blackjack table: its 3D models, the places of cards, bets and player plates in pixels, and its resource names.
//
// Seat 0 is the banker's, seats 1 to 5 are the players'. The view is 1 while the viewer holds the bank, else 0. A seat
// code is the seat, plus 10 or 20 for the first or second hand of a split, plus 100 times the view.

#include "frame/module.h"
#include "ini/casino/map_table.h"
#include "ini/casino/money_type.h"

namespace gamecfg::ini {
namespace {

constexpr int kBankerViewOffset = 100;
constexpr int kHandOffset = 10;
constexpr int kBestTotal = 21;

enum Action { kDouble = 2, kHit = 3, kStand = 4, kSplit = 5 };
enum HandType { kBust = 0, kFiveCards = 22, kBlackjack = 23 };

// The ModelPlacement of a sofa or of a seated player.
Table Placement(int x, int y, int h, int rotatez) {
  return {{"x", x}, {"y", y}, {"h", h}, {"rotatex", -90}, {"rotatez", rotatez}};
}

Table SofaAt(int x, int y, int rotatez) { return Placement(x, y, 30, rotatez); }
Table BankerAt(int x, int y, int rotatez) { return Placement(x, y, -200, rotatez); }
Table PlayerAt(int x, int y, int rotatez) { return Placement(x, y, -121, rotatez); }

// A suit's image sections, by rank from 1.
Table Suit(const char* name) {
  const Table letters = {{1, "A"}, {11, "J"}, {12, "Q"}, {13, "K"}};
  return ByRule(1, 13, [&](int rank) { return Concat(name, "_", letters[rank].Or(rank)); });
}

Table EverySeat(const Table& offsets) { return SameFor(0, 5, offsets); }

// clang-format off
struct Tables {
  // The sheet `Table`, with one placement per view. Its scale is a factor, like the sofas', players' and dealer's.
  Table TableModel = Table{{"look", 3803}, {"scale", 1.3}} + Records(
           {"x", "y",  "h", "rotatex", "rotatez"},
      {{0, {500,  70, -100,       -90,         0}},
       {1, {500, 550, -100,       -90,       180}}});

  // By 100 * view + seat.
  Table Sofa = {
      {"SeatLook", 3804}, {"SeatScale", 1.7},
      {0, SofaAt(500, 130,    0)},  {100, SofaAt(500, 500, -180)},
      {1, SofaAt(840, 250, -100)},  {101, SofaAt(160, 350,   80)},
      {2, SofaAt(770, 400, -140)},  {102, SofaAt(270, 190,   30)},
      {3, SofaAt(500, 515, -180)},  {103, SofaAt(500, 110,    0)},
      {4, SofaAt(230, 400,  140)},  {104, SofaAt(740, 190,  -30)},
      {5, SofaAt(155, 250,  100)},  {105, SofaAt(840, 350,  -80)}};

  // By 100 * view + 10 * sex + seat: male models (1) on the left, female ones (2) on the right.
  Table Player = {
      {"Scale", 1.5},
      { 10, BankerAt(500,  80,    0)},  { 20, BankerAt(500,  80,    0)},
      { 11, PlayerAt(900, 250, -100)},  { 21, PlayerAt(910, 260, -100)},
      { 12, PlayerAt(800, 450, -140)},  { 22, PlayerAt(800, 440, -140)},
      { 13, PlayerAt(500, 560, -180)},  { 23, PlayerAt(500, 560, -180)},
      { 14, PlayerAt(200, 450,  140)},  { 24, PlayerAt(200, 450,  140)},
      { 15, PlayerAt(100, 250,  110)},  { 25, PlayerAt(100, 260,  140)},
      {110, BankerAt(500, 540, -180)},  {120, BankerAt(500, 540, -180)},
      {111, PlayerAt(110, 330,   80)},  {121, PlayerAt(110, 330,   90)},
      {112, PlayerAt(260, 150,   30)},  {122, PlayerAt(250, 150,   50)},
      {113, PlayerAt(500,  65,    0)},  {123, PlayerAt(500,  65,   20)},
      {114, PlayerAt(760, 150,  -30)},  {124, PlayerAt(760, 150,  -20)},
      {115, PlayerAt(900, 330,  -80)},  {125, PlayerAt(900, 335,  -60)}};

  // `emotion` and `dealtcard` are keys of the client's motion table.
  Table Dealer = {
      {"info",   {{"look", 4390}, {"emotion", 9992810100}, {"scale", 1.75},
                  {"x", 500}, {"y", 100}, {"h", -500}, {"rotatex", -80}, {"rotatez", 0}}},
      {"action", {{"dealtcard", 9996230236}}}};

  Table CardAni = Table{{"AniFile", "ani/Control.ani"}, {"Back", "Btable_pokebeiPic"}} +
                  ListFrom(0, {Suit("Hearts"), Suit("Spades"), Suit("Clubs"), Suit("Diamond")});

  // The anchor of each hand's cards, by view and then by seat code without the view.
  Table CardPos = {
      {"PoolPos", Point(500, 0)}, {"Speed", 0.8}, {"CardInterval", 20},
      {0, {{0, Point(500, 200)},
           {1, Point(710, 200)}, {11, Point(750, 150)}, {21, Point(750, 250)},
           {2, Point(650, 300)}, {12, Point(750, 400)}, {22, Point(750, 500)},
           {3, Point(500, 400)}, {13, Point(500, 500)}, {23, Point(500, 600)},
           {4, Point(200, 320)}, {14, Point(200, 400)}, {24, Point(200, 500)},
           {5, Point(200, 200)}, {15, Point(100, 200)}, {25, Point(100, 300)}}},
      // The split hands do not mirror those of view 0: five of them lie at (100, 100).
      {1, {{0, Point(500, 415)},
           {1, Point(185, 300)}, {11, Point(800, 250)}, {21, Point(800, 150)},
           {2, Point(280, 210)}, {12, Point(800, 350)}, {22, Point(800, 450)},
           {3, Point(500, 140)}, {13, Point(100, 100)}, {23, Point(100, 100)},
           {4, Point(630, 170)}, {14, Point(100, 100)}, {24, Point(100, 100)},
           {5, Point(700, 300)}, {15, Point(100, 150)}, {25, Point(100, 100)}}}};

  // By seat, the offsets from a hand's cards; by name, the text boxes. `bg` 0 is the viewer's own plate.
  Table BetInfo =
      Table{{"Speed",     0.2},
            {"bg",        ListFrom(0, {"Btable_zijiBG", "Btable_gexinxiBG"})},
            {"OfflineBg", "Shangzhuang_shuruPic"}} +
      EverySeat({{"bet",           Point(-30, -40)},
                 {"bettext",       Point(-10, -30)},
                 {"point",         Point(-70,  10)},
                 {"pointtext",     Point(-65,  18)},
                 {"pointtype",     Point( 10,  15)},
                 {"effect_arrow",  Point( 20,  40)},
                 {"effect_active", Point( 80,  40)}}) +
      Records(                 {"width", "fontsize"},
              {{"nametext",    {    150,         16}},
               {"moneytext",   {     88,         18}},
               {"pointtext",   {     50,         18}},
               {"bettext",     {     88,         18}},
               {"offlinetext", {     88,         18}}});

  // The anchor of each player's plate, by view and seat. Split hands have no plate.
  Table PlayerInfoPos = {
      {0, ListFrom(0, {Point(500, 100), Point(750, 200), Point(750, 450),
                       Point(500, 550), Point(200, 450), Point(100, 250)})},
      {1, ListFrom(0, {Point(500, 600), Point(100, 300), Point(100, 150),
                       Point(500, 100), Point(600, 200), Point(700, 350)})}};

  // By seat, the offsets from the plate's anchor. Only seat 5 has its own.
  Table PlayerInfoPosOffset =
      EverySeat({{"namebg",      Point( 90,  -40)},
                 {"nametext",    Point( 90,  -35)},
                 {"heroicon",    Point( 95,  -40)},
                 {"insurance",   Point( 70,  -40)},
                 {"money",       Point( 95,  -10)},
                 {"moneytext",   Point(135,   -8)},
                 {"offlinebg",   Point( 90,   40)},
                 {"offlinetext", Point( 90,   35)}}) +
      Table{{5, {{"namebg",      Point(-80, -115)},
                 {"nametext",    Point(-70, -110)},
                 {"heroicon",    Point(-80, -115)},
                 {"insurance",   Point(-80, -120)},
                 {"money",       Point(-80,  -90)},
                 {"moneytext",   Point(-35,  -88)},
                 {"offlinebg",   Point(-90,  -40)},
                 {"offlinetext", Point(-90,  -40)}}}};

  Table ChipAni = {{kGold, "Newsqueezer_GoldmPic"}, {kPremium, "Newsqueezer_TianshisPic"}};

  Table PointTypeAni = {{kBust,      "Btable_paixing2Pic"},
                        {kFiveCards, "Btable_paixing3Pic"},
                        {kBlackjack, "Btable_paixing1Pic"}};

  Table ActiveEffect  = {{kDouble, "21p_jiabei"}, {kHit, "21p_yao"}, {kStand, "21p_ting"}, {kSplit, "21p_fen"}};
  Table ActiveEmotion = {{kDouble, 233},          {kHit, 235},       {kStand, 234},        {kSplit, 232}};

  // The table on the game map. Its scale is a percentage.
  Table NpcTableInfo = {
      {"TableScale", 100}, {"TableTipsOffsetX", 0}, {"TableTipsOffsetY", -50},
      {1006, Records(     { "x", "y", "h", "dir"},
                     {{1, {  10, -50, -20,     0}},
                      {2, {  90,  90, -20,     2}},
                      {3, { -60, 120, -20,     3}},
                      {4, {-210,  90, -20,     4}},
                      {5, {-250, -15, -20,     5}},
                      {6, {-210, -90, -20,     6}}})}};

  // An NPC that holds the bank, by NPC id. Row 0 serves all others.
  Table NpcTableDealer = Records(
                {"name",                    "Headimg"},
      {{     0, {"STR_BLACKJACK_TABLE_NPC", "14"}},
       {210001, {"STR_BLACKJACK_TABLE_NPC", "14"}},
       {210002, {"STR_BLACKJACK_TABLE_NPC", "15"}},
       {210003, {"STR_BLACKJACK_TABLE_NPC", "16"}}});

  // The lines of cards on the settlement screen.
  Table PokerPosition = Table{{"Interval", 15}} + ByRule(0, 5, [](int line) { return Point(210, 80 * (line + 1)); });
};
// clang-format on

// The look and the scale hold for both views.
Cell TableInfo(const Tables& t, Cell field, Cell view) {
  return t.TableModel[field].IfNumber().Or(t.TableModel[view][field]);
}

// Rank 0 is a card that lies face down, whatever its suit.
Cell CardSection(const Tables& t, Cell suit, Cell rank) {
  return rank == 0 ? t.CardAni["Back"] : t.CardAni[suit][rank];
}

Cell Anchor(Cell anchors, Cell seat_code) {
  return anchors[seat_code >= kBankerViewOffset ? 1 : 0][seat_code % kBankerViewOffset];
}

// Both hands of a split use the offsets of their seat.
Cell ElementPos(Cell anchors, Cell offsets, Cell seat_code, Cell element, Cell axis) {
  return Anchor(anchors, seat_code)[axis] + offsets[seat_code % kHandOffset][element][axis];
}

Cell PointBackground(Cell total) {
  if (!total.IsNumber()) return kNil;
  if (total == kBestTotal) return "Bprocess_dian3Pic";
  return total > kBestTotal ? "Bprocess_dian1Pic" : "Bprocess_dian2Pic";
}

}  // namespace

void BlackJack(Module& module) {
  module.Name("BlackJack");
  auto& t = module.Own<Tables>();
  module.Publish("GetPlayerScale", [&] { return t.Player["Scale"]; });
  module.Publish("GetPlayerOffsetX", [&](Arg model) { return t.Player[model]["x"]; });
  module.Publish("GetPlayerOffsetY", [&](Arg model) { return t.Player[model]["y"]; });
  module.Publish("GetPlayerHeight", [&](Arg model) { return t.Player[model]["h"]; });
  module.Publish("GetPlayerRotateX", [&](Arg model) { return t.Player[model]["rotatex"]; });
  module.Publish("GetPlayerRotateZ", [&](Arg model) { return t.Player[model]["rotatez"]; });
  module.Publish("GetTableInfo", [&](Arg field, Arg view) { return TableInfo(t, field, view); });
  module.Publish("GetSofaLook", [&] { return t.Sofa["SeatLook"]; });
  module.Publish("GetSofaScale", [&] { return t.Sofa["SeatScale"]; });
  module.Publish("GetSofaInfo", [&](Arg sofa, Arg field) { return t.Sofa[sofa][field]; });
  module.Publish("GetDealerInfo", [&](Arg field) { return t.Dealer["info"][field]; });
  module.Publish("GetDealerAction", [&](Arg action) { return t.Dealer["action"][action]; });
  module.Publish("GetCardAni", [&](Arg suit, Arg rank) { return CardSection(t, suit, rank); });
  module.Publish("GetCardAniFile", [&] { return t.CardAni["AniFile"]; });
  module.Publish("GetCardPos", [&](Arg seat_code, Arg axis) { return Anchor(t.CardPos, seat_code)[axis]; });
  module.Publish("GetCardInterval", [&] { return t.CardPos["CardInterval"]; });
  module.Publish("GetCardSpeed", [&] { return t.CardPos["Speed"]; });
  module.Publish("GetCardPoolPos", [&](Arg axis) { return t.CardPos["PoolPos"][axis]; });
  module.Publish("GetBetInfoPos", [&](Arg seat_code, Arg element, Arg axis) {
    return ElementPos(t.CardPos, t.BetInfo, seat_code, element, axis);
  });
  module.Publish("GetBetTextInfo", [&](Arg text_box, Arg field) { return t.BetInfo[text_box][field]; });
  module.Publish("GetBetSpeed", [&] { return t.BetInfo["Speed"]; });
  module.Publish("GetPlayerInfoPos", [&](Arg seat_code, Arg element, Arg axis) {
    return ElementPos(t.PlayerInfoPos, t.PlayerInfoPosOffset, seat_code, element, axis);
  });
  module.Publish("GetNameBg", [&](Arg index) { return t.BetInfo["bg"][index]; });
  module.Publish("GetOfflineBg", [&] { return t.BetInfo["OfflineBg"]; });
  module.Publish("GetChipAni", [&](Arg money_type) { return t.ChipAni[money_type].Or(t.ChipAni[kGold]); });
  module.Publish("GetPointTypeAni", [&](Arg hand_type) { return t.PointTypeAni[hand_type]; });
  module.Publish("GetPointBgAni", [](Arg total) { return PointBackground(total); });
  module.Publish("GetActiveEffect", [&](Arg action) { return t.ActiveEffect[action]; });
  module.Publish("GetActiveEmotion", [&](Arg action) { return t.ActiveEmotion[action]; });
  module.Publish("GetNpcTableInfo", [&](Arg total_seats, Arg table_index, Arg seat, Arg field) {
    return MapTableSeat(t.NpcTableInfo, total_seats, table_index, seat)[field];
  });
  module.Publish("GetNpcTableScale", [&] { return t.NpcTableInfo["TableScale"]; });
  module.Publish("GetNpcTableTipsOffsetX", [&] { return t.NpcTableInfo["TableTipsOffsetX"]; });
  module.Publish("GetNpcTableTipsOffsetY", [&] { return t.NpcTableInfo["TableTipsOffsetY"]; });
  module.Publish("GetNpcTableDealer",
                 [&](Arg npc_id, Arg field) { return t.NpcTableDealer[npc_id].Or(t.NpcTableDealer[0])[field]; });
  module.Publish("GetPokerPosition", [&](Arg line, Arg axis) { return t.PokerPosition[line][axis]; });
  module.Publish("GetPokerInterval", [&] { return t.PokerPosition["Interval"]; });
  module.Publish("GetEffectTime", [] { return 3; });
  module.Publish("GetResultTime", [] { return 5; });
  // Keeps CardAni, CardPos, BetInfo, PlayerInfoPos, PlayerInfoPosOffset, ChipAni, PointTypeAni, ActiveEffect,
  // ActiveEmotion, NpcTableDealer and PokerPosition.
  module.Publish("Unload", [&] { Drop(t.TableModel, t.Sofa, t.Player, t.Dealer, t.NpcTableInfo); });
}

}  // namespace gamecfg::ini
