// The avatars that the wardrobe lists, under the face ids of the game server's hair-and-face collection.

#include "frame/module.h"

namespace gamecfg::ini {
namespace {

enum Badge { kNoBadge = 0, kPopular = 1, kNew = 2 };

// Starter data: the names and descriptions of the first 19 avatars, and with them the professions that they name.
Table StarterTexts() {
  const auto texts = [](const char* profession, const char* sex) {
    return Table{{"Name", Concat(profession, "~(", sex, ")")},
                 {"Desc", Concat("An~avatar~for~a~", sex, "~", profession, ".")}};
  };
  return SameFor(375, 379, texts("Wanderer", "Female")) + SameFor(184, 188, texts("Guardian", "Male")) +
         SameFor(345, 349, texts("Mage", "Female")) + SameFor(154, 157, texts("Scout", "Male"));
}

// clang-format off
struct Tables {
  // "Order" is the place in the list, where the avatars of one profession and sex stand together. "RareType" is the
  // star grade, 1 to 5.
  Table FaceInfo = Records(
             {"Order", "RareType", "Tag",    "Name", "Desc"},
      {{375, {      1,          3, kNoBadge, kNil,   kNil}},
       {376, {      2,          3, kNoBadge, kNil,   kNil}},
       {377, {      3,          3, kNoBadge, kNil,   kNil}},
       {378, {      4,          3, kNoBadge, kNil,   kNil}},
       {379, {      5,          3, kNoBadge, kNil,   kNil}},
       {184, {      6,          3, kNoBadge, kNil,   kNil}},
       {185, {      7,          3, kNoBadge, kNil,   kNil}},
       {186, {      8,          3, kNoBadge, kNil,   kNil}},
       {187, {      9,          3, kNoBadge, kNil,   kNil}},
       {188, {     10,          3, kNoBadge, kNil,   kNil}},
       {345, {     11,          3, kNoBadge, kNil,   kNil}},
       {346, {     12,          3, kNoBadge, kNil,   kNil}},
       {347, {     13,          3, kNoBadge, kNil,   kNil}},
       {348, {     14,          3, kNoBadge, kNil,   kNil}},
       {349, {     15,          3, kNoBadge, kNil,   kNil}},
       {154, {     16,          3, kNoBadge, kNil,   kNil}},
       {155, {     17,          3, kNoBadge, kNil,   kNil}},
       {156, {     18,          3, kNoBadge, kNil,   kNil}},
       {157, {     19,          3, kNoBadge, kNil,   kNil}}}) + FillGaps(StarterTexts(), /*depth=*/2);
};
// clang-format on

}  // namespace

void Face(Module& module) {
  module.Name("Face");
  auto& t = module.Own<Tables>();
  module.Publish("GetFaceInfo", [&](Arg field, Arg face) {
    return t.FaceInfo[face][field].OrEmptyFor(field, {"Name", "Desc"});
  });
  module.Publish("Unload", [&] { Drop(t.FaceInfo); });
}

}  // namespace gamecfg::ini
