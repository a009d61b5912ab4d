/*
 * Walks through the palaces of ini/sealedtreasure and checks rules that the data must keep, rather
 * than listing the data itself. Palaces 1 to 32 are read through the preview getter and 33 to 39
 * through the luck getter, and the two differ in their first-page links and in what unloading does
 * to them. Single rows then pin the edges: counts and palaces out of range, the ends of the page
 * chain, and the getters that ignore or return the caller's default.
 */
#include "tests/support.h"

namespace gamecfg::test {
namespace {

class SealedPalacesTest : public ModuleTest {
 protected:
  void SetUp() override { Load("ini/sealedtreasure"); }
};

TEST_F(SealedPalacesTest, EveryPalaceShowsFivePercentagesThatNeverFallWithMoreCharms) {
  for (int palace = 1; palace <= 39; ++palace) {
    // Starts again for each palace, since chances are compared only between counts of the same
    // palace.
    double before = 0;
    for (int count = 1; count <= 5; ++count) {
      const std::string text(Call("SealedT_GetBreakItemPro", nil, count, palace).AsText().value());
      // The answer is text. A sign, a percent mark or a blank would be caught here, before the
      // conversion to a number.
      EXPECT_EQ(text.find_first_not_of("0123456789."), std::string::npos) << palace << ": " << text;
      const double chance = std::stod(text);
      EXPECT_TRUE(chance > 0 && chance >= before && chance <= 100) << palace << ": " << text;
      before = chance;
    }
  }
  // A count of 6 and a palace of 0 are out of range and answer the text "0", not nil.
  Expect("SealedT_GetBreakItemPro", {{{3327536, 3, 23}, "22.4"}, {{3327536, 6, 1}, "0"}, {{3327536, 1, 0}, "0"}});
}

TEST_F(SealedPalacesTest, EveryPalacesPagesAreLinkedAndFilledUpToTheirCount) {
  for (int palace = 1; palace <= 39; ++palace) {
    const bool all_server = palace >= 33;
    const char* getter = all_server ? "SealedT_GetSealLuck" : "SealedT_GetSealPreview";
    // A page counts as present when it has a Num, and the walk below stops at the first page
    // without one.
    const auto exists = [&](int page) { return !Call(getter, page, "Num", palace).IsNil(); };
    EXPECT_TRUE(exists(1)) << palace;
    for (int page = 1; exists(page); ++page) {
      // Links are checked only towards a neighbour that exists, because the ends follow other
      // rules: the first preview page links back to itself, the first luck page to 0.
      if (exists(page - 1)) Expect(getter, {{{page, "PageUp", palace}, page - 1}});
      if (exists(page + 1)) Expect(getter, {{{page, "PageDown", palace}, page + 1}});
      const auto slots = Call(getter, page, "Num", palace).AsInteger().value();
      // Goes one slot past the count, so that a leftover field beyond Num is noticed too.
      for (int slot = 1; slot <= slots + 1; ++slot) {
        const auto has = [&](const char* name) {
          return !Call(getter, page, name + std::to_string(slot), palace).IsNil();
        };
        for (const char* name : {"Item", "Monopoly", "Overlay"}) EXPECT_EQ(has(name), slot <= slots) << palace << name;
        // Slot descriptions belong to palaces 23 to 32 only.
        EXPECT_EQ(has("Desc"), slot <= slots && palace >= 23 && !all_server) << palace;
      }
    }
  }
  // Page is text while the links are numbers. Palace 5 ends at page 2, whose PageDown is 2 again,
  // and palace 33 is unknown to this getter.
  Expect("SealedT_GetSealPreview", {{{2, "Page", 5}, "2"},
                                    {{1, "PageUp", 5}, 1},
                                    {{2, "PageDown", 5}, 2},
                                    {{2, "Item6", 23}, 4200016},
                                    {{3, "Num", 1}, nil},
                                    {{1, "Num", 33}, nil}});
  Expect("SealedT_GetSealLuck", {{{1, "PageUp", 33}, 0}, {{1, "Monopoly7", 39}, 1}, {{1, "Item1", 22}, nil}});
}

TEST_F(SealedPalacesTest, ButtonsAndFloorsAreNamedInGbk) {
  const char* first_charm = "\xC6\xC6\xBD\xFB\xB7\xFB";
  // Only the first row starts with its count. A count of 6, or an item outside the set, falls back
  // to the name of a single charm.
  Expect(
      "SealedT_GetSeaBreakItemSetName",
      {{{2, 3327535}, "2\xB8\xF6\xC6\xC6\xB7\xE2\xB7\xFB"}, {{6, 3327535}, first_charm}, {{1, 4200001}, first_charm}});
  // Desc2 differs between pages 1 and 2, so the labels run on across pages and do not start over.
  Expect("SealedT_GetSealPreview", {{{1, "Desc2", 30}, "\xB5\xDA\xB6\xFE\xB2\xE3\xBD\xB1\xC0\xF8\xA3\xBA"},
                                    {{1, "Desc10", 30}, "\xB5\xDA\xCA\xAE\xB2\xE3\xBD\xB1\xC0\xF8\xA3\xBA"},
                                    {{2, "Desc2", 30}, "\xB5\xDA\xCA\xAE\xB6\xFE\xB2\xE3\xBD\xB1\xC0\xF8\xA3\xBA"}});
}

TEST_F(SealedPalacesTest, ResourcesGoByWholeCountsAndOnlyOneGetterTakesTheCallersDefault) {
  // 5.0 is accepted as the whole number 5, but 2.5 is neither rounded nor cut.
  Expect("SealedT_GetSealCursorName", {{{5.0}, "Data/Cursor/digong5.ani"}, {{0}, nil}, {{6}, nil}, {{2.5}, nil}});
  Expect("SealedT_GetSealFloorMax", {{{22}, 18}, {{23}, 16}, {{32}, 16}, {{33}, 18}});
  // This getter hands back the caller's "Item%u". The two below ignore what the caller passes and
  // answer with their own resource.
  Expect("SealedT_GetSeal2DPicTreasureAniSection", {{{730001, "Item%u"}, "Item%u"}});
  Expect("SealedT_GetSeal2DPicTreasureAniFile", {{{0, "ani/Control.ani"}, "ani/ItemMinIcon.Ani"}});
  Expect("SealedT_GetSealBG", {{{0, 1, "other"}, "Digong_BG"}});
}

TEST_F(SealedPalacesTest, UnloadDropsOnlyTheLuckyStrikePages) {
  Call("SealedT_Unload");
  Expect("SealedT_GetSealLuck", {{{1, "Num", 33}, nil}});
  // Previews and chances outlive the unload; the luck pages above do not.
  Expect("SealedT_GetSealPreview", {{{1, "Num", 1}, 15}});
  Expect("SealedT_GetBreakItemPro", {{{3327536, 5, 1}, "25"}});
}

}  // namespace
}  // namespace gamecfg::test
