// What holds for all modules alike.

#include <algorithm>
#include <map>
#include <set>

#include "console/notation.h"
#include "frame/table.h"
#include "tests/heap.h"
#include "tests/support.h"

namespace gamecfg::test {
namespace {

// Repeated runs must give equal answers, so the random number is fixed at its lower bound. Writes
// are dropped rather than recorded, because the many calls would otherwise pile them up in memory.
struct SteadyHost : FakeHost {
  std::int64_t Random(std::int64_t low, std::int64_t /*high*/) override { return low; }
  bool WriteFile(std::string_view, std::string_view, std::string_view) override { return true; }
};

// Each awkward value at each place among ordinary ones, so that it gets past the first check; and on its own, too few
// and too many times.
std::vector<std::vector<Value>> AwkwardArguments() {
  const Table record = {{"x", 1}, {1, {{"y", 2}}}};
  // 0x1p63 is the first double above kLargest, so converting it to a 64-bit integer would
  // overflow. The last string gives its length explicitly, since it begins with a NUL.
  const Value awkward[] = {nil,
                           true,
                           false,
                           kLargest,
                           kSmallest,
                           kNaN,
                           kInfinity,
                           -kInfinity,
                           1e308,
                           0x1p63,
                           -1,
                           0.5,
                           "",
                           "%n",
                           record,
                           std::string(5000, '9'),
                           std::string("\0\xFF\"\\%s", 6)};
  const Value ordinary[] = {0, 1, 410000, "x"};
  constexpr std::size_t kMostParameters = 8;

  std::vector<std::vector<Value>> lists = {{}};
  for (const Value& value : awkward) {
    // These lists consist of the awkward value alone; 40 exceeds the eight places used below.
    for (const std::size_t count : {1U, 2U, 3U, 40U}) lists.emplace_back(count, value);
    for (const Value& filler : ordinary) {
      // emplace_back returns the new list, so one place in it can be overwritten at once. Each
      // awkward value adds 4 + 4 * 8 = 36 lists, which with the empty list makes 613 for the 17
      // values.
      for (std::size_t place = 0; place < kMostParameters; ++place)
        lists.emplace_back(kMostParameters, filler)[place] = value;
    }
  }
  return lists;
}

TEST(WholeSystem, NoCallFailsLoadedUnloadedOrLoadedAgain) {
  const auto argument_lists = AwkwardArguments();
  for (const std::string_view module : Config::Modules()) {
    // Declared before the Config that uses it, so it is destroyed after it.
    SteadyHost host;
    Config config(host);
    std::optional<ModuleTable> table = config.Load(module).table;
    std::vector<std::string> lookups = config.Names();
    ASSERT_FALSE(lookups.empty()) << module;
    // Unloading between lookups would change later answers, so the unload functions are moved
    // behind the rest and run separately. Their order does not matter, because both rounds use the
    // same vector of names.
    const auto first_unload =
        std::partition(lookups.begin(), lookups.end(), [](auto& name) { return !name.ends_with("_Unload"); });
    const std::vector<std::string> unloads(first_unload, lookups.end());
    lookups.erase(first_unload, lookups.end());

    // Answers are grouped by name, then by argument list. The failure message below relies on
    // this: with 613 lists, answer 1300 belongs to name 1300 / 613 = 2.
    const auto call_all = [&](const std::vector<std::string>& names) {
      std::vector<Value> answers;
      for (const std::string& name : names) {
        for (const auto& args : argument_lists) answers.push_back(config.Call(name, args));
      }
      return answers;
    };
    const std::vector<Value> first = call_all(lookups);
    call_all(unloads);
    // Some tables have an Unload with no published counterpart, so the table's own is called too.
    if (table) table->Call("Unload");
    // These answers are not compared, since unloading may change them; the calls only have to
    // return.
    call_all(lookups);
    config.Load(module);
    const std::vector<Value> again = call_all(lookups);
    config = Config();

    // The answers have outlived their tables, and the new load has left nothing of what went before.
    for (std::size_t i = 0; i < first.size(); ++i) {
      // NaN differs from itself under ==, so a mismatch is settled by the printed forms. Printing
      // only then spares the work for equal answers.
      if (first[i] == again[i]) continue;
      ASSERT_EQ(console::Print(first[i]), console::Print(again[i])) << lookups[i / argument_lists.size()];
    }
  }
}

TEST(WholeSystem, OnlyTheLogWriterAndTheServerKeyEditionsShareNames) {
  std::map<std::string, std::string_view> publishers;
  for (const std::string_view module : Config::Modules()) {
    // A new Config for each module keeps Names() down to what that module publishes.
    Config config;
    config.Load(module);
    for (const std::string& name : config.Names()) {
      if (name == "writefile" || name.starts_with("ServerKey_")) continue;
      // try_emplace keeps the first publisher of a name. If a later module publishes it too, the
      // stored module differs from the current one and the test names the function.
      EXPECT_EQ(publishers.try_emplace(name, module).first->second, module) << name;
    }
  }
}

TEST(WholeSystem, AModuleTableHoldsWhatIsPublishedButForTheKnownExceptions) {
  using Names = std::set<std::string>;
  Names without_table, field_only, global_only;
  for (const std::string_view module : Config::Modules()) {
    Config config;
    const auto table = config.Load(module).table;
    if (!table) {
      without_table.emplace(module);
      continue;
    }
    std::vector<std::string> names = config.Names();
    for (const std::string& field : table->Names()) {
      const auto is_its_name = [&](const std::string& name) { return name.ends_with("_" + field); };
      // A field GetOffset would match DlgLoadingCfg_GetOffset, for example. Matches are erased, so
      // a field that erases nothing has no published name, and the names left at the end have no
      // field.
      if (std::erase_if(names, is_its_name) == 0) field_only.insert(table->name() + "." + field);
    }
    global_only.insert(names.begin(), names.end());
  }

  // The sets must be equal, so the test also fails when an exception listed here no longer exists.
  EXPECT_EQ(without_table, (Names{"ini/activity_gold_effect", "ini/prizebroadcast", "ini/warriorawake"}));
  Names fields = {"Jabali.Unload", "PCtoZEFface.Unload", "Spirit.Unload"};
  // clang-format off
  Names globals = {"GetInterval", "IsEnableDebug", "writefile", "Auction_GetAutoTradeInfo",
                   "OpenServiceGoal_WeekAwardInfo", "OpenServiceGoal_WeekAwardDayInfo",
                   "OpenServiceGoal_WeekAwardItemInfo", "UIAniRender_GetSlotJakpotInfo",
                   "UIAniRender_GetSlotJakpotEffectInfo", "XuanBao_GetXuanBaoBindInfo", "XuanBao_GetXuanBaoRepairInfo"};
  const std::pair<const char*, const char*> renamed[] = {
      {"ActivityMenu.GetActivityBtnRedPoint", "activity_main_GetRedPoint"},
      {"ChangeGoal.GetChangeGoalDataCount",   "ChangeGoalGoal_DataCount"},
      {"ChangeGoal.GetChangeGoalData",        "ChangeGoalGoal_Data"},
      {"ChangeGoal.GetChangeGoalInfo",        "ChangeGoalGoal_Info"},
      {"ChangeGoal.GetChangeGoalOtherData",   "ChangeGoalGoal_OtherData"},
      {"ChangeGoal.GetChangeBigGoalInfo",     "ChangeGoalGoal_BigGoalInfo"},
      {"ChangeGoal.GetChangeTime",            "ChangeGoalGoal_Time"},
      {"ChangeGoal.GetChangeInfoTrack",       "ChangeGoalGoal_InfoTrack"},
      {"RuneSys.GetLifeReplyFullEffOffset",   "RuneSys_GetRuneLifeReplyFullOffset"},
      {"RuneSys.GetRuneSysReflectPowerUp",    "RuneSys_GetRuneReflectPowerUp"},
      {"XuanBao.GetXuanBaoEffectInfo",        "XuanBao_GetEffectInfo"},
      {"XuanBao.GetXuanBaoOffsetInfo",        "XuanBao_GetOffsetInfo"}};
  // clang-format on
  for (const auto& [field, global] : renamed) {
    // A renamed function counts on both sides: GetXuanBaoEffectInfo is not the ending of
    // XuanBao_GetEffectInfo, so neither finds the other.
    fields.insert(field);
    globals.insert(global);
  }
  EXPECT_EQ(field_only, fields);
  EXPECT_EQ(global_only, globals);
}

TEST(WholeSystem, LoadingAgainLeavesTheHeapWhereItWas) {
  Config config;
  // This first round comes before the measurement, so memory that stays in use after a first load
  // is not counted. The second round must then release as much as it takes, which fails if a
  // reload keeps the module's former data.
  for (const std::string_view module : Config::Modules()) config.Load(module);
  const HeapUse heap;
  for (const std::string_view module : Config::Modules()) config.Load(module);
  EXPECT_EQ(heap.bytes(), 0);
}

}  // namespace
}  // namespace gamecfg::test
