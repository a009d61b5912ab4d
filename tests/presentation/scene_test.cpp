/*
 * Checks map cells, effect sizes, the viewport and flying objects through the published names. The
 * map module keeps an origin between calls, so the order of calls matters in its tests; the other
 * lookups depend on their arguments alone.
 */
#include "tests/support.h"

namespace gamecfg::test {
namespace {

using SceneTest = ModuleTest;

// A column is 1334 wide and the origin is added first: 633 + 700 = 1333 is still column 0 and 634
// starts column 1. A row is 750 high and ignores the origin of 500.
TEST_F(SceneTest, CellsRoundDownAndOnlyColumnsFollowTheOrigin) {
  Load("ini/c3dgamemap");
  Expect("C3DGameMap_GetAOIIndexX", {{{-1}, -1}, {{-0.5}, -1}, {{1333}, 0}, {{1334}, 1}, {{"1334"}, nil}});
  Call("C3DGameMap_SetOriginPos", 700, 500);
  Expect("C3DGameMap_GetAOIIndexX", {{{633}, 0}, {{634}, 1}});
  Expect("C3DGameMap_GetAOIIndexY", {{{-1}, -1}, {{749}, 0}, {{750}, 1}});
}

TEST_F(SceneTest, TheOriginLastsUntilANumberReplacesItOrTheModuleIsLoadedAgain) {
  Load("ini/c3dgamemap");
  Call("C3DGameMap_SetOriginPos", -1334, 0);
  // Each rejected call must leave the origin at -1334, which the next check proves: 1334 - 1334
  // falls in column 0.
  Expect("C3DGameMap_SetOriginPos", {{{}, nil}, {{"0", 0}, nil}, {{kNaN, 0}, nil}});
  Expect("C3DGameMap_GetAOIIndexX", {{{1334}, 0}});
  Call("C3DGameMap_Unload");
  // Setting an origin after Unload must neither fail nor reach the next load, which starts from 0
  // again.
  Call("C3DGameMap_SetOriginPos", 5000, 0);
  Expect("C3DGameMap_GetAOIIndexX", {{{1334}, nil}});
  Load("ini/c3dgamemap");
  Expect("C3DGameMap_GetAOIIndexX", {{{1334}, 1}});
}

TEST_F(SceneTest, AnEffectWithoutARowHasTheDefaultRadiusAndNoHeight) {
  Load("ini/c3dmapeffect");
  Expect("C3DMapEffect_GetSize", {{{"Exit", "r"}, 92},
                                  {{"s-ffg1", "dz"}, 300},
                                  {{"s-ffw6", "dz"}, 300},
                                  {{"s-ffw7", "dz"}, 0},
                                  {{"s-ffw7", "r"}, 363}});
}

// Twice the largest integer does not fit, so the answer is nil and not a wrapped number.
TEST_F(SceneTest, TheViewportIsTwiceTheClipRegion) {
  Load("ini/camera");
  Expect("Camera_GetBVPDu", {{{800}, 1600}, {{kLargest}, nil}});
  Expect("Camera_GetBVPDv", {{{0.75}, 1.5}, {{"800"}, nil}});
}

TEST_F(SceneTest, FlyingObjectsGoByWeaponKindAndByType) {
  Load("ini/arrowobj");
  Load("ini/soulobj");
  Expect("ArrowObj_GetDelay", {{{626000}, 300}, {{626999}, 300}, {{627000}, 100}, {{626}, 100}, {{}, 100}});
  // The stored flytime of 0 is an answer of its own and does not give way to the default 9.
  Expect("SoulObj_GetObjInfo", {{{1, "flytime", 9}, 0}, {{2, "accel", 9}, 9}, {{3, "flytime", 9}, 9}});
}

}  // namespace
}  // namespace gamecfg::test
