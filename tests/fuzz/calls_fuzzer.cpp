// A libFuzzer target: reads its input as a sequence of loads, calls and Unloads, and holds on to earlier answers
// throughout. Names come from the registry and keys from the modules' own sources, so most calls get past the first
// lookup.

#include <fuzzer/FuzzedDataProvider.h>

#include <array>
#include <bit>
#include <filesystem>
#include <fstream>
#include <regex>
#include <set>

#include "console/notation.h"
#include "gamecfg/config.h"

namespace gamecfg {
namespace {

namespace fs = std::filesystem;

// Fixes the time and the random numbers and keeps writes off the disk, so the same input takes the
// same course on each run.
struct QuietHost : Host {
  std::string LocalTime() override { return "20210304050607"; }
  std::int64_t Random(std::int64_t low, std::int64_t /*high*/) override { return low; }
  bool WriteFile(std::string_view, std::string_view, std::string_view) override { return true; }
};

struct Vocabulary {
  std::string_view module;
  std::vector<std::string> names;
  // Starts with one key because Pick needs a range that is not empty.
  std::vector<Value> keys = {"STR_ITEM_TYPE_50000"};
};

// Every text and integer that is written in a source.
void AddLiterals(const fs::path& source, std::vector<Value>& keys) {
  // Matches a quoted text, or digits that stand alone: 120 is found, but nothing in 0xFF or Num12
  // is.
  static const std::regex kLiteral(R"("[^"]*"|\b\d+\b)");
  // The set drops repeats, so a literal that is written often in one file is no likelier to be
  // picked.
  std::set<std::string> literals;
  std::ifstream file(source);
  for (std::string line; std::getline(file, line);) {
    literals.insert(std::sregex_token_iterator(line.begin(), line.end(), kLiteral), {});
  }
  for (const std::string& literal : literals) keys.push_back(console::Reader(literal).TakeValue().value_or(Value()));
}

std::vector<Vocabulary> ReadVocabularies() {
  std::vector<Vocabulary> vocabularies;
  for (const std::string_view module : Config::Modules()) {
    // A fresh Config for each module keeps Names() free of what other modules published.
    Config config;
    config.Load(module);
    Vocabulary& vocabulary = vocabularies.emplace_back(Vocabulary{module, config.Names()});
    for (const char* folder : {GAMECFG_SOURCE_DIR "/ini", GAMECFG_SOURCE_DIR "/autoupdate"}) {
      for (const fs::path& source : fs::recursive_directory_iterator(folder)) {
        if (source.stem() == fs::path(module).stem()) AddLiterals(source, vocabulary.keys);
      }
    }
  }
  return vocabularies;
}

class Client {
 public:
  explicit Client(FuzzedDataProvider& input) : input_(input) { SwitchModule(); }

  // Reads every byte of the answers once the Config is gone.
  ~Client() {
    // The Config has to go here explicitly: held_ is declared after config_, so the members' own
    // destruction would release the answers first.
    config_ = Config();
    for (const Value& answer : held_) console::Print(answer);
  }

  void Step() {
    // Twelve of the sixteen values lead to Call, and the other four change what is loaded or who
    // is logged in.
    switch (input_.ConsumeIntegralInRange(0, 15)) {
      case 0: return SwitchModule();
      case 1: table_ = config_.Load(current_->module).table; return;
      case 2: return LogIn();
      case 3: return Hold(table_ ? table_->Call("Unload") : Value());
      default: return Call();
    }
  }

 private:
  template <typename Range>
  auto& Pick(Range& range) {
    return range[input_.ConsumeIntegralInRange<std::size_t>(0, range.size() - 1)];
  }

  void SwitchModule() {
    // Built once per process, since it loads the modules and reads their sources. The vector does
    // not change afterwards, so current_ can point into it.
    static const std::vector<Vocabulary> kVocabularies = ReadVocabularies();
    current_ = &Pick(kVocabularies);
    // Loads only when the module's first name is absent, so a module that is still loaded keeps
    // its state and table_ stays as it was.
    if (!config_.Has(current_->names.front())) table_ = config_.Load(current_->module).table;
  }

  void LogIn() {
    config_.Load("ini/userdata");
    config_.Call("UserData_SetServerType", input_.ConsumeIntegralInRange(0, 32));
  }

  void Call() {
    const std::string& name = Pick(current_->names);
    std::vector<Value> args(input_.ConsumeIntegralInRange<std::size_t>(0, 9));
    for (Value& arg : args) arg = NextArgument();
    Hold(config_.Call(name, args));
  }

  Value NextArgument() {
    switch (input_.ConsumeIntegralInRange(0, 11)) {
      case 0: return {};
      case 1: return input_.ConsumeBool();
      case 2: return input_.ConsumeIntegral<std::int8_t>();
      case 3: return input_.ConsumeIntegral<std::int32_t>();
      case 4: return input_.ConsumeIntegral<std::int64_t>();
      // Any bit pattern can come out of this, including NaN, the infinities and negative zero.
      case 5: return std::bit_cast<double>(input_.ConsumeIntegral<std::uint64_t>());
      case 6: return input_.ConsumeRandomLengthString(80);
      // Feeds an earlier answer back in as an argument; a slot that has not been filled yet gives
      // nil.
      case 7: return Pick(held_);
      default: return Pick(current_->keys);
    }
  }

  void Hold(const Value& answer) {
    // The eight slots are used in turn, so the ninth answer replaces the first. Nil is skipped and
    // pushes nothing out.
    if (!answer.IsNil()) held_[answers_++ % held_.size()] = answer;
  }

  FuzzedDataProvider& input_;
  QuietHost host_;
  // Takes host_, which is therefore declared first and destroyed later.
  Config config_{host_};
  const Vocabulary* current_ = nullptr;
  std::optional<ModuleTable> table_;
  std::array<Value, 8> held_;
  std::size_t answers_ = 0;
};

}  // namespace
}  // namespace gamecfg

// The loop ends because each Step takes at least one byte while any are left, to choose its
// action.
extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  FuzzedDataProvider input(data, size);
  gamecfg::Client client(input);
  while (input.remaining_bytes() > 0) client.Step();
  return 0;
}
