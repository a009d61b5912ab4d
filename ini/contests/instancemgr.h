// The grouping of an instance's prizes by star. It takes its table, since no shipped instance has prizes.
#pragma once

#include "frame/table.h"

namespace gamecfg::ini {

// `instances`, each with a new `prizeSortInfo`: for every star, its prizes in the order of the instance's
// `prizeInfoPassion` or `prizeInfo` list. A prize without a star is left out.
Table WithPrizesByStar(const Table& instances, bool is_passion_server);

// How many prizes a star of one such instance has, and the one at `index`, counted from 0. Nil where there is none.
Cell StarPrizeCount(Cell instance, Cell star);
Cell StarPrize(Cell instance, Cell star, Cell index);

}  // namespace gamecfg::ini
