#pragma once
// A configuration table installed from fixture rows, for the benchmark
// programs of the game's parts that read tables.

#include <cstdint>
#include <memory>
#include <span>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "Stage/runtime/TextReader.h"

namespace benchtables {

using Cells = std::vector<std::pair<std::string_view, std::string_view>>;

template <class Table, class Fixture>
void Install(const std::vector<Cells>& rows) {
    Fixture f;
    for (const Cells& r : rows) f.Row(r);
    const std::string text = f.Text();
    auto table = std::static_pointer_cast<Table>(Table::CreateTable());
    table->Load(std::span<const std::uint8_t>(reinterpret_cast<const std::uint8_t*>(text.data()), text.size()),
                stage::TextEncoding::Utf8, Table::kCsvName);
    Table::m_instance = table;
}

}  // namespace benchtables
