#pragma once
// A configuration table made from fixture rows becomes the process's table
// of its kind (the tools that replay a described fight, the benchmarks).

#include "Stage/runtime/TextEncoding.h"

#include <cstdint>
#include <memory>
#include <span>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

namespace tableinstall {

using Cells = std::vector<std::pair<std::string_view, std::string_view>>;

// False when the table does not load from the rows.
template <class Table, class Fixture>
bool Install(const std::vector<Cells>& rows) {
    Fixture f;
    for (const Cells& r : rows) f.Row(r);
    const std::string text = f.Text();
    auto table = std::static_pointer_cast<Table>(Table::CreateTable());
    if (!table->Load(std::span<const std::uint8_t>(reinterpret_cast<const std::uint8_t*>(text.data()), text.size()),
                     stage::TextEncoding::Utf8, Table::kCsvName)) {
        return false;
    }
    Table::m_instance = table;
    return true;
}

}  // namespace tableinstall
