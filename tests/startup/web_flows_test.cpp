/*
 * Checks how player data becomes check codes, request parameters and web addresses for customer
 * service, a mini-game page and a list of operating pages. A flow has two steps: a request
 * validates its fields, answers the text to be signed and remembers the data; a later call takes
 * the sign and builds the parameters or address from what was remembered. Hostile text is followed
 * through both steps, because it must stay raw in the check code but be escaped or encoded in the
 * output.
 */
#include "frame/table.h"
#include "ini/startup/customservicecfg.h"
#include "ini/startup/operateweb.h"
#include "ini/startup/web.h"
#include "ini/startup/web_text.h"
#include "tests/support.h"

namespace gamecfg::test {
namespace {

using namespace std::string_literals;

// A text that a player might choose, as it must look inside a JSON string and inside an address.
const std::string kHostile = "\"\\%s%n &}\0\n\xE9"s;
const std::string kHostileInJson = "\\\"\\\\%s%n &}\\u0000\\n\xE9";
const std::string kHostileInUrl = "%22%5C%25s%25n+%26%7D%00%0A%E9";

TEST(WebText, TheEncodersDrawTheirLinesAtTheRightBytes) {
  // The characters next to 0, 9, A, Z, a and z catch ranges that are off by one. The underscore
  // and tilde are encoded too, so "ar_eg" appears as ar%5Feg in an address.
  EXPECT_EQ(ini::urlencode("/09:@AZ[`az{.-_~+\xFF"), "%2F09%3A%40AZ%5B%60az%7B.-%5F%7E%2B%FF");
  EXPECT_EQ(ini::JsonEscape("\b\f\r\t\x1F /\x7F\x80"), "\\b\\f\\r\\t\\u001F /\x7F\x80");
}

class CustomerServiceTest : public ModuleTest {
 protected:
  CustomerServiceTest() { Load("ini/customservicecfg"); }

  Value StartAs(ValueView user_id) {
    // The 2 selects "en_us". The answer joins user ID, 100, 104, language, area 3, server 45, both
    // names, role ID and VIP level without separators.
    return Call("CustomServerCfg_GetCheckCode", user_id, 2, 3, 45, "S1", "Ann", 777, 5);
  }

  // Must match the fixed arguments in StartAs. The user ID is inserted as given, so a caller that
  // expects a quoted one must pass the quotes.
  static std::string AnnsParameters(const std::string& user_id, const std::string& check_code) {
    return R"({"userid":)" + user_id + R"(,"cooperation":100,"gametype":104,"language":"en_us","gamearea":3,)" +
           R"("serverid":45,"servername":"S1","rolename":"Ann","roleid":"777","vip":5,"checkcode":")" + check_code +
           R"("})";
  }
};

TEST_F(CustomerServiceTest, APlayersFlowCanBeSignedMoreThanOnce) {
  EXPECT_EQ(StartAs(12), "12100104en_us345S1Ann7775");
  // The refused call without a sign, between the two accepted ones, does not end the flow either.
  Expect("CustomServerCfg_GetGameParam",
         {{{"one"}, AnnsParameters("12", "one")}, {{}, nil}, {{2}, AnnsParameters("12", "2")}});
}

TEST_F(CustomerServiceTest, FieldsAreWrittenAsTheirKindSays) {
  Expect("CustomServerCfg_GetCheckCode",
         {{{"007", 1, "003", 45.0, 8.0, "08", "0777", "-5"}, "007100104ar_eg345808777-5"},
          {{1, "1", 3, 4, "", "", 5000000000, 0}, "1100104en_us3450000000000"}});
}

TEST_F(CustomerServiceTest, APlayersTextsAreSignedAsTheyAreAndEscapedInTheParameters) {
  EXPECT_EQ(Call("CustomServerCfg_GetCheckCode", 1, 1, 3, 4, kHostile, kHostile, "06", 7),
            "1100104ar_eg34" + kHostile + kHostile + "67");
  // The check code passes through the same escaping as the two names, and the role ID "06" appears
  // as "6".
  EXPECT_EQ(Call("CustomServerCfg_GetGameParam", kHostile),
            R"({"userid":1,"cooperation":100,"gametype":104,"language":"ar_eg","gamearea":3,"serverid":4,)"
            R"("servername":")" +
                kHostileInJson + R"(","rolename":")" + kHostileInJson + R"(","roleid":"6","vip":7,"checkcode":")" +
                kHostileInJson + R"("})");
}

