// The rules of the new-server ranking contest that the shipped tables do not tell apart: no server type is closed by
// an entry of its own, and old and new servers have the same prizes.
#pragma once

#include "frame/cell.h"

namespace gamecfg::ini {

// A server type is closed by an entry of 0 as by having none.
bool IsRankingContestOpen(Cell open_server_types, Cell server_type);

// The one of a board's two prize tables that the server reads.
Cell RankingPrizeTable(Cell boards, Cell board_type, bool is_new_server);

}  // namespace gamecfg::ini
