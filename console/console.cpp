/*
 * Runs a script of commands against one Config. Play reads a line, wraps it in a Reader and hands
 * it to Console::Run, where the first word picks the command and the same Reader parses the rest.
 * A command reads its line to the end before it acts, then returns its answer; it returns none
 * once the Reader has noted what was expected, and Play prints that as the error. The host, the
 * Config and the tables from earlier loads last for the whole script, so later lines build on
 * earlier ones.
 */
#include "console/console.h"

#include <istream>
#include <map>
#include <ostream>

#include "console/notation.h"
#include "gamecfg/config.h"

namespace gamecfg::console {
namespace {

using Answer = std::optional<std::string>;  // none: the Reader knows what was expected

constexpr std::string_view kEndOfLine = "the end of the line";
// Reads as nil and a comment, yet differs from the plain nil of an operation that ran.
constexpr std::string_view kNoOperation = "nil  # no operation under this name";
constexpr std::string_view kByteOrderMark = "\xEF\xBB\xBF";  // that some editors put before a UTF-8 file

// The Host that the `set` command changes.
struct ConsoleHost : Host {
  Value KEY_TYPE_STR() override { return key_type_str; }
  Value KEY_TYPE_ITEM() override { return key_type_item; }
  // An empty clock means that none was set, so the Host's own time is used.
  std::string LocalTime() override { return clock.empty() ? Host::LocalTime() : clock; }

  Value key_type_str;
  Value key_type_item;
  std::string clock;
};

std::optional<std::vector<Value>> TakeArguments(Reader& line) {
  if (!line.Take('(')) return line.Expected("load, set, names or a call such as Name(1, \"x\")");
  std::vector<Value> args;
  if (line.Take(')')) return args;
  do {
    const auto value = line.TakeValue();
    if (!value) return std::nullopt;
    args.push_back(*value);
  } while (line.Take(','));
  if (!line.Take(')')) return line.Expected("\",\" or \")\"");
  return args;
}

// Config and ModuleTable both offer Has and Call. Has is asked first, because a nil answer alone
// would not show that the operation is missing.
template <typename Target>
std::string CallAndPrint(Target& target, std::string_view name, const std::vector<Value>& args) {
  return target.Has(name) ? Print(target.Call(name, args)) : std::string(kNoOperation);
}

class Console {
 public:
  Answer Run(Reader& line) {
    const std::string_view word = line.TakeWord();
    if (word == "load") return Load(line);
    if (word == "set") return Set(line);
    if (word == "names") return Names(line);
    if (word.empty()) return line.Expected("a command");
    return Call(word, line);
  }

 private:
  Answer Load(Reader& line) {
    const std::string_view module = line.TakeWord("/.-");
    if (module.empty()) return line.Expected("a module such as ini/dice, or all");
    if (!line.AtEnd()) return line.Expected(kEndOfLine);
    if (module == "all") {
      for (const std::string_view each : Config::Modules()) {
        if (each != "ini/server_key_ar") LoadModule(each);  // It would take the English edition's names.
      }
      return "ok";
    }
    const LoadResult loaded = LoadModule(module);
    if (!loaded) return line.Expected("a module, but there is no module " + std::string(module));
    return loaded.table ? loaded.table->name() : "nil";
  }

  LoadResult LoadModule(std::string_view module) {
    LoadResult loaded = config_.Load(module);
    // A later load that hands back a table of the same name replaces the earlier one, so
    // Table.Name calls go to the latest.
    if (loaded.table) tables_.insert_or_assign(loaded.table->name(), *loaded.table);
    return loaded;
  }

  Answer Set(Reader& line) {
    const std::string_view name = line.TakeWord();
    if (name == "clock") return SetClock(line);
    if (name != "KEY_TYPE_STR" && name != "KEY_TYPE_ITEM") return line.Expected("KEY_TYPE_STR, KEY_TYPE_ITEM or clock");
    const auto value = line.TakeValue();
    // If the value was bad, TakeValue has already recorded why, and that reason is kept over this
    // one.
    if (!value || !line.AtEnd()) return line.Expected(kEndOfLine);
    (name == "KEY_TYPE_STR" ? host_.key_type_str : host_.key_type_item) = *value;
    return "ok";
  }

  Answer SetClock(Reader& line) {
    const std::string_view time = line.TakeWord();
    if (time.size() != 14 || time.find_first_not_of("0123456789") != std::string_view::npos) {
      return line.Expected("a time as YYYYMMDDHHMMSS");
    }
    if (!line.AtEnd()) return line.Expected(kEndOfLine);
    host_.clock = time;
    return "ok";
  }

  Answer Names(Reader& line) const {
    if (!line.AtEnd()) return line.Expected(kEndOfLine);
    std::string names;
    for (const std::string& name : config_.Names()) names += (names.empty() ? "" : " ") + name;
    return names;
  }

  // Name(...) or Table.Name(...)
  Answer Call(std::string_view name, Reader& line) {
    const bool through_table = line.Take('.');
    const std::string_view field = through_table ? line.TakeWord() : "";
    if (through_table && field.empty()) return line.Expected("an operation's name after the dot");
    const auto args = TakeArguments(line);
    if (!args || !line.AtEnd()) return line.Expected(kEndOfLine);

    if (!through_table) return CallAndPrint(config_, name, *args);
    // An unknown table gets the same line as an unknown operation; it is an answer, not an error.
    const auto table = tables_.find(name);
    return table == tables_.end() ? std::string(kNoOperation) : CallAndPrint(table->second, field, *args);
  }

  // Declared ahead of config_, which is built from it and so needs it first and is destroyed
  // before it.
  ConsoleHost host_;
  Config config_{host_};
  std::map<std::string, ModuleTable, std::less<>> tables_;
};

}  // namespace

bool Play(std::istream& script, Display display, std::ostream& answers, std::ostream& errors) {
  Console console;
  bool all_ran = true;
  std::string text;
  // Blank and comment lines count too, so an error names the line as an editor numbers it.
  for (std::size_t number = 1;; ++number) {
    if (display == Display::kPrompt) answers << "> " << std::flush;
    if (!std::getline(script, text)) return all_ran;
    // Drops the carriage return of a CRLF line end, which getline leaves in place.
    if (text.ends_with('\r')) text.pop_back();
    if (number == 1 && text.starts_with(kByteOrderMark)) text.erase(0, kByteOrderMark.size());

    Reader line(text);
    if (line.AtEnd()) continue;
    if (display == Display::kCommands) answers << "> " << text << '\n' << std::flush;
    if (const Answer answer = console.Run(line)) {
      answers << *answer << '\n' << std::flush;
    } else {
      errors << "line " << number << ": expected " << line.expected() << '\n' << std::flush;
      all_ran = false;
    }
  }
}

}  // namespace gamecfg::console
