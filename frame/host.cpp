/*
 * Supplies the built-in answers to what modules ask of their surroundings, such as the time,
 * random numbers and log files.
 */
#include "gamecfg/host.h"

#include <array>
#include <chrono>
#include <cstdio>
#include <ctime>

namespace gamecfg {

Host::Host(std::string log_directory)
    : log_directory_(std::move(log_directory)),
      random_(static_cast<std::uint32_t>(std::chrono::system_clock::now().time_since_epoch().count())) {}

Host::~Host() = default;

std::int64_t Host::Cpp_And(std::int64_t a, std::int64_t b) { return a & b; }

Value Host::KEY_TYPE_STR() { return {}; }

Value Host::KEY_TYPE_ITEM() { return {}; }

std::string Host::LocalTime() {
  const std::time_t now = std::time(nullptr);
  std::tm local{};
#ifdef _WIN32
  localtime_s(&local, &now);
#else
  localtime_r(&now, &local);
#endif
  std::array<char, 32> text{};
  // Year down to second without separators, 14 characters for a four-digit year.
  return {text.data(), std::strftime(text.data(), text.size(), "%Y%m%d%H%M%S", &local)};
}

std::int64_t Host::Random(std::int64_t low, std::int64_t high) {
  // Both ends can come up. The distribution requires low <= high, so a reversed range answers
  // `low`: Random(5, 3) is 5.
  return low < high ? std::uniform_int_distribution<std::int64_t>(low, high)(random_) : low;
}

bool Host::WriteFile(std::string_view name, std::string_view content, std::string_view mode) {
  std::string path(name);
  // The directory is put before relative names only; a name that starts with '/' stays as it is.
  if (!log_directory_.empty() && !name.starts_with('/')) path = log_directory_ + '/' + path;

  std::FILE* file = std::fopen(path.c_str(), std::string(mode).c_str());
  if (!file) return false;
  // Empty content needs no fwrite, yet fopen has already created or emptied the file if the mode
  // asks for that.
  const bool written = content.empty() || std::fwrite(content.data(), 1, content.size(), file) == content.size();
  const bool closed = std::fclose(file) == 0;  // Closing flushes, so a full disk shows here at the latest.
  return written && closed;
}

}  // namespace gamecfg
