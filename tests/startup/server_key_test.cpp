/*
 * Checks how a server key is recognised, turned into text and cut down to an item type. An unknown
 * key answers itself, so a missing text looks like a normal answer, and several tests compare the
 * text with its key to tell them apart. The fixture loads one edition before each test, and
 * loading the other replaces its answers under the same names. The later tests hold both editions
 * to the same runs of keys and the same number of placeholders.
 */
#include <algorithm>

#include "tests/heap.h"
#include "tests/support.h"

namespace gamecfg::test {
namespace {

class ServerKeyTest : public ModuleTest {
 protected:
  void SetUp() override { Load("ini/server_key_en"); }

  std::string TextOf(const std::string& key) {
    // Taking the value throws if the answer is not text, so a wrong type ends the test instead of
    // passing as an empty string.
    return std::string(Call("ServerKey_GetStrValue", key).AsText().value());
  }
};

// The prefix may stand anywhere, even behind a null byte; the length 16 is given there so that the
// string does not end at its first byte. Case and the last underscore count, and a value that is
// not text is type 0.
TEST_F(ServerKeyTest, APrefixAnywhereMakesAServerKey) {
  Expect("ServerKey_GetKeyType", {{{"STR_NPC_ID_1"}, 1},
                                  {{"STR_ITEM_TYPE_50000"}, 1},
                                  {{"STR_ITEM_TYPEDESC_1"}, 1},
                                  {{"STR_SHOOT_"}, 1},
                                  {{std::string("\0STR_MAP_ID_1000", 16)}, 1},
                                  {{"STR_SHOOT"}, 0},
                                  {{"str_npc_id_1"}, 0},
                                  {{""}, 0},
                                  {{7}, 0},
                                  {{}, 0}});
}

// A prefix is not enough here: a key that is cut short or has more text behind it comes back
// unchanged. A stored empty text is still an answer, and a stored space at the end is kept.
TEST_F(ServerKeyTest, OnlyAWholeStoredKeyHasATextAndAnythingElseAnswersItself) {
  Expect("ServerKey_GetStrValue", {{{"STR_OFFICIAL_TYPE_KING"}, "Emperor"},
                                   {{"TEXAS_MATCH_ID_1001"}, "No Limit 10KK(Min)"},
                                   {{"STR_TITLE_TYPE_2179_2179"}, "FairLady"},
                                   {{"STR_TITLE_TYPE_2136_2136"}, "Millionaire "},
                                   {{"STR_ID_tGlobalFormat[5]"}, ""}});
  // Numbers, false and nil come back with their own type and are not turned into text.
  for (const ValueView other : std::initializer_list<ValueView>{
           "xSTR_MAP_ID_1000", "STR_OFFICIAL_TYPE_KIN", "STR_MAP_ID_1000Desert", "STR_ID_", "", 1000, false, nil}) {
    Expect("ServerKey_GetStrValue", {{{other}, other}});
  }
}

// The prefix is searched for anywhere, but the cut is always made from the front. STR_ITEM_TYPE_
// has 14 bytes, so a leading x shifts the cut and leaves the underscore in _50000. Without the
// prefix the answer is the number 0, not an empty text.
TEST_F(ServerKeyTest, AnItemTypeIsTheKeyLessItsFirstFourteenBytes) {
  Expect("ServerKey_GetItemTypeValue", {{{"STR_ITEM_TYPE_50000"}, "50000"},
                                        {{"xSTR_ITEM_TYPE_50000"}, "_50000"},
                                        {{"STR_ITEM_TYPE_"}, ""},
                                        {{"STR_ITEM_TYPEDESC_50000"}, 0},
                                        {{"STR_MAP_ID_1000"}, 0},
                                        {{50000}, 0}});
}

TEST_F(ServerKeyTest, TheKeyTypesAreTheClientsAtTheTimeOfTheCall) {
  Expect("ServerKey_GetTypeStr", {{{}, nil}});
  // The host is changed after the load, so an answer remembered at load time would fail here.
  host.key_type_str = 5;
  host.key_type_item = "item";
  Expect("ServerKey_GetTypeStr", {{{}, 5}});
  Expect("ServerKey_GetTypeItem", {{{}, "item"}});
  // The type of a key stays 1 although the host now gives 5 for its text type: the two are not
  // linked.
  Expect("ServerKey_GetKeyType", {{{"STR_NPC_ID_1"}, 1}});
}

TEST_F(ServerKeyTest, TheEditionLoadedLastAnswers) {
  const std::vector<std::string> english_names = config.Names();
  // Both editions use the table name ServerKey, and there is no Unload, so loading is the way to
  // switch between them.
  EXPECT_EQ(Load("ini/server_key_ar").table.value().name(), "ServerKey");
  EXPECT_EQ(config.Names(), english_names);
  EXPECT_FALSE(config.Has("ServerKey_Unload"));
  // The editions also differ in their prefixes: STR_ITEM_TYPEDESC_ was a server key before this
  // load and no longer is.
  Expect("ServerKey_GetKeyType", {{{"STR_ITEM_TYPEDESC_1"}, 0}, {{"TEXAS_MATCH_ID_1001"}, 1}});
  // A key that only the first edition has must answer itself now. Its old text may not show
  // through.
  Expect("ServerKey_GetStrValue", {{{"STR_OFFICIAL_TYPE_KING"}, "\xC7\xE3\xC8\xD1\xC7\xD8\xE6\xD1"},
                                   {{"STR_TRAP_ID_143"}, "\xDD\xCE"},
                                   {{"STR_TRAP_ID_50"}, "trap"},
                                   {{"TEXAS_MATCH_ID_1001"}, "TEXAS_MATCH_ID_1001"},
                                   {{"STR_TITLE_TYPE_2179_2179"}, "STR_TITLE_TYPE_2179_2179"}});
}

TEST_F(ServerKeyTest, AStoredTextIsNeverCopied) {
  const std::string key = "STR_SHOOT_GAME_BROADCAST_AWARD";
  // The key is built before the count starts, since a string of this length needs the heap itself.
  const HeapUse heap;
  const Value text = config.Call("ServerKey_GetStrValue", key);
  EXPECT_EQ(heap.allocations(), 0);
  // Without this check an unknown key that is merely handed back would pass as well.
  EXPECT_NE(text, key);
}

TEST_F(ServerKeyTest, BothEditionsFillTheNumberedRunsAndTakeTheSamePlaceholders) {
  std::vector<std::string> keys = {"STR_SHOOT_GAME_BROADCAST_AWARD", "STR_SHOOT_GAME_BROADCAST_AWARD_ITEM"};
  // Both ends of a run are included, and the last argument closes the keys that end in a bracket.
  const auto add_run = [&](const char* before, int first, int last, const char* after = "") {
    for (int id = first; id <= last; ++id) keys.push_back(before + std::to_string(id) + after);
  };
  add_run("INNER_STRENGTHKEY_", 1, 35);
  add_run("STR_INSTANCE_ID_", 34, 51);
  add_run("STR_SHOOT_GROUP_", 1, 6);
  add_run("STR_SHOOT_AWARD_TYPE_", 1, 3);
  add_run("STR_ID_tGlobalFormat[", 1, 6, "]");
  add_run("STR_ID_tTestTiShi[", 1, 4, "]");

  const auto placeholders_in = [&](const char* edition, const std::string& key) {
    // The edition is loaded on every call because the last one loaded answers, so the two sides of
    // the comparison can run in either order.
    Load(edition);
    const std::string text = TextOf(key);
    // A key missing from both editions would come back twice with equal counts, so it has to be
    // caught here.
    EXPECT_NE(text, key) << edition;
    return std::count(text.begin(), text.end(), '%');
  };
  for (const std::string& key : keys) {
    EXPECT_EQ(placeholders_in("ini/server_key_ar", key), placeholders_in("ini/server_key_en", key)) << key;
  }
}

TEST_F(ServerKeyTest, AnInnerStrengthKeepsItsNameThroughItsGrades) {
  std::string name;
  for (int id = 1; id <= 35; ++id) {
    const std::string text = TextOf("INNER_STRENGTHKEY_" + std::to_string(id));
    // The first eight ids are four names with grades A and B, and the other 27 are nine names with
    // A, B and C. Id 8 gives 7 % 2 = 1, so B; id 9 gives 9 % 3 = 0 and starts a new name with A.
    const char grade = id <= 8 ? "AB"[(id - 1) % 2] : "ABC"[id % 3];
    // The name is taken at grade A and kept for the grades after it, so the ids must be visited in
    // order. Searching for the last bracket keeps any earlier one in the name.
    if (grade == 'A') name = text.substr(0, text.rfind('('));
    EXPECT_EQ(text, name + '(' + grade + ')');
    EXPECT_EQ(name.ends_with('~'), id <= 6) << id;
  }
}

TEST_F(ServerKeyTest, NamesWriteAnApostropheAsAGraveAccentAndATestPromptTakesOneValue) {
  for (const char* key : {"STR_INSTANCE_ID_93", "STR_INSTANCE_ID_106", "STR_TITLE_TYPE_2065_2065"}) {
    EXPECT_NE(TextOf(key).find('`'), std::string::npos) << key;
  }
  for (int line = 1; line <= 4; ++line) {
    const std::string text = TextOf("STR_ID_tTestTiShi[" + std::to_string(line) + "]");
    // Equal first and last positions mean exactly one %s. The first condition is needed because
    // both searches also agree when there is none.
    EXPECT_TRUE(text.find("%s") != std::string::npos && text.find("%s") == text.rfind("%s")) << text;
  }
}

}  // namespace
}  // namespace gamecfg::test
