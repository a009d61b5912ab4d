// The avatars that the wardrobe lists, under the face ids of the game server's hair-and-face collection.

#include "frame/module.h"

namespace gamecfg::ini {
namespace {

enum Badge { kNoBadge = 0, kPopular = 1, kNew = 2 };

// The avatars of one profession and sex, which stand together in the list. "RareType" is the star grade, 1 to 5.
Table Run(int first_face, int last_face, int first_order, const Table& texts) {
  return ByRule(first_face, last_face, [&](int face) {
    return Table{{"Order", first_order + face - first_face}, {"RareType", 3}, {"Tag", kNoBadge}} + texts;
  });
}

// Starter data: the names and descriptions, and with them the professions that they name.
Table Texts(const char* profession, const char* sex) {
  return {{"Name", Concat(profession, "~(", sex, ")")},
          {"Desc", Concat("An~avatar~for~a~", sex, "~", profession, ".")}};
}

// clang-format off
struct Tables {
  //                   faces   order
  Table FaceInfo = Run(375, 379,  1, Texts("Wanderer", "Female")) +
                   Run(184, 188,  6, Texts("Guard",    "Male")) +
                   Run(345, 349, 11, Texts("Scholar",  "Female")) +
                   Run(154, 157, 16, Texts("Scout",    "Male"));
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
