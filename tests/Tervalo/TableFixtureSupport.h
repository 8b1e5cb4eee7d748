#pragma once
// A configuration table installed from fixture rows, for the tests of the
// game's parts that read tables.

#include <gtest/gtest.h>

#include <vector>

#include "TervaloUtil/TableCore/TableInstall.h"

namespace tablefixture {

using Cells = tableinstall::Cells;

template <class Table, class Fixture>
void Install(const std::vector<Cells>& rows) {
    ASSERT_TRUE((tableinstall::Install<Table, Fixture>(rows)));
}

}  // namespace tablefixture
