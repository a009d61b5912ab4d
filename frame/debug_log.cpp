#include "frame/debug_log.h"

#include "gamecfg/host.h"

namespace gamecfg {
namespace {

// A C library may do anything with a mode outside the standard's list, so nothing else gets through to it.
bool IsWritingMode(Cell mode) {
  return mode.IsOneOf({"w", "wb", "w+", "w+b", "wb+", "wx", "wbx", "w+x", "w+bx", "wb+x",  //
                       "a", "ab", "a+", "a+b", "ab+", "r+", "r+b", "rb+"});
}

bool Write(Host& host, const char* file_name, Cell content, Cell mode) {
  const auto bytes = content.AsText();
  return bytes && IsWritingMode(mode) && host.WriteFile(file_name, *bytes, mode.AsText().value_or(""));
}

}  // namespace

void PublishDebugLog(Module& module, const char* file_name) noexcept {
  module.PublishGlobalOnly("writefile", [&module, file_name](Arg content, Arg mode) {
    return Write(module.host(), file_name, content, mode.Or("w+b"));
  });
}

void WriteDebugLog(const Module& module, ValueView line) noexcept { module.Call("writefile", {&line, 1}); }

}  // namespace gamecfg
