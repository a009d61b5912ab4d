// How what a role holds and wears turns into keys of the client's motion and effect tables.
//
// A weapon's kind is its shown id without the last three digits; an empty hand has id 0. The weapon action code fills
// the digits ccc of the motion key (tt)aaabbbcccdddd, between the look and the action.
//
// Invariant: the client asks for every visible character, so no weapon or cloak rule allocates.

#include "ini/presentation/i3drole.h"

#include <array>
#include <charconv>

#include "frame/module.h"

namespace gamecfg::ini {
namespace {

enum WeaponSort {
  kEmptyHand = 0,
  kShortWeaponCoat = 360,
  kBowCoat = 370,
  kShieldCoat = 380,
  kBow = 500,
  kShield = 900,
  kAny = 999,         // in a table: every kind without an entry of its own
  kBothHands = 1050,  // in the right hand, it counts for the left one too
};

// The one action in which the cloak depends on the mount.
constexpr int kCloakAction = 130;

// clang-format off
struct Tables {
  // The weapon action code by the right hand's kind, then the left hand's.
  Table WeaponActData = {
      {  0, {{0,   0},                                      {900, 700}}},
      {350, {                                               {900, 735}}},   // long-weapon coat
      {360, {          {601, 672}, {610, 673}, {612, 674},                  // short-weapon coat
                       {613, 676}, {619, 423}, {625, 620},  {900, 736}}},
      {370, {                                              {kAny, 370}}},   // bow coat
      {410, {          {601, 672}, {610, 673},              {900, 741}}},   // blade
      {420, {          {601, 672}, {610, 673},              {900, 742}}},   // sword
      {421, {          {601, 672}, {610, 673}, {619, 423},  {900, 742}}},   // magic sword
      {430, {          {601, 672}, {610, 673},              {900, 743}}},   // hook
      {440, {          {601, 672}, {610, 673},              {900, 744}}},   // jointed whip
      {450, {          {601, 672}, {610, 673},              {900, 745}}},   // axe
      {460, {{0, 460}, {601, 672}, {610, 673},              {900, 746}}},   // hammer
      {480, {          {601, 672}, {610, 673},              {900, 748}}},   // club
      {481, {          {601, 672}, {610, 673},              {900, 748}}},   // pestle
      {490, {          {601, 672}, {610, 673},              {900, 749}}},   // dagger
      {500, {                                              {kAny, 500}}},   // bow
      {510, {                                               {900, 751}}},   // long blade
      {511, {                                               {900, 751}}},   // hook sickle
      {530, {                                               {900, 753}}},   // long axe
      {540, {                                               {900, 754}}},   // long hammer
      {560, {                                               {900, 756}}},   // spear
      {561, {                                               {900, 756}}},   // staff
      {562, {                                               {900, 756}}},   // hoe
      {580, {                                               {900, 758}}},   // halberd
      {601, {{0, 601}, {601, 672},                         {kAny, 672}}},   // katana
      {610, {{0, 610}, {601, 672}, {610, 673},             {kAny, 673}}},   // prayer beads
      {611, {{0, 675}, {601, 672}, {610, 673}, {612, 674}, {kAny, 674}}},   // rapier; 612 is the musket
      {613, {{0, 677},                         {613, 676}, {kAny, 676}}},   // throwing knife
      {614, {          {601, 672}, {610, 673}, {614, 678},  {900, 741}}},   // cross sword
      {615, {                                              {kAny, 672}}},   // epic pair, left piece
      {616, {{0, 616}, {601, 672}, {610, 673}, {615, 679},  {900, 741}}},   // epic pair, right piece
      {617, {                                  {617, 680}             }},   // nunchaku
      {620, {{0, 421},                         {619, 423}             }},   // epic magic sword; 619 is the whisk
      {621, {{0, 421},                         {619, 423}             }},   // epic magic sword
      {622, {{0, 610},                         {623, 627}, {kAny, 673}}},   // epic chain; 623 is its pillar
      {624, {{0, 620},                         {625, 620}, {kAny, 620}}},   // epic gauntlets
      {626, {                                              {kAny, 650}}},   // large iron fan
      {627, {                                              {kAny, 630}}},   // small iron fan
      {670, {                                              {kAny, 670}}},   // epic hand cannon
      {671, {{0, 675},                         {670, 670}, {kAny, 674}}},   // epic gun blade
      {681, {{0, 690},                         {680, 690}, {kAny, 690}}}};  // dual-wield pair

  // The kinds under which the client's weapon-motion and action-effect tables know a pair, by "right.left".
  Table WeaponMotionData = Records(
                   { "R",  "L"},
      {{"616.615", {kNil,  679}},
       {"617.617", { 680,  618}},
       {"626.627", { 650,  660}},
       {"626.0",   { 650, kNil}},
       {"627.626", { 630,  640}},
       {"627.0",   { 630, kNil}},
       {"681.680", { 681,  682}}});