TEST_F(CustomerServiceTest, OnlyAJsonIntegerStandsUnquotedAsTheUserId) {
  // The last ID is far too large for 64 bits, so it has to be carried as text to keep all its
  // digits.
  for (const char* id : {"0", "-12", "123456789012345678901234567890"}) {
    StartAs(id);
    EXPECT_EQ(Call("CustomServerCfg_GetGameParam", "c"), AnnsParameters(id, "c"));
  }
  // JSON allows no leading zero, bare minus or empty number, so these must be quoted to keep the
  // parameters parseable.
  for (const std::string id : {"", "-", "012", "-01", "1.5", "abc", "1,2"}) {
    StartAs(id);
    EXPECT_EQ(Call("CustomServerCfg_GetGameParam", "c"), AnnsParameters('"' + id + '"', "c"));
  }
  // Unquoted, this ID would add a second "vip" field to the object.
  StartAs(R"(1,"vip":9)");
  EXPECT_EQ(Call("CustomServerCfg_GetGameParam", "c"), AnnsParameters(R"("1,\"vip\":9")", "c"));
}

TEST_F(CustomerServiceTest, AGuestsParametersAreEscapedThenEncodedAndKeepTheTimeOfTheRequest) {
  StartAs(12);
  // This replaces the player's flow with a guest's. The trailing %s remains in the answer as the
  // place for a later value.
  EXPECT_EQ(Call("CustomServerCfg_GetMethodKey", "d\"1", 1, 99), "250d\"1100104ar_eg20210304050607%s");
  // The clock moves on before signing, yet clientguid must repeat the time ending in 07, since
  // that is the time in the text to be signed.
  host.clock = "20210304050608";
  EXPECT_EQ(Call("CustomServerCfg_GetGameParam", "a &\n"),
            "action=guests&gameparam=%7B%22siteflag%22%3A250%2C%22device%22%3A%22d%5C%221%22%2C%22cooperation%22%3A100"
            "%2C%22gametype%22%3A104%2C%22language%22%3A%22ar%5Feg%22%2C%22clientguid%22%3A%2220210304050607%22%2C"
            "%22checkcode%22%3A%22a+%26%5Cn%22%7D");
}

TEST_F(CustomerServiceTest, ARefusedRequestLeavesTheFlowAsItWasAndANewLoadHasNone) {
  StartAs(12);
  // In turn: an area that is not a number, a fractional server ID, a boolean as role name and a
  // missing VIP level. None of them may overwrite Ann's data.
  Expect("CustomServerCfg_GetCheckCode", {{{9, 2, "3x", 45, "S2", "Eve", 1, 1}, nil},
                                          {{9, 2, 3, 4.5, "S2", "Eve", 1, 1}, nil},
                                          {{9, 2, 3, 45, "S2", true, 1, 1}, nil},
                                          {{9, 2, 3, 45, "S2", "Eve", 1}, nil}});
  Expect("CustomServerCfg_GetMethodKey", {{{nil, 1}, nil}});
  Expect("CustomServerCfg_GetGameParam", {{{"c"}, AnnsParameters("12", "c")}});
  Load("ini/customservicecfg");
  Expect("CustomServerCfg_GetGameParam", {{{"c"}, nil}});
}

TEST_F(CustomerServiceTest, TheAddressFollowsTheFlowAndIsAllThatIsLogged) {
  // Replacing the Config discards what the constructor loaded, hence the second Load. Both guest
  // hosts are equal, so the result does not depend on which network the module selects.
  config = Config(host, {.customer_service_host = "help.test",
                         .guest_service_host = "guest.test",
                         .guest_service_test_host = "guest.test"});
  Load("ini/customservicecfg");
  Expect("CustomServerCfg_GetInfo", {{{"url"}, "https://guest.test/mobileservice"}, {{"x", 9}, 0}, {{"flag", 9}, 9}});
  StartAs(12);
  Call("CustomServerCfg_GetGameParam", "secret");
  Expect("CustomServerCfg_GetInfo", {{{"url"}, "https://help.test/v3/handlerclient/"}});
  Call("CustomServerCfg_GetMethodKey", "d1", 2);
  Expect("CustomServerCfg_GetInfo", {{{"url"}, "https://guest.test/mobileservice"}});
  // The count equals the three reads of "url", so signing with "secret" and reading other fields
  // wrote nothing. ASSERT also stops the test before writes[1] if there are too few entries.
  ASSERT_EQ(host.writes.size(), 3U);
  EXPECT_EQ(host.writes[1].content, "url:https://help.test/v3/handlerclient/");
}

TEST(CustomerService, TheInnerSwitchSendsGuestsToTheTestNetwork) {
  const Settings settings = {.guest_service_host = "guest.test", .guest_service_test_host = "qa.test"};
  const Table live = {};
  const Table inner = {{"inner", true}};
  EXPECT_EQ(ini::GuestServiceAddress(live, settings), "https://guest.test/mobileservice");
  EXPECT_EQ(ini::GuestServiceAddress(inner, settings), "https://qa.test/mobileservice");
}

using MiniGamePageTest = ModuleTest;

TEST_F(MiniGamePageTest, BothBoundsBelongToTheWindowAndAMissingOneIsOpen) {
  Load("ini/web");
  // The times lie one second before the start, on the start, on the end and one second after it.
  // Only the first entry names std::pair, which fixes the type for the rest.
  for (const auto& [now, shown] : {std::pair{"20201231235959", false},
                                   {"20210101000000", true},
                                   {"20210428170000", true},
                                   {"20210428170001", false}}) {
    host.clock = now;
    Expect("WebCfg_GetShow", {{{1}, shown}, {{2}, false}});
  }
  const Table from = {{"start_time", "20210101000000"}};
  const Table until = {{"end_time", "20210101000000"}};
  EXPECT_TRUE(ini::IsWebPageShown(from, "29990101000000"));
  EXPECT_TRUE(ini::IsWebPageShown(until, "19990101000000"));
}

TEST_F(MiniGamePageTest, TheAddressCarriesTheLastAcceptedRequestEscapedThenEncoded) {
  config = Config(host, {.mini_game_host = "play.test"});
  Load("ini/web");
  Expect("WebCfg_GetUrl", {{{1, "sign"}, ""}});
  // The first answer joins 11, 22, 3 and Bob, then %s, then 104, 3 and 7. The second request is
  // the last accepted one: page 1.0 counts as 1, "012" becomes 12 and the nil is allowed.
  Expect("WebCfg_GetCheckCode", {{{1, 11, 22, 3, "Bob", 99, 7}, "11223Bob%s10437"},
                                 {{1.0, "012", 23, 4, kHostile, nil, 8}, "12234" + kHostile + "%s10448"},
                                 {{2, 11, 22, 3, "Bob", 99, 7}, nil},
                                 {{1, 11, "2&2", 3, "Bob", 99, 7}, nil}});
  // The order of escaping shows in the quote: it becomes \" first and then %5C%22. Values 12, 23
  // and 4 prove that the two refused requests changed nothing.
  Expect("WebCfg_GetUrl", {{{1, "a=b"},
                            R"(http://play.test:8080/?returnparam={AID:12,RID:23,SID:4,AN:")"
                            "%5C%22%5C%5C%25s%25n+%26%7D%5Cu0000%5Cn%E9"
                            R"(",GameType:"104",ServerId:"4",AreaID:"8",Sign:"a%3Db"})"},
                           {{2, "sign"}, ""},
                           {{1}, ""}});
  EXPECT_TRUE(host.writes.empty());
}

