// The download cache's entry files, as a damaged disk or another program may
// leave them. The first byte picks the form: the entry's bytes as they
// stand, or an entry the harness writes itself from fields in the input (a
// stored name and version that may differ from the ones asked for, a body
// length and a digest that may lie), so that mutations reach every check
// behind the header. What a read accepts must survive the cache: kept
// again and read back, it gives the same bytes. An entry that is refused is
// removed.

#include <openssl/evp.h>

#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <filesystem>
#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "FuzzSupport.h"
#include "Stage/net/DownloadCache.h"

namespace {

constexpr std::string_view kName = "mdl_fuzz.bundle";
constexpr std::int32_t kVersion = 7;

const std::filesystem::path& Folder() {
    static const std::filesystem::path dir = fuzz::TempPath("downloadcache");
    return dir;
}

void PutU64(std::vector<std::uint8_t>& out, std::uint64_t v) {
    for (int i = 0; i < 8; ++i) out.push_back(static_cast<std::uint8_t>(v >> (8 * i)));
}

// Flags: 1 a stored name of the input's, 2 a stored version of the input's,
// 4 a body length of the input's, 8 a digest off by one bit.
std::vector<std::uint8_t> WrittenEntry(fuzz::Input& in) {
    const std::uint8_t flags = in.Byte();
    const std::string name((flags & 1) != 0 ? in.Text(in.Byte()) : kName);
    const std::uint32_t version = (flags & 2) != 0 ? in.U32() : static_cast<std::uint32_t>(kVersion);
    const std::uint64_t lied = (flags & 4) != 0 ? static_cast<std::uint64_t>(in.I64()) : 0;
    const auto body = in.Rest();

    std::vector<std::uint8_t> out{'T', 'V', 'D', 'C'};
    fuzz::PutInt32(out, 1);
    fuzz::PutInt32(out, static_cast<std::uint32_t>(name.size()));
    out.insert(out.end(), name.begin(), name.end());
    fuzz::PutInt32(out, version);
    PutU64(out, (flags & 4) != 0 ? lied : body.size());
    unsigned char digest[EVP_MAX_MD_SIZE];
    unsigned int length = 0;
    if (EVP_Digest(body.data(), body.size(), digest, &length, EVP_sha256(), nullptr) != 1) std::abort();
    if ((flags & 8) != 0) digest[0] ^= 1;
    out.insert(out.end(), digest, digest + length);
    out.insert(out.end(), body.begin(), body.end());
    return out;
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    fuzz::QuietLogs();
    std::error_code ec;
    std::filesystem::create_directories(Folder(), ec);
    const std::vector<std::uint8_t> entry = fuzz::SealedOrAsIs(data, size, WrittenEntry);
    const std::filesystem::path file = Folder() / stage::DownloadCache::EntryFileName(kName, kVersion);
    fuzz::WriteFile(file, entry);

    stage::DownloadCache cache(Folder());
    if (!cache.Has(kName, kVersion)) std::abort();
    const std::optional<std::vector<std::uint8_t>> read = cache.Read(kName, kVersion);
    if (!read) {
        if (std::filesystem::exists(file, ec)) std::abort();
    } else {
        if (!cache.Store(kName, kVersion, *read)) std::abort();
        if (cache.Read(kName, kVersion) != read) std::abort();
    }
    std::filesystem::remove_all(Folder(), ec);
    return 0;
}
