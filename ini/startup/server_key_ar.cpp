// The Arabic texts of the game server's keys, in windows-1256. The build compiles them from server_keys/ar.tsv.

#include "ini/startup/server_key.h"

namespace gamecfg::ini {

void ServerKeyAr(Module& module) { PublishServerKeys(module, kServerKeysAr); }

}  // namespace gamecfg::ini
