// The video that the client pushes to players: its file, its reward, who gets it, and the button that leads to it.

#include "frame/module.h"
#include "ini/server_type.h"

namespace gamecfg::ini {
namespace {

// Starter data: the key under which the client asks for the profession classes. Edit it here.
constexpr Cell kClassListKey = "Profession";

// Starter data: the video's file.
Table StarterVideoFiles() { return UnderEach({0, 8, 20, 28}, "video/feature.mp4"); }

// clang-format off
// The reward, and the place on a map where its NPC stands.
Table Reward(int map_id, int x, int y) {
  return {{"Item0",       3304317},
          {"ItemAmount0",       1},
          {"HeroLev",           0},
          {"PanelID",     {{"ID", 0}}},  // no dialog opens
          {"RunInfoId",   {{"id", 1}, {"mapid", map_id}, {"posx", x}, {"posy", y}, {"radius", 2}, {"npcid", 6297}}}};
}

struct Tables {
  // The file by exact server type: an ".mp4" under "video/".
  Table VideoName = UnderEach({0, 8, 20, 28}, kNil) + FillGaps(StarterVideoFiles());

  // By exact server type. Type 20 has a video but no reward.
  Table VideoRewardInfo = UnderEach({0, 8}, Reward(1002, 350, 440)) + Table{{28, Reward(1036, 193, 181)}};

  // The hero level and the rebirths needed, and the classes that the video is pushed to.
  Table VideoPushCondition = {{"HeroLev", 0}, {"Metepsychosis", 0}, {kClassListKey, "1,2,3,4,5,6,7,8,9,10,13,14,16"}};

  // A button like those beside the minimap, with a text and a countdown. The client fills "%c" with each digit.
  Table VideoData = {{1, {
      {"ImgAni",       "VideoFP_MainBtn"}, {"ImgAniOffsetX",     0}, {"ImgAniOffsetY",      0},
      {"FGAni",        ""},                {"FGAniOffsetX",     35}, {"FGAniOffsetY",       0},
      {"FGEffect",     "VideoFP_btn"},     {"FGEffectOffsetX",  30}, {"FGEffectOffsetY",   20},
      {"FGEffectLoop", 1},                 {"TextOffsetX",       0}, {"TextOffsetY",        0},
      {"CountAni",     "CountB%c"},        {"CountOffsetX",      0}, {"CountOffsetY",      10},
      {"CountSize",    40},                {"CountScaleX",     0.3}, {"CountScaleY",     0.25}}}};
};
// clang-format on

}  // namespace

void Video(Module& module) {
  module.Name("Video");
  auto& t = module.Own<Tables>();
  module.Publish("GetVideoName", [&](Arg server_type) { return t.VideoName[server_type]; });
  module.Publish("GetInfo", [&](Arg server_type) { return t.VideoRewardInfo[server_type]; });
  module.Publish("GetInfoId", [&](Arg server_type, Arg field) { return t.VideoRewardInfo[server_type][field].Or(0); });
  module.Publish("GetMyVideoInfo", [&](Arg field) { return t.VideoRewardInfo[ServerType(module)][field].Or(0); });
  module.Publish("GetMyVideoInfoId",
                 [&](Arg field, Arg key) { return t.VideoRewardInfo[ServerType(module)][field][key].Or(0); });
  module.Publish("GetVideoPushCondition", [&](Arg key) { return t.VideoPushCondition[key]; });
  module.Publish("GetVideoData", [&](Arg button, Arg key) {
    return t.VideoData[button][key].IfSet().OrEmptyFor(key, {"ImgAni", "FGAni", "FGEffect"});
  });
  // Keeps VideoRewardInfo, VideoPushCondition and VideoData.
  module.Publish("Unload", [&] { Drop(t.VideoName); });
}

}  // namespace gamecfg::ini