class OperatePagesTest : public ModuleTest {
 protected:
  Value Request(const ini::OperatePageRequest& request) {
    return ini::RequestOperatePage(record, pages, request, host.clock);
  }

  // Num ends the list at 3, so page 4 with ID 40 is not listed. ID 10 occurs twice to show which
  // match counts, and %%s leaves a %s for the sign once the other placeholders are filled.
  const Table pages =
      Table{{"Num", 3}} + Records({"id", "url"}, {{1, {10, "first?%%s"}},
                                                  {2, {20, "p?g=%d&s=%d&a=%d&u=%s&t=%s&r=%d&k=%%s&to=%2F"}},
                                                  {3, {10, "last?%%s"}},
                                                  {4, {40, "beyond?%%s"}}});
  ini::T_OperateWebData record;
};

TEST_F(OperatePagesTest, AnUnlistedPageHasASourceButNoAddressAndUnloadChangesNothing) {
  Load("ini/operateweb");
  Call("OperateWeb_Unload");
  // Here the default is the third argument: the 8 after "other" is not used as one. A stored false
  // wins over the default 9.
  Expect("OperateWeb_GetInfo", {{{"x"}, 325}, {{"inner", 8, 9}, false}, {{0, "url", 9}, 9}, {{"other", 8}, nil}});
  // The fourth argument does not appear in the answer, but it is still validated: 2.5 refuses the
  // request.
  Expect("OperateWeb_GetCheckCode",
         {{{-1, "acc", 11, 22, "Bob", 45, 7}, "104457acc20210304050607%s"}, {{-1, "acc", 11, 2.5, "Bob", 45, 7}, nil}});
  Expect("OperateWeb_GetUrl", {{{-1, "sign"}, ""}});
  EXPECT_TRUE(host.writes.empty());
}

