/*
 * Checks the modules that guide the player: bubbles, newly opened functions, help tips and pushed
 * videos. The video tests depend on the current server type, which LogIn sets and a reset of the
 * user data clears, so the order of those calls matters. Other rows settle when a stored value,
 * the caller's default or a typed fallback is returned.
 */
#include "tests/support.h"

namespace gamecfg::test {
namespace {

using PlayerGuideTest = ModuleTest;

TEST_F(PlayerGuideTest, TheFusionGuideFindsItsDefaultByTheKindOfItsFirstArgument) {
  Load("ini/guidebubble");
  // With a number first, the third argument is the default, so 3 and 1.5 give 9. With a text
  // first, the second argument is: "1" is not entry 1 and returns "x".
  Expect("GuideBubble_GetXuanBaoFuseInfo", {{{1, "TextWidth", 9}, 190},
                                            {{3, "TextWidth", 9}, 9},
                                            {{1.5, "TextWidth", 9}, 9},
                                            {{"PointEffect", "x"}, "artifacts_jt"},
                                            {{"1", "x", 9}, "x"}});
  Expect("GuideBubble_GetGouYuUpgradeInfo", {{{3, "BubbleOffsetX", 9}, 0}, {{4, "BubbleOffsetX", 9}, 9}});
}

TEST_F(PlayerGuideTest, ABoxNamesEitherAControlOrAPoint) {
  Load("ini/newfuncopenbox");
  // Box 1 names a control and has no coordinates, so the caller's 9 comes back. Box 2 gives a
  // point, and its stored empty destination wins over the default.
  Expect("NewFuncOpenBox_GetBoxInfo", {{{1, "destination", 9}, "130-5228"},
                                       {{1, "destinationX", 9}, 9},
                                       {{2, "destination", 9}, ""},
                                       {{2, "destinationX", 9}, 360}});
}

TEST_F(PlayerGuideTest, BothChiTipsHaveAnIndentedTitleAndHeadedBlocks) {
  Load("ini/help");
  for (const int id : {58801, 58802}) {
    const std::string tip(Call("Help_GetTip", id).AsText().value_or(""));
    EXPECT_TRUE(tip.starts_with(std::string(77, ' ') + "<color=0xFFDCD1C2>")) << tip;
    // The leading line break makes sure that a block heading starts a line of its own.
    EXPECT_NE(tip.find("\n<color=0xFF11F400>"), std::string::npos) << tip;
  }
  Expect("Help_GetTip", {{{-1}, ""}, {{"58801"}, ""}});
}

class PushedVideoTest : public ModuleTest {
 protected:
  void SetUp() override { Load("ini/video"); }
};

TEST_F(PushedVideoTest, TheRewardFollowsTheExactTypeOfTheCurrentServer) {
  // The type is compared as a whole and not bit by bit: 24 contains the bit 8, yet it gets 0 where
  // 8 gets 1002.
  for (const auto& [server_type, map] : {std::pair<ValueView, int>{nil, 0}, {28, 1036}, {8, 1002}, {20, 0}, {24, 0}}) {
    LogIn(server_type);
    Expect("Video_GetMyVideoInfoId", {{{"RunInfoId", "mapid"}, map}, {{"Item0", "mapid"}, 0}});
  }
  Expect("Video_GetMyVideoInfo", {{{"Item0"}, 0}});
  // The loop ends on type 24, where Item0 is 0. Clearing the user data brings a reward back
  // without another login.
  Call("UserData_ResetDynamicData");
  Expect("Video_GetMyVideoInfo", {{{"Item0"}, 3304317}});
}

TEST_F(PushedVideoTest, FourServerTypesShareAFileButOneOfThemHasNoReward) {
  const Value file = Call("Video_GetVideoName", 0);
  const std::string_view path = file.AsText().value_or("");
  EXPECT_TRUE(path.starts_with("video/") && path.ends_with(".mp4")) << path;
  // Types 0, 8, 20 and 28 share one file. Adding 1024 to 8 makes a different type, which has none.
  Expect("Video_GetVideoName", {{{8}, file}, {{20}, file}, {{28}, file}, {{1024 + 8}, nil}});
  Expect("Video_GetInfo", {{{20}, nil}});
  EXPECT_EQ(Call("Video_GetInfo", 28)["RunInfoId"]["posx"], 193);
  Call("Video_Unload");
  Expect("Video_GetVideoName", {{{0}, nil}});
}

TEST_F(PushedVideoTest, AMissingButtonFieldFallsBackByItsWholeName) {
  // The whole name decides the fallback: FGEffect gets empty text, but FGEffectLoop, which
  // contains it, gets 0.
  Expect("Video_GetVideoData", {{{1, "CountScaleY"}, 0.25},
                                {{2, "ImgAni"}, ""},
                                {{2, "FGEffect"}, ""},
                                {{2, "FGEffectLoop"}, 0},
                                {{2, "ImgAniOffsetX"}, 0}});
}

}  // namespace
}  // namespace gamecfg::test
