#pragma once
// A configuration table installed from fixture rows, for the benchmark
// programs of the game's parts that read tables.

#include "TervaloUtil/TableCore/TableInstall.h"

#include <vector>

namespace benchtables {

using Cells = tableinstall::Cells;

template <class Table, class Fixture>
void Install(const std::vector<Cells>& rows) {
    tableinstall::Install<Table, Fixture>(rows);
}

}  // namespace benchtables
