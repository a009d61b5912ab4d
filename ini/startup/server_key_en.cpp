// The English texts of the game server's keys, in ASCII. The build compiles them from server_keys/en.tsv.

#include "ini/startup/server_key.h"

namespace gamecfg::ini {

void ServerKeyEn(Module& module) { PublishServerKeys(module, kServerKeysEn); }

}  // namespace gamecfg::ini
