// The server type of the current login, which other modules ask for to choose a variant of their data.

#include "frame/module.h"
#include "gamecfg/host.h"

namespace gamecfg::ini {
namespace {

// A server type is the sum of these flags.
enum class ServerCfg { kNormal = 0, kClassic = 1, kNoTrade = 2, kGold = 4, kNew = 8, kPassion = 16 };

// Never turns a flag off: between two servers the client has to reset.
void SetServerType(T_UserData& login, Host& host, Cell server_type) {
  const auto mask = server_type.AsInteger();
  if (!mask) return;
  const auto holds = [&](ServerCfg flag) { return host.Cpp_And(*mask, static_cast<std::int64_t>(flag)) > 0; };
  login.serverType = mask;
  if (holds(ServerCfg::kNew)) login.isNewServer = true;
  if (holds(ServerCfg::kPassion)) login.isPassion = true;
}

}  // namespace

void UserData(Module& module) {
  module.Name("UserData");
  T_UserData& login = module.login();
  login = {};  // All nil until the first set or reset.
  const auto reset = [&] { login = {0, false, false}; };
  module.Publish("SetServerType", [&](Arg server_type) { SetServerType(login, module.host(), server_type); });
  module.Publish("GetServerType", [&] { return login.serverType; });
  module.Publish("IsNewServer", [&] { return login.isNewServer; });
  module.Publish("IsPassionServer", [&] { return login.isPassion; });
  module.Publish("ResetDynamicData", reset);
  module.Publish("Unload", reset);
}

}  // namespace gamecfg::ini
