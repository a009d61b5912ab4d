/*
 * Tests the modules drawn over the game: minimap buttons, combo grades, comics, small panels and
 * the chat. Several tests load more than one module, since each getter carries its module's name
 * and they do not clash. Much of the checking is about fallbacks, which differ from getter to
 * getter between nil, empty text, 0 and the caller's default. Where a module states a count, the
 * test reads that many entries, so count and data must agree.
 */
#include "tests/support.h"

namespace gamecfg::test {
namespace {

using HudTest = ModuleTest;

TEST_F(HudTest, EveryMinimapButtonAndPositionIsFilled) {
  Load("ini/minimapareapanel");
  for (int button = 0; button <= 31; ++button) {
    EXPECT_NE(Call("MinimapAreaPanel_GetPanelData", button, "ImgAni").AsText().value_or(""), "") << button;
    for (const char* overlay : {"FGAni", "FGEffect"}) {
      // An overlay may be empty, but it must be text. The offsets below must be integers in the
      // same way.
      EXPECT_EQ(Call("MinimapAreaPanel_GetPanelData", button, overlay).kind(), Kind::kText) << button << overlay;
    }
    for (const char* offset :
         {"ImgAniOffsetX", "ImgAniOffsetY", "FGAniOffsetX", "FGAniOffsetY", "FGEffectOffsetX", "FGEffectOffsetY"}) {
      EXPECT_EQ(Call("MinimapAreaPanel_GetPanelData", button, offset).kind(), Kind::kInteger) << button << offset;
    }
  }
  // Positions run from 0 to 18. The 19 at position 5 is a button, not the count, and position 19
  // is the first outside and gives 0.
  Expect("MinimapAreaPanel_GetPanelKey", {{{"Count"}, 19}, {{5}, 19}, {{18}, 15}, {{19}, 0}});
}

TEST_F(HudTest, AMissingButtonFieldFallsBackByWhatItsNameContains) {
  Load("ini/minimapareapanel");
  // FGEffectAlways and BigImgAniOffsetY are not known fields, but they contain FGEffect and ImgAni
  // and so get empty text. FGAniOffsetX gets 0 although it contains FGAni. On the missing button
  // 32, Tip gives 0 and DefaultShow gives 1.
  Expect("MinimapAreaPanel_GetPanelData", {{{0, "FGEffectLoop"}, 1},
                                           {{1, "FGEffectLoop"}, ""},
                                           {{3, "Tip"}, ""},
                                           {{32, "Tip"}, 0},
                                           {{32, "FGAni"}, ""},
                                           {{32, "FGAniOffsetX"}, 0},
                                           {{32, "FGEffectAlways"}, ""},
                                           {{32, "BigImgAniOffsetY"}, ""},
                                           {{32, "DefaultShow"}, 1},
                                           {{0, 7}, 0}});
}

TEST_F(HudTest, TheWeekRewardShowsOnANewServerUpToItsLastDate) {
  Load("ini/minimapareapanel");
  // Without a login there is no server type to match, so even a valid date gives 0.
  Expect("MinimapAreaPanel_isShowWeekReward", {{{20200520}, 0}});
  LogIn(16);
  Expect("MinimapAreaPanel_isShowWeekReward", {{{20200520}, 0}});
  // Type 8 shows the reward up to and including 20200520. The date may be a number or a text of
  // digits, but a text with dashes does not count.
  LogIn(8);
  Expect("MinimapAreaPanel_isShowWeekReward",
         {{{20200520}, 1}, {{"20200520"}, 1}, {{20200521}, 0}, {{"20200521"}, 0}, {{"2020-05-20"}, 0}, {{}, 0}});
}

TEST_F(HudTest, TheLastHitOfAComboBandKeepsItsGradeButCountsTowardTheNext) {
  // A limit already points onward: 4 hits aim for 5, and 5 hits aim for 10. The text "4" is not
  // read as a number and ends at the last target, 20.
  Load("ini/thorhurt");
  Expect("ThorHurt_GetNextHurtCount",
         {{{4}, 5}, {{5}, 10}, {{14}, 10}, {{15}, 15}, {{29}, 15}, {{30}, 20}, {{50}, 20}, {{"4"}, 20}});
  // Here a limit still belongs to its own band: 5 hits keep grade 5 and 30 keep grade 15, though
  // the lookup above has already moved on to 10 and 20. Beyond the last band the grade stays 20.
  Expect("ThorHurt_GetThorHurtInfo", {{{5, "HurtCount"}, 5},
                                      {{6, "HurtCount"}, 10},
                                      {{15, "Name"}, "Thor_Twogood"},
                                      {{30, "HurtCount"}, 15},
                                      {{31, "HurtCount"}, 20},
                                      {{1000, "HurtCount"}, 20},
                                      {{5, "PosX"}, nil}});
}

TEST_F(HudTest, EveryComicHasExactlyItsCountOfPages) {
  Load("ini/cartoon");
  for (const int comic : {1, 2, 3, 4, 10, 11, 12}) {
    const std::int64_t pages = Call("Cartoon_GetCartoonAmount", comic).AsInteger().value_or(0);
    EXPECT_GT(pages, 0) << comic;
    // Goes one page past the end: pages count from 0, so the page numbered like the count must
    // have no title.
    for (int page = 0; page <= pages; ++page) {
      EXPECT_EQ(Call("Cartoon_GetCartoonTitle", comic, page).AsText().has_value(), page < pages)
          << comic << ' ' << page;
    }
  }
  // A number as the second argument picks a page, a text picks a field of the comic. Comic 1 has
  // no skiphead, so the caller's 9 is returned, and "MaskColor" is no comic.
  Expect("Cartoon_GetCartInfo", {{{10, 0}, "ComicsRedo1"},
                                 {{11, 0}, "ComicsRedo6"},
                                 {{12, 6}, "ComicsRedo18"},
                                 {{10, "skiphead", 9}, 1},
                                 {{1, "skiphead", 9}, 9},
                                 {{"MaskColor", 0, 9}, 9}});
}

TEST_F(HudTest, ThePanelsAnswerTheirFallbacksForWhatTheyLack) {
  for (const char* module : {"ini/joystick", "ini/newskill", "ini/uianirender"}) Load(module);
  // The entry "area_radius" has no field "r", and this getter answers nil where the anchor getter
  // below answers 0.
  Expect("joystick_GetJoyStickInfo", {{{"ball", "r"}, 58}, {{"area_radius", "r"}, nil}});
  Expect("NewSkill_GetAttackImg", {{{9}, "MainUI_MainNoSkillPic"}, {{"SkillCD"}, "skill_cdwc"}});
  Expect("UIAniRender_GetAnchor", {{{"TaskLogoRight", "y"}, 8}, {{"Other", "y"}, 0}});
  Expect("UIAniRender_GetSlotJakpotEffectInfo", {{{2, "EffectName"}, "777_wenzi"}, {{3, "EffectName"}, nil}});
}

TEST_F(HudTest, TheJackpotLookupsHaveGlobalNamesOnly) {
  // The jackpot getter used above by its global name is absent from the table, which holds exactly
  // these three names.
  EXPECT_EQ(Load("ini/uianirender").table->Names(),
            (std::vector<std::string>{"GetAnchor", "GetLevelUpInfo", "Unload"}));
}

using ChatPanelTest = ModuleTest;

TEST_F(ChatPanelTest, AMissingPhraseListDiffersFromAMissingPhrase) {
  Load("ini/quicktext");
  // The lists "text" and "col" exist, so a phrase they lack is nil. An unknown list gives empty
  // text instead.
  Expect("QuickText_GetQuickTextEx",
         {{{"text", 10}, "STR_QUICKTEXT_10"}, {{"text", 0}, nil}, {{"col", 1}, nil}, {{"other", 1}, ""}});
}

TEST_F(ChatPanelTest, EveryListedSkinHasABackground) {
  Load("ini/screenchat");
  // Stops the test on a wrong count, because the loop below relies on seven places.
  ASSERT_EQ(Call("ScreenChat_GetScreenSkinInfo", "Count"), 7);
  for (int place = 0; place < 7; ++place) {
    // Takes two steps, from the place to its skin and from the skin to its background, so a break
    // in either one fails.
    EXPECT_TRUE(Call("ScreenChat_GetScreenSkin", Call("ScreenChat_GetScreenSkinInfo", place), "Bg").AsText()) << place;
  }
}

TEST_F(ChatPanelTest, StylesLinksAndBulletinsHaveTypedFallbacks) {
  for (const char* module : {"ini/screenchat", "ini/msglinkconfig", "ini/bulletin"}) Load(module);
  // 3314137.0 equals the whole number and is accepted, but the same digits as text are not.
  Expect("ScreenChat_IsScreenChatTool", {{{3314137}, 1}, {{3314137.0}, 1}, {{"3314137"}, 0}, {{}, 0}});
  // Tool 6 is missing, and the field decides the answer: 0 for a size, empty text for a caption.
  Expect("ScreenChat_GetScreenChatTool", {{{3, "FontSize"}, 20}, {{6, "FontSize"}, 0}, {{6, "Text"}, ""}});
  Expect("MsgLinkConfig_GetClickLink", {{{"skip", "count"}, 1}, {{"skip", 1}, ""}, {{"other", "count"}, 0}});
  // Link 0 has the type 0, which is not the same as the empty text for link 2. The "count" entry
  // is not a link and has no fields.
  Expect("MsgLinkConfig_GetLinkData", {{{0, "linktype"}, 0}, {{2, "linktype"}, ""}, {{"count", "show"}, ""}});
  Expect("Bulletin_GetPos", {{{"WindowHeight", "y"}, 82}, {{"MainPos", "z"}, 0}});
}

}  // namespace
}  // namespace gamecfg::test
