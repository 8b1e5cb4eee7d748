#pragma once
// The table class of a registered table that has no description yet: it
// loads like any table and keeps no rows, so the pack walks over it and a
// caller finds a table without rows.

#include "HaldenEngine/Config/CsvExWrapper.h"

#include <memory>

class TablePlaceholder final : public CsvExWrapper {
public:
    static std::shared_ptr<CsvExWrapper> CreateTable();
};
