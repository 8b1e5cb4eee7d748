// A table text as it comes in a pack or a file: the first byte picks the
// encoding the caller assumes (a byte-order mark overrides it), the rest is
// the text. Every cell is read through every typed getter, the table is
// checked and written out again. The cells the table holds (stretches of its
// own copy of the text) must be those of the decoded text's lines split one
// by one, blank lines left out, and the same when the bytes are handed over.

#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <string>
#include <vector>

#include "FuzzSupport.h"
#include "HaldenEngine/Config/CsvEx.h"
#include "HaldenEngine/Config/CsvExWrapper.h"
#include "Stage/runtime/TextReader.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    fuzz::QuietLogs();
    fuzz::Input in(data, size);
    const auto encoding = static_cast<stage::TextEncoding>(in.Byte() % 6);
    const auto text = in.Rest();

    CsvEx csv;
    const bool loaded = csv.LoadBytes(text, encoding);
    if (loaded || csv.GetRows() > 0) {
        stage::TextReader reader(text, encoding);
        std::string_view line;
        for (int header = 0; header < 3; ++header) reader.ReadLine(line);
        std::vector<std::vector<std::string>> expected;
        while (reader.ReadLine(line)) {
            std::vector<std::string> cells;
            CsvEx::SplitCells(line, cells);
            bool blank = true;
            for (const std::string& cell : cells) blank = blank && CsvEx::IsEmptyOrSpace(cell);
            if (!blank) expected.push_back(std::move(cells));
        }
        if (csv.Rows() != expected) std::abort();
    }
    // The same bytes handed over to the table read the same.
    CsvEx handed;
    if (handed.LoadBytes(std::vector<std::uint8_t>(text.begin(), text.end()), encoding) != loaded ||
        handed.Rows() != csv.Rows()) {
        std::abort();
    }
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
