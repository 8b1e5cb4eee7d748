// The resource catalogue. The first byte picks the input's form: odd, a
// catalogue in the clear (an int32 count, then per record the type label,
// address and name, each a byte count and the text, five int32 numbers and
// the replacement address), sealed here the way the file server ships it;
// even, the catalogue's bytes as they stand. A catalogue that is taken is
// written out and read again, and must give the same records.

#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <memory>
#include <string>
#include <vector>

#include "FuzzSupport.h"
#include "HaldenEngine/Resource/ResInfosResource.h"
#include "Utilites/Streams/MemoryByteStream.h"
#include "Utilites/Streams/StreamWrapper.h"

namespace {

constexpr int kMaxPlainRecords = 64;

std::vector<std::uint8_t> SealPlainCatalogue(fuzz::Input& in) {
    auto memory = std::make_shared<MemoryByteStream>();
    StreamWrapper out(memory);
    const auto sealed = [&] {
        const std::string_view text = in.Text(in.Byte());
        out.WriteString(stage::NullableString(text.empty() ? std::string() : fuzz::SealName(text)));
    };
    out.WriteInt(in.I32());
    for (int i = 0; i < kMaxPlainRecords && !in.Empty(); ++i) {
        sealed();
        sealed();
        sealed();
        for (int n = 0; n < 5; ++n) out.WriteInt(in.I32());
        sealed();
    }
    return memory->ToArray();
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    fuzz::QuietLogs();
    const std::vector<std::uint8_t> bytes = fuzz::SealedOrAsIs(data, size, SealPlainCatalogue);

    ResInfosResource::ResetCatalogue();
    if (ResInfosResource::ParseCatalogue(bytes)) {
        std::vector<std::shared_ptr<ResInfo>> records;
        for (const auto& entry : ResInfosResource::m_mapAllResinfo) records.push_back(entry.second);
        const std::int32_t count = ResInfosResource::GetResCount();
        const std::vector<std::uint8_t> written = ResInfosResource::WriteCatalogue(records);
        ResInfosResource::ResetCatalogue();
        if (!ResInfosResource::ParseCatalogue(written) || ResInfosResource::GetResCount() != count) std::abort();
        for (const auto& record : records) {
            const auto again = ResInfosResource::GetResInfo(record->nResID);
            if (!again || again->strName != record->strName || again->strUrl != record->strUrl ||
                again->strFakeUrl != record->strFakeUrl || again->iSize != record->iSize) {
                std::abort();
            }
        }
    }
    ResInfosResource::ResetCatalogue();
    return 0;
}