  // By hair style. Looks 5 and 7 read only the keys that end in "1", so they have no scale and no "TopShow".
  Table T_Hair = UnderEach({82, 83, 85, 86, 87}, {{"Scale", 150}, {"TopShow", true}, {"Z", -6}, {"Z1", -6}});
};
// clang-format on

Cell KindOf(Cell weapon_id) { return FloorDivide(weapon_id, 1000); }

Cell TensDigit(Cell kind) { return FloorDivide(kind % 100, 10); }

Cell WeaponActionCode(const Tables& t, Cell right_id, Cell left_id) {
  const Cell held_right = KindOf(right_id);
  const Cell held_left = KindOf(left_id);
  if (held_right.IsNil() || held_left.IsNil()) return 0;

  const Cell right = held_left.IsOneOf({kBow, kBowCoat}) ? held_left : held_right;
  Cell left = held_left == kShieldCoat ? kShield : held_left;
  if (held_right == kBothHands) left = kBothHands;

  const Cell row = t.WeaponActData[right];
  if (const Cell code = row[left].Or(row[kAny]); !code.IsNil()) return code;
  if (right == kEmptyHand || left == kEmptyHand) return right;
  // A short weapon in the left hand makes the code 6RL, of the tens digits of the two kinds.
  if (left.IsBetween(400, 499) || left == kShortWeaponCoat) return 600 + 10 * TensDigit(right) + TensDigit(left);
  return 0;
}

// The key is spelled on the stack, where two integers of any size fit; Concat would allocate for long ones.
Cell MotionRow(Cell motions, std::int64_t right_kind, std::int64_t left_kind) {
  constexpr int kLongestInteger = 20;
  std::array<char, 2 * kLongestInteger + 1> key;
  char* end = std::to_chars(key.data(), key.data() + kLongestInteger, right_kind).ptr;
  *end++ = '.';
  end = std::to_chars(end, end + kLongestInteger, left_kind).ptr;
  return motions[std::string_view(key.data(), end)];
}

bool IsCloakedArmor(Cell armor) { return armor.IsBetween(189910, 189939); }

// Only three weapon action codes show a cloak. All armours of sort 135 share one; a cloaked armour is its own.
Cell ShownCloak(const Tables& t, Cell armor, Cell right_id, Cell left_id) {
  if (!WeaponActionCode(t, right_id, left_id).IsOneOf({672, 601, 679})) return 0;
  if (FloorDivide(armor, 1000) % 1000 == 135) return 135000;
  return IsCloakedArmor(Floor(armor % 1000000)) ? armor.IfNumber() : 0;
}

// The client's action-effect table holds a mounted role's cloak effects 1000 looks further on.
Cell CloakLook(Cell look, Cell mount, Cell action) {
  return action == kCloakAction && mount >= 1 ? (look + 1000).Or(look) : look;
}

Cell HairByLook(Cell hair, Cell look, Cell key) { return look.IsOneOf({5, 7}) ? hair[Concat(key, "1")] : hair[key]; }

}  // namespace

Cell MotionWeaponId(Cell motions, Cell right_id, Cell left_id, Cell hand, Cell id) {
  const auto right = KindOf(right_id).AsInteger();
  const auto left = KindOf(left_id).AsInteger();
  if (!right || !left) return id;
  const Cell row = MotionRow(motions, *right, *left).Or(MotionRow(motions, *right, kAny));
  return (row[hand] * 1000 + id % 1000).Or(id);
}

void I3DRole(Module& module) {
  module.Name("I3DRole");
  auto& t = module.Own<Tables>();
  module.Publish("GetWeaponActData", [&](Arg right_id, Arg left_id) { return WeaponActionCode(t, right_id, left_id); });
  module.Publish("GetRWeaponMotionData", [&](Arg right_id, Arg left_id) {
    return MotionWeaponId(t.WeaponMotionData, right_id, left_id, "R", right_id);
  });
  module.Publish("GetLWeaponMotionData", [&](Arg right_id, Arg left_id) {
    return MotionWeaponId(t.WeaponMotionData, right_id, left_id, "L", left_id);
  });
  module.Publish("GetShowCloakID", [&](Arg /*profession*/, Arg armor, Arg right_id, Arg left_id) {
    return ShownCloak(t, armor, right_id, left_id);
  });
  module.Publish("GetCloakLook",
                 [](Arg /*armor*/, Arg look, Arg mount, Arg action) { return CloakLook(look, mount, action); });
  module.Publish("IsCalcCloakFrame", [](Arg action, Arg mount) { return action == kCloakAction && mount <= 0; });
  module.Publish("IsHideHeadArmor", [](Arg armor) { return IsCloakedArmor(armor); });
  module.Publish("GetHairInfo", [&](Arg style, Arg key, Arg fallback) { return t.T_Hair[style][key].Or(fallback); });
  module.Publish("GetHairInfoByLook", [&](Arg look, Arg style, Arg key, Arg fallback) {
    return HairByLook(t.T_Hair[style], look, key).Or(fallback);
  });
  module.Publish("Unload", [&] { Drop(t.WeaponActData, t.WeaponMotionData, t.T_Hair); });
}

}  // namespace gamecfg::ini