TEST_F(OperatePagesTest, EveryListedPageHasATitleAndAnAddressThatTakesTheSign) {
  Load("ini/operateweb");
  const std::int64_t count = Call("OperateWeb_GetInfo", "Num").AsInteger().value();
  for (std::int64_t page = 1; page <= count; ++page) {
    EXPECT_TRUE(Call("OperateWeb_GetInfo", page, "Title").AsText()) << page;
    const Value id = Call("OperateWeb_GetInfo", page, "id");
    EXPECT_NE(Call("OperateWeb_GetCheckCode", id, "acc", 11, 22, "Bob", 45, 7), nil) << page;
    // Two signs must give two addresses; an empty address or one without a place for the sign
    // would give the same text twice.
    EXPECT_NE(Call("OperateWeb_GetUrl", id, "one"), Call("OperateWeb_GetUrl", id, "other")) << page;
  }
}

TEST_F(OperatePagesTest, EverySpellingOfAnIntegerTakesOneValue) {
  for (const char* integer : {"%d", "%i", "%u", "%ld", "%lu", "%lld", "%llu", "%I64d", "%I64u"}) {
    // The spelling under test stands in the second and sixth places, so a wrongly counted
    // placeholder would shift the values after it. The role ID 5000000000 would also show a cut to
    // 32 bits.
    const auto url = Concat("g=%d&s=", integer, "&a=%d&u=%s&t=%s&r=", integer, "&k=%%s");
    const Table list = {{"Num", 1}, {1, {{"id", 10}, {"url", url}}}};
    ini::RequestOperatePage(record, list, {10, "acc", 5000000000, 45, 7}, "now");
    EXPECT_EQ(ini::SignOperatePage(record, "sign"), "g=104&s=45&a=7&u=acc&t=now&r=5000000000&k=sign") << integer;
  }
}

TEST_F(OperatePagesTest, NothingInTheAccountOrTheSignIsAPlaceholder) {
  EXPECT_EQ(Request({20, kHostile, "022", 45, 7}), "104457" + kHostile + "20210304050607%s");
  const std::string filled = "p?g=104&s=45&a=7&u=" + kHostileInUrl + "&t=20210304050607&r=22&k=";
  // The encoded account contains %25s, which must not take the sign, and the address's own %2F
  // must survive. Signing again with another text shows that the record keeps its open place.
  EXPECT_EQ(ini::SignOperatePage(record, kHostile), filled + kHostileInUrl + "&to=%2F");
  EXPECT_EQ(ini::SignOperatePage(record, "again"), filled + "again&to=%2F");
}

TEST_F(OperatePagesTest, TheLastMatchDecidesARefusalKeepsItAndNoMatchClearsIt) {
  Request({10, "acc", 22, 45, 7});
  // Both the role and the server are checked before the list is searched, so even the unlisted ID
  // 40 cannot clear the earlier address when a field is bad.
  EXPECT_EQ(Request({20, "acc", "2&2", 45, 7}), nil);
  EXPECT_EQ(Request({40, "acc", "2&2", 45, 7}), nil);
  EXPECT_EQ(Request({40, "acc", 22, "x", 7}), nil);
  EXPECT_EQ(ini::SignOperatePage(record, "sign"), "last?sign");
  // All fields are valid here, so the request is accepted and answered, but with no listed match
  // the old address is dropped.
  EXPECT_EQ(Request({40, "acc", 22, 45, 7}), "104457acc20210304050607%s");
  EXPECT_EQ(ini::SignOperatePage(record, "sign"), "");
}

}  // namespace
}  // namespace gamecfg::test
