// Everything that the modules need from the world outside them.
#pragma once

#include <cstdint>
#include <random>
#include <string>
#include <string_view>

#include "gamecfg/value.h"

namespace gamecfg {

// The defaults serve an ordinary machine; a client or a test overrides what it needs. The functions are called during
// Config::Call, on its thread. They must not throw, and must not load modules into, or destroy, the calling Config.
class Host {
 public:
  // Relative log file names open against `log_directory`; the empty text stands for the working directory.
  explicit Host(std::string log_directory = {});
  virtual ~Host();

  Host(const Host&) = delete;
  Host& operator=(const Host&) = delete;

  // The bitwise and of two integers.
  virtual std::int64_t Cpp_And(std::int64_t a, std::int64_t b);

  // The client's own numbers for the two types of server key. Nil until the client provides them.
  virtual Value KEY_TYPE_STR();
  virtual Value KEY_TYPE_ITEM();

  // The local date and time as YYYYMMDDHHMMSS.
  virtual std::string LocalTime();

  // An integer from `low` to `high`, both included and all equally likely. Not fit for secrets.
  virtual std::int64_t Random(std::int64_t low, std::int64_t high);

  // Opens a log file in one of std::fopen's writing modes, writes `content` and closes it. Creates no folder.
  // True only if every step worked.
  virtual bool WriteFile(std::string_view name, std::string_view content, std::string_view mode);

 private:
  std::string log_directory_;
  std::mt19937 random_;
};

}  // namespace gamecfg
