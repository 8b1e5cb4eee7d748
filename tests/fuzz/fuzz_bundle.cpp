// An asset bundle as it arrives from the file server. The first byte picks
// the input's form: odd, bundle entries in the clear (per entry a byte count
// and the name, a two-byte count and the data), stored here in a ZIP archive
// so that the node-tree documents and their nested templates are reached;
// even, the archive's bytes as they stand. Every asset is loaded.

#include <zlib.h>

#include <cstddef>
#include <cstdint>
#include <string>
#include <vector>

#include "FuzzSupport.h"
#include "Stage/assets/BundleFile.h"

namespace {

constexpr int kMaxPlainEntries = 16;

void Put16(std::vector<std::uint8_t>& out, std::uint32_t v) {
    out.push_back(static_cast<std::uint8_t>(v));
    out.push_back(static_cast<std::uint8_t>(v >> 8));
}
void Put32(std::vector<std::uint8_t>& out, std::uint32_t v) {
    Put16(out, v & 0xFFFF);
    Put16(out, v >> 16);
}

// A ZIP archive of stored (uncompressed) entries.
std::vector<std::uint8_t> StoredZip(fuzz::Input& in) {
    std::vector<std::uint8_t> zip;
    std::vector<std::uint8_t> central;
    int entries = 0;
    for (; entries < kMaxPlainEntries && !in.Empty(); ++entries) {
        const auto name = in.Bytes(in.Byte());
        const auto body = in.Bytes(in.U16());
        const auto crc = static_cast<std::uint32_t>(crc32(0, body.data(), static_cast<uInt>(body.size())));
        const auto offset = static_cast<std::uint32_t>(zip.size());
        Put32(zip, 0x04034b50);
        Put16(zip, 20);
        Put16(zip, 0);  // flags
        Put16(zip, 0);  // stored
        Put32(zip, 0);  // time and date
        Put32(zip, crc);
        Put32(zip, static_cast<std::uint32_t>(body.size()));
        Put32(zip, static_cast<std::uint32_t>(body.size()));
        Put16(zip, static_cast<std::uint32_t>(name.size()));
        Put16(zip, 0);
        zip.insert(zip.end(), name.begin(), name.end());
        zip.insert(zip.end(), body.begin(), body.end());

        Put32(central, 0x02014b50);
        Put16(central, 20);
        Put16(central, 20);
        Put16(central, 0);
        Put16(central, 0);
        Put32(central, 0);
        Put32(central, crc);
        Put32(central, static_cast<std::uint32_t>(body.size()));
        Put32(central, static_cast<std::uint32_t>(body.size()));
        Put16(central, static_cast<std::uint32_t>(name.size()));
        Put16(central, 0);  // extra
        Put16(central, 0);  // comment
        Put16(central, 0);  // disk
        Put16(central, 0);  // internal attributes
        Put32(central, 0);  // external attributes
        Put32(central, offset);
        central.insert(central.end(), name.begin(), name.end());
    }
    const auto centralOffset = static_cast<std::uint32_t>(zip.size());
    zip.insert(zip.end(), central.begin(), central.end());
    Put32(zip, 0x06054b50);
    Put16(zip, 0);
    Put16(zip, 0);
    Put16(zip, static_cast<std::uint32_t>(entries));
    Put16(zip, static_cast<std::uint32_t>(entries));
    Put32(zip, static_cast<std::uint32_t>(central.size()));
    Put32(zip, centralOffset);
    Put16(zip, 0);
    return zip;
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    fuzz::QuietLogs();
    auto bytes = fuzz::SealedOrAsIs(data, size, StoredZip);
    const auto bundle = stage::BundleFile::FromBytes(std::move(bytes), "fuzz");
    if (!bundle) return 0;
    bundle->MainAsset();
    bundle->LoadAllAssets();
    for (const std::string& entry : bundle->EntryNames()) bundle->ReadDocument(entry);
    bundle->Unload(true);
    return 0;
}
