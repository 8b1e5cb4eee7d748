/*
 * Makes a new table per call, typed as TableSchema::create needs.
 */
#include "TervaloUtil/TableCore/TablePlaceholder.h"

std::shared_ptr<CsvExWrapper> TablePlaceholder::CreateTable() { return std::make_shared<TablePlaceholder>(); }
