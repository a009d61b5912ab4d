#include "frame/operation.h"

#include <algorithm>
#include <cfenv>

namespace gamecfg {

// Switching the processor's mode is slow, and only a caller's fraction can lead to one that is tiny enough to matter.
Value Operation::RunWithoutFlushing(MoreArgs args) const noexcept {
  const auto is_fraction = [](ValueView arg) { return arg.kind() == Kind::kFraction; };
  if (std::none_of(args.begin(), args.end(), is_fraction)) return run_(captures_, args);

  std::fenv_t clients_mode;
  std::fegetenv(&clients_mode);
  std::fesetenv(FE_DFL_ENV);
  Value answer = run_(captures_, args);
  std::fesetenv(&clients_mode);
  return answer;
}

}  // namespace gamecfg
