// A table text as it comes in a pack or a file: the first byte picks the
// encoding the caller assumes (a byte-order mark overrides it), the rest is
// the text. Every cell is read through every typed getter, the table is
// checked and written out again.

#include <cstddef>
#include <cstdint>
#include <string>

#include "FuzzSupport.h"
#include "HaldenEngine/Config/CsvEx.h"
#include "HaldenEngine/Config/CsvExWrapper.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    fuzz::QuietLogs();
    fuzz::Input in(data, size);
    const auto encoding = static_cast<stage::TextEncoding>(in.Byte() % 6);
    const auto text = in.Rest();

    CsvEx csv;
    csv.LoadBytes(text, encoding);
    const int rows = csv.GetRows();
    const int cols = csv.GetCols();
    for (int r = -1; r <= rows; ++r) {
        for (int c = -1; c <= cols; ++c) {
            CsvExWrapper::LoadStringWithComma(csv.GetData(r, c));
            csv.GetIntData(r, c);
            csv.GetInt64Data(r, c);
            csv.GetFloatData(r, c);
            csv.GetBoolData(r, c);
        }
    }
    for (int c = 0; c <= cols; ++c) {
        std::string cname, ename;
        CsvEx::eTypes type = CsvEx::TypeUnknown;
        csv.GetColInfo(static_cast<std::uint32_t>(c), cname, ename, type);
        CsvEx::Type2String(type);
    }
    csv.CheckCSV();
    csv.AddRow();
    const std::string written = csv.ToText();

    CsvEx again;
    again.LoadBytes(fuzz::Bytes(written), stage::TextEncoding::Utf8);
    return 0;
}
