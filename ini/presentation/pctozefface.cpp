// Turns a face of the game's PC edition into one of the twelve that the mobile client holds for each sex.
//
// A look-face is face * 10000 + sex * 1000 + three digits that the conversion drops. Sex 2 is female, any other male.

#include "frame/module.h"

namespace gamecfg::ini {
namespace {

struct FaceRange {
  int first;
  int last;
};

// The sheet below names each range's last face; a stored range ends one past it.
Table Ranges(std::initializer_list<FaceRange> ranges) {
  Table list = Table::WithRoomFor(ranges.size());
  int number = 1;
  for (const auto& [first, last] : ranges) list.Set(number++, {{"Begin", first}, {"end", last + 1}});
  return list;
}

// clang-format off
struct Tables {
  // The PC faces by mobile face. The ranges never overlap, and cover 201 to 399 for women and 1 to 198 for men.
  Table WData = {
      {201, Ranges({{201, 201}, {216, 216}, {232, 252}})},
      {202, Ranges({{202, 202}, {231, 231}, {326, 344}})},
      {203, Ranges({{203, 203}, {217, 230}, {253, 253}})},
      {204, Ranges({{204, 204}, {213, 215}, {266, 266}})},
      {205, Ranges({{205, 205}, {254, 265}, {294, 294}})},
      {206, Ranges({{206, 206}, {267, 293}, {300, 305}, {320, 325}})},
      {207, Ranges({{207, 207}, {295, 299}, {345, 354}})},
      {208, Ranges({{208, 208}, {306, 319}, {355, 364}})},
      {209, Ranges({{209, 209}})},
      {210, Ranges({{210, 210}, {375, 399}})},
      {211, Ranges({{211, 211}})},
      {212, Ranges({{212, 212}, {365, 374}})}};

  Table MData = {
      { 1, Ranges({{ 1,  1}, { 13,  23}})},
      { 2, Ranges({{ 2,  2}, { 24,  33}, { 61,  61}})},
      { 3, Ranges({{ 3,  3}, { 34,  60}, { 62,  62}})},
      { 4, Ranges({{ 4,  4}, { 64, 103}})},
      { 5, Ranges({{ 5,  5}, {104, 113}, {129, 133}})},
      { 6, Ranges({{ 6,  6}, {114, 128}, {154, 163}})},
      { 7, Ranges({{ 7,  7}, {134, 153}, {164, 173}})},
      { 8, Ranges({{ 8,  8}, { 63,  63}, {185, 198}})},
      { 9, Ranges({{ 9,  9}, {184, 184}})},
      {10, Ranges({{10, 10}, {174, 183}})},
      {11, Ranges({{11, 11}})},
      {12, Ranges({{12, 12}})}};
};
// clang-format on

Cell MobileFace(Cell ranges_by_face, Cell pc_face) {
  const auto holds_it = [&](Cell range) { return range["Begin"] <= pc_face && pc_face < range["end"]; };
  for (const auto& [mobile_face, ranges] : ranges_by_face.Fields()) {
    if (!FirstEntry(ranges, holds_it).IsNil()) return mobile_face;
  }
  return kNil;
}

Cell WomansFace(const Tables& t, Cell pc_face) { return MobileFace(t.WData, pc_face).Or(201); }

Cell MansFace(const Tables& t, Cell pc_face) { return MobileFace(t.MData, pc_face).Or(1); }

Cell MobileLookFace(const Tables& t, Cell look_face) {
  const Cell sex = FloorDivide(look_face, 1000) % 10;
  const Cell pc_face = FloorDivide(look_face, 10000) % 1000;
  return (sex == 2 ? WomansFace(t, pc_face) : MansFace(t, pc_face)) * 10000 + sex * 1000;
}

}  // namespace

void PCtoZEFface(Module& module) {
  module.Name("PCtoZEFface");
  auto& t = module.Own<Tables>();
  module.Publish("GetValue", [&](Arg look_face) { return MobileLookFace(t, look_face); });
  module.Publish("GetWValue", [&](Arg pc_face) { return WomansFace(t, pc_face); });
  module.Publish("GetMValue", [&](Arg pc_face) { return MansFace(t, pc_face); });
  // Keeps WData and MData.
  module.PublishInTableOnly("Unload", [] {});
  module.PublishTableItself();
}

}  // namespace gamecfg::ini
