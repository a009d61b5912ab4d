// The lookups into the instance records. They take their table, since no shipped instance has levels or prizes.
#pragma once

#include "frame/module.h"

namespace gamecfg::ini {

// Publishes the record, level, target and prize lookups into `instances`, which must last as long as `module`.
// Counting prizes adds a `prizeSortInfo` to each record.
void PublishInstanceLookups(Module& module, Table& instances);

}  // namespace gamecfg::ini
