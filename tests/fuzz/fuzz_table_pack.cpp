// The table pack, walked to its end. The first byte picks the input's form
// (odd: a pack in the clear, sealed here so the tables behind the cipher are
// reached; even: the pack's bytes as they stand). Numbers 1 to 8 have
// tables: 1 the resource-catalogue table, the others a table that reads
// every cell by its column's type, as the game's table classes do; every
// other number is skipped by its length.

#include <cstddef>
#include <cstdint>
#include <memory>
#include <string>

#include "FuzzSupport.h"
#include "HaldenEngine/Config/CsvAllResInfo.h"
#include "HaldenEngine/Config/CsvManager.h"
#include "HaldenEngine/Config/TablePackParser.h"
#include "Utilites/Streams/MemoryByteStream.h"

namespace {

class TypedTable : public CsvExWrapper {
public:
    static std::shared_ptr<CsvExWrapper> CreateTable() { return std::make_shared<TypedTable>(); }
    void _Load() override {
        const auto& types = m_csv->GetIndexType();
        for (int r = 0; r < m_csv->GetRows(); ++r) {
            for (int c = 0; c < static_cast<int>(types.size()); ++c) {
                switch (types[static_cast<std::size_t>(c)]) {
                    case CsvEx::TypeInt:
                    case CsvEx::TypeUint:
                        sum += m_csv->GetIntData(r, c);
                        break;
                    case CsvEx::TypeInt64:
                        sum += m_csv->GetInt64Data(r, c);
                        break;
                    case CsvEx::Typefloat:
                    case CsvEx::Typedouble:
                        sum += static_cast<std::int64_t>(m_csv->GetFloatData(r, c) != 0.0f);
                        break;
                    case CsvEx::TypeBool:
                        sum += m_csv->GetBoolData(r, c);
                        break;
                    default:
                        sum += static_cast<std::int64_t>(LoadStringWithComma(m_csv->GetData(r, c)).size());
                        break;
                }
            }
        }
    }
    std::int64_t sum = 0;
};

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    fuzz::QuietLogs();
    CsvManager::ResetInstance();
    CsvManager& manager = CsvManager::GetInstance();
    manager.AddCSVCreate(1, CsvAllResInfo::CreateTable, "csv/AllResInfo");
    for (std::uint32_t n = 2; n <= 8; ++n) manager.AddCSVCreate(n, TypedTable::CreateTable, "csv/T" + std::to_string(n));

    TablePackParser parser(fuzz::PackFromInput(data, size, fuzz::kTablePack));
    while (parser.Parse() == TablePackParser::Result::Paused) {
    }
    parser.Report().Summary();

    // The catalogue table written back from its records.
    if (const auto table = manager.GetCsv<CsvAllResInfo>(1)) {
        auto memory = std::make_shared<MemoryByteStream>();
        StreamWrapper out(memory);
        table->Save(out, stage::TextEncoding::Utf8);
    }
    CsvManager::ResetInstance();
    return 0;
}
