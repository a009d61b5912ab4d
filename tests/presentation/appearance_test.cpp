/*
 * Tests the modules behind character creation and the wardrobe. The face conversion gets the
 * closest look: whole ranges are scanned for gaps, then composite numbers are split into face, sex
 * and remainder. Avatars are checked for complete records and for places that no two of them
 * share. Other rows show which getters answer nil for missing entries and which give empty text or
 * 0.
 */
#include <set>

#include "tests/support.h"

namespace gamecfg::test {
namespace {

using RoleCreationTest = ModuleTest;

TEST_F(RoleCreationTest, ListsAnswerNilOutsideTheirEntries) {
  Load("ini/zef_createrole");
  Load("ini/zefnpc");
  // Entries count from 0, so 20 is the first one outside. The list's "amount" cannot be read as an
  // entry.
  Expect("zef_createrole_GetRolePro", {{{17}, 17}, {{18}, 20}, {{20}, nil}, {{"amount"}, nil}});
  Expect("zef_createrole_GetRoleFaceAni", {{{0}, "Face9"}, {{19}, "Face210"}, {{20}, nil}, {{"amount"}, nil}});
  Expect("zefnpc_GetNpcType", {{{2}, 6120}, {{3}, nil}, {{"amount"}, nil}});
}

TEST_F(RoleCreationTest, ASelectionLayoutIsAskedForWithItsKeyFirst) {
  Load("ini/roleselect");
  // With the arguments swapped the getter gives empty text, the same as for an unknown layout.
  Expect("RoleSelect_GetInfo",
         {{{"ViewParam", 205}, "0-1-4-5-2-3-16-17"}, {{205, "ViewParam"}, ""}, {{"ViewParam", 301}, ""}});
}

TEST_F(RoleCreationTest, FaceRangesLeaveNoGapAndEveryMobileFaceStaysItself) {
  Load("ini/pctozefface");
  // A face in a gap would come out as the fallback face, whose own faces are these.
  for (int face = 1; face <= 198; ++face) {
    // Comparing the two conditions checks both directions: a stray face that gives 1 fails, and so
    // does one from 13 to 23 that does not.
    EXPECT_EQ(Call("PCtoZEFface_GetMValue", face) == 1, face == 1 || (face >= 13 && face <= 23)) << face;
  }
  for (int face = 201; face <= 399; ++face) {
    EXPECT_EQ(Call("PCtoZEFface_GetWValue", face) == 201, face == 201 || face == 216 || (face >= 232 && face <= 252))
        << face;
  }
  // Faces 1 to 12, and 201 to 212 in the second table, are already mobile faces and must map to
  // themselves.
  for (int face = 1; face <= 12; ++face) {
    Expect("PCtoZEFface_GetMValue", {{{face}, face}});
    Expect("PCtoZEFface_GetWValue", {{{200 + face}, 200 + face}});
  }
  // One range ends at 62 and the next begins at 63. Numbers past the end and texts get the
  // fallback face.
  Expect("PCtoZEFface_GetMValue", {{{62}, 3}, {{63}, 8}, {{199}, 1}, {{"63"}, 1}});
  Expect("PCtoZEFface_GetWValue", {{{400}, 201}});
}

TEST_F(RoleCreationTest, TheSexDigitAloneChoosesTheFaceTable) {
  Load("ini/pctozefface");
  // The fourth digit from the right is the sex, and the three after it are reset to 000. Sex 2
  // uses the second table and the other digits shown use the first, so 5 with sex 2 becomes the
  // fallback 201. Only the last three digits of the face count: 1100 converts like 100, to 4.
  Expect("PCtoZEFface_GetValue", {{{380'2'007}, 210'2'000},
                                  {{100'1'999}, 4'1'000},
                                  {{100'7'000}, 4'7'000},
                                  {{5'2'000}, 201'2'000},
                                  {{205'1'000}, 1'1'000},
                                  {{1100'0'000}, 4'0'000},
                                  {{"1001000"}, nil}});
}

TEST_F(RoleCreationTest, TheFaceTableIsGlobalAndAloneHoldsItsUnload) {
  Load("ini/pctozefface");
  auto table = config.GlobalTable("PCtoZEFface");
  ASSERT_TRUE(table);
  EXPECT_TRUE(table->Has("Unload"));
  EXPECT_FALSE(config.Has("PCtoZEFface_Unload"));
  table->Call("Unload");
  // The conversion keeps working through the table after its Unload.
  EXPECT_EQ(table->Call("GetMValue", 63), 8);
}

using WardrobeTest = ModuleTest;

TEST_F(WardrobeTest, EveryAvatarHasAPlaceOfItsOwnAGradeABadgeAndTexts) {
  Load("ini/face");
  std::set<std::int64_t> places;
  for (int face = 0; face < 1000; ++face) {
    const auto number = [&](const char* field) {
      return Call("Face_GetFaceInfo", field, face).AsInteger().value_or(-1);
    };
    const auto has_text = [&](const char* field) {
      return !Call("Face_GetFaceInfo", field, face).AsText().value_or("").empty();
    };
    // A number with place 0 and no name has no avatar. If just one of the two is filled in, the
    // checks below go on and report it.
    if (number("Order") == 0 && !has_text("Name")) continue;
    // The insertion fails when the place is already taken, which exposes two avatars with the same
    // Order.
    EXPECT_TRUE(number("Order") >= 1 && places.insert(number("Order")).second) << face;
    EXPECT_TRUE(number("RareType") >= 1 && number("RareType") <= 5) << face;
    EXPECT_TRUE(number("Tag") >= 0 && number("Tag") <= 2) << face;
    EXPECT_TRUE(has_text("Name") && has_text("Desc")) << face;
  }
  // Keeps the test from passing when the scan skips nearly everything.
  EXPECT_GE(places.size(), 19U);
}

TEST_F(WardrobeTest, WhatIsMissingAnswersByTheKindOfItsField) {
  Load("ini/face");
  Load("ini/tilewinginfo");
  Expect("Face_GetFaceInfo", {{{"Order", 376}, 2}, {{"Name", -1}, ""}, {{"Desc", -1}, ""}, {{"RareType", -1}, 0}});
  // Title names are case-sensitive; the lower-case one gets the fallback 0.
  Expect("TitleWingInfo_GetTitleEffInfo", {{{"CH_WGGS", "ImgOffsetX"}, -20}, {{"ch_wggs", "ImgOffsetX"}, 0}});
}

}  // namespace
}  // namespace gamecfg::test
