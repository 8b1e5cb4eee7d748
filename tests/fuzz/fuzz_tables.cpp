// A table text loaded into every table that the registry registers, as a
// pack entry is loaded: the described tables read their cells, post-process
// the rows and export them; the export is loaded again into a fresh table,
// and then the table is cleared. The placeholders keep nothing. Each table
// issue's tables join through the registry.

#include <cstddef>
#include <cstdint>
#include <span>
#include <string>

#include "FuzzSupport.h"
#include "HaldenEngine/Config/CsvManager.h"
#include "TervaloUtil/Tables/AllTableDefines.h"

namespace {

std::shared_ptr<CsvExWrapper> Fresh(std::uint32_t number) {
    CsvManager& manager = CsvManager::GetInstance();
    manager.RemoveCSV(number);
    return manager.GetOrCreateGetCsv(number);
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    fuzz::QuietLogs();
    static const bool registered = [] {
        AllTableDefines::RegisteAllTables();
        return true;
    }();
    (void)registered;
    const std::span<const std::uint8_t> text(data, size);
    for (std::uint32_t number = 1; number <= AllTableDefines::kTableCount; ++number) {
        const auto table = Fresh(number);
        if (!table || !table->Load(text, stage::TextEncoding::Utf8, "csv/fuzz")) continue;
        table->_Save();
        const std::string written = table->GetCsv().ToText();
        if (const auto again = Fresh(number)) {
            again->Load(fuzz::Bytes(written), stage::TextEncoding::Utf8, "csv/fuzz");
            again->ClearData();
        }
        table->ClearData();
    }
    return 0;
}
