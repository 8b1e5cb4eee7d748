/*
 * Keeps downloaded bodies as files in one folder, each named by the digest of its name and its
 * version. Store writes the header and body to a temporary file and renames it into place, then
 * removes the name's other versions. Read takes the same layout apart again and checks each part
 * before it hands the body back; an entry that fails a check is deleted, so the next Has misses it
 * and the caller can fetch anew. Filesystem errors come back as results, not exceptions.
 */
#include "Stage/net/DownloadCache.h"

#include <unistd.h>

#include <algorithm>
#include <array>
#include <atomic>
#include <cstring>
#include <fstream>
#include <system_error>

#include "Stage/core/CryptoLibrary.h"
#include "Stage/core/LogSink.h"
#include "Stage/runtime/HexText.h"

namespace stage {
namespace {

namespace fs = std::filesystem;

// Entry layout, little-endian: magic "TVDC", uint32 format 1, uint32 name
// length, the name, int32 version, uint64 body length, 32 bytes SHA-256 of
// the body, the body.
constexpr char kMagic[4] = {'T', 'V', 'D', 'C'};
constexpr std::uint32_t kFormat = 1;
constexpr std::size_t kDigestBytes = 32;
// Store refuses longer names and Read rejects them, which bounds the size of a header.
constexpr std::size_t kMaxNameBytes = 4096;
constexpr const char* kEntryExtension = ".cache";

using Digest = std::array<unsigned char, kDigestBytes>;

Digest Sha256(const void* data, std::size_t size) {
    Digest out{};
    unsigned int len = 0;
    const CryptoLibrary* ssl = CryptoLibrary::Get();
    if (!ssl || ssl->EVP_Digest(data, size, out.data(), &len, ssl->EVP_sha256(), nullptr) != 1 || len != kDigestBytes) {
        out.fill(0);
    }
    return out;
}

std::string NameDigestHex(std::string_view name) {
    const Digest d = Sha256(name.data(), name.size());
    return ToHex(d);
}

// Lowest byte first whatever the machine's order: 513 is written as 01 02 00 00, and Cursor::U32
// reads it back.
void PutU32(std::string& out, std::uint32_t v) {
    for (int i = 0; i < 4; ++i) out.push_back(static_cast<char>((v >> (8 * i)) & 0xFF));
}
void PutU64(std::string& out, std::uint64_t v) {
    for (int i = 0; i < 8; ++i) out.push_back(static_cast<char>((v >> (8 * i)) & 0xFF));
}

// A bounds-checked reader over the header bytes of an entry.
class Cursor {
public:
    Cursor(const unsigned char* p, std::size_t n) : p_(p), n_(n) {}
    bool Take(void* dst, std::size_t k) {
        // pos_ never passes n_, so the subtraction cannot wrap, whereas pos_ + k might. A refused
        // take copies nothing and does not move.
        if (k > n_ - pos_) return false;
        std::memcpy(dst, p_ + pos_, k);
        pos_ += k;
        return true;
    }
    bool U32(std::uint32_t& v) {
        unsigned char b[4];
        if (!Take(b, 4)) return false;
        v = 0;
        // Starts from the highest byte, the last in the file, and shifts it up as the lower ones
        // follow.
        for (int i = 3; i >= 0; --i) v = (v << 8) | b[i];
        return true;
    }
    bool U64(std::uint64_t& v) {
        unsigned char b[8];
        if (!Take(b, 8)) return false;
        v = 0;
        for (int i = 7; i >= 0; --i) v = (v << 8) | b[i];
        return true;
    }
    std::size_t Pos() const { return pos_; }
    std::size_t Left() const { return n_ - pos_; }

private:
    const unsigned char* p_;
    std::size_t n_;
    std::size_t pos_ = 0;
};

// A removal that fails is ignored; the caller reports a miss either way.
void Drop(const fs::path& path, const std::string& why) {
    LogSink::Write(LogLevel::Error, "download cache: " + why + ", entry removed: " + path.filename().string());
    std::error_code ec;
    fs::remove(path, ec);
}

}  // namespace

std::string DownloadCache::NameFromUrl(std::string_view url) {
    // The query and fragment go first, since they may hold slashes themselves: "a/b.bin?x=/c"
    // gives "b.bin". An address ending in a slash gives an empty name, which the cache does not
    // store.
    const std::size_t cut = url.find_first_of("?#");
    if (cut != std::string_view::npos) url = url.substr(0, cut);
    const std::size_t slash = url.find_last_of("/\\");
    return std::string(slash == std::string_view::npos ? url : url.substr(slash + 1));
}

std::string DownloadCache::EntryFileName(std::string_view name, std::int32_t version) {
    // The digest turns a name of any length and characters into a file name of fixed form; version
    // 3 ends in "_3.cache".
    return NameDigestHex(name) + "_" + std::to_string(version) + kEntryExtension;
}

fs::path DownloadCache::EntryPath(std::string_view name, std::int32_t version) const {
    return folder_ / EntryFileName(name, version);
}

// Tells only that a file is there, without opening it; Read may still reject it.
bool DownloadCache::Has(std::string_view name, std::int32_t version) const {
    if (name.empty() || folder_.empty()) return false;
    std::error_code ec;
    return fs::is_regular_file(EntryPath(name, version), ec);
}

std::optional<std::vector<std::uint8_t>> DownloadCache::Read(std::string_view name, std::int32_t version) const {
    if (name.empty() || folder_.empty()) return std::nullopt;
    const fs::path path = EntryPath(name, version);
    std::error_code ec;
    if (!fs::is_regular_file(path, ec)) return std::nullopt;
    const std::uintmax_t fileSize = fs::file_size(path, ec);
    if (ec) return std::nullopt;
    // The longest possible header: 4152 bytes.
    const std::uint64_t headerMax = 4 + 4 + 4 + kMaxNameBytes + 4 + 8 + kDigestBytes;
    if (fileSize > kMaxEntryBytes + headerMax) {
        Drop(path, "entry too large");
        return std::nullopt;
    }
    // The header is read on its own and the body straight into the buffer
    // handed back: one body-sized buffer, filled once.
    std::ifstream in(path, std::ios::binary);
    // A file shorter than that is read whole here, and the cursor then finds whether its header is
    // complete.
    std::vector<unsigned char> head(static_cast<std::size_t>(std::min<std::uintmax_t>(fileSize, headerMax)));
    if (!in.read(reinterpret_cast<char*>(head.data()), static_cast<std::streamsize>(head.size()))) {
        Drop(path, "entry unreadable");
        return std::nullopt;
    }
    Cursor c(head.data(), head.size());
    char magic[4];
    std::uint32_t format = 0, nameLen = 0, ver = 0;
    std::uint64_t bodyLen = 0;
    Digest digest{};
    // The name length is checked against both the limit and the bytes left before a string of that
    // size is made.
    if (!c.Take(magic, 4) || std::memcmp(magic, kMagic, 4) != 0 || !c.U32(format) || format != kFormat ||
        !c.U32(nameLen) || nameLen > kMaxNameBytes || nameLen > c.Left()) {
        Drop(path, "damaged entry header");
        return std::nullopt;
    }
    std::string storedName(nameLen, '\0');
    if (!c.Take(storedName.data(), nameLen) || !c.U32(ver) || !c.U64(bodyLen) ||
        !c.Take(digest.data(), digest.size())) {
        Drop(path, "damaged entry header");
        return std::nullopt;
    }
    // The file name holds only a digest of the name, so the full name in the header is what shows
    // whose entry this is.
    if (storedName != name || static_cast<std::int32_t>(ver) != version) {
        Drop(path, "entry of another name or version");
        return std::nullopt;
    }
    // The body must fill the file exactly. A name of 9 bytes makes a header of 65, so a file of
    // 1065 bytes must state a body of 1000. This also bounds the buffer made next by the real file
    // size.
    if (bodyLen != fileSize - c.Pos()) {
        Drop(path, "entry length mismatch");
        return std::nullopt;
    }
    std::vector<std::uint8_t> body(static_cast<std::size_t>(bodyLen));
    in.clear();
    // The first read usually ran past the header into the body, so the stream goes back to where
    // the body begins.
    in.seekg(static_cast<std::streamoff>(c.Pos()));
    if (!in.read(reinterpret_cast<char*>(body.data()), static_cast<std::streamsize>(body.size()))) {
        Drop(path, "entry unreadable");
        return std::nullopt;
    }
    if (Sha256(body.data(), body.size()) != digest) {
        Drop(path, "entry digest mismatch");
        return std::nullopt;
    }
    return body;
}

// Returns true once the new entry is in place; trouble with removing older ones does not change
// that.
bool DownloadCache::Store(std::string_view name, std::int32_t version, const std::vector<std::uint8_t>& bytes) {
    if (folder_.empty()) return false;
    if (name.empty() || name.size() > kMaxNameBytes) {
        LogSink::Write(LogLevel::Error, "download cache: refused a name of " + std::to_string(name.size()) + " bytes");
        return false;
    }
    if (bytes.size() > kMaxEntryBytes) {
        LogSink::Write(LogLevel::Error,
                       "download cache: refused an entry of " + std::to_string(bytes.size()) + " bytes");
        return false;
    }
    std::error_code ec;
    fs::create_directories(folder_, ec);
    if (ec) {
        LogSink::Write(LogLevel::Error, "download cache: cannot make " + folder_.string() + ": " + ec.message());
        return false;
    }

    // The fields must be in the order in which Read takes them.
    std::string header(kMagic, 4);
    PutU32(header, kFormat);
    PutU32(header, static_cast<std::uint32_t>(name.size()));
    header.append(name);
    // A negative version survives the round trip: -1 is stored as four FF bytes and cast back by
    // Read.
    PutU32(header, static_cast<std::uint32_t>(version));
    PutU64(header, bytes.size());
    const Digest digest = Sha256(bytes.data(), bytes.size());
    header.append(reinterpret_cast<const char*>(digest.data()), digest.size());

    static std::atomic<unsigned> counter{0};
    const std::string entry = EntryFileName(name, version);
    const fs::path final = folder_ / entry;
    // The process id and the counter keep two writers of the same entry, in this process or
    // another, from sharing a temporary file. It lies in the same folder so that the rename stays
    // within one filesystem.
    const fs::path temp =
        folder_ / (entry + ".tmp-" + std::to_string(::getpid()) + "-" + std::to_string(counter.fetch_add(1)));
    {
        std::ofstream out(temp, std::ios::binary | std::ios::trunc);
        out.write(header.data(), static_cast<std::streamsize>(header.size()));
        out.write(reinterpret_cast<const char*>(bytes.data()), static_cast<std::streamsize>(bytes.size()));
        // Pushes buffered bytes out, so that a full disk shows in the test below and not after the
        // rename.
        out.flush();
        if (!out) {
            LogSink::Write(LogLevel::Error, "download cache: cannot write " + temp.string());
            out.close();
            fs::remove(temp, ec);
            return false;
        }
    }
    // On POSIX the rename replaces an existing entry in one step: a reader finds the old file or
    // the whole new one.
    fs::rename(temp, final, ec);
    if (ec) {
        LogSink::Write(LogLevel::Error, "download cache: cannot keep " + final.string() + ": " + ec.message());
        fs::remove(temp, ec);
        return false;
    }

    // One copy per name: the versions this one replaces go.
    const std::string prefix = NameDigestHex(name) + "_";
    // Storing version 3 removes versions 2 and 4 alike. The file name must also end in the
    // extension, which spares the temporary files of other writers.
    for (fs::directory_iterator it(folder_, ec), end; !ec && it != end; it.increment(ec)) {
        const std::string file = it->path().filename().string();
        if (file != entry && file.compare(0, prefix.size(), prefix) == 0 &&
            file.size() > std::strlen(kEntryExtension) &&
            file.compare(file.size() - std::strlen(kEntryExtension), std::string::npos, kEntryExtension) == 0) {
            std::error_code rec;
            fs::remove(it->path(), rec);
        }
    }
    return true;
}

// An entry that was not there counts as removed; only a filesystem error gives false.
bool DownloadCache::Remove(std::string_view name, std::int32_t version) {
    if (name.empty() || folder_.empty()) return true;
    std::error_code ec;
    fs::remove(EntryPath(name, version), ec);
    return !ec;
}

bool DownloadCache::Clear() {
    if (folder_.empty()) return true;
    std::error_code ec;
    if (!fs::exists(folder_, ec)) return true;
    bool ok = true;
    // The paths are collected first, so the walk is over before the folder changes. One failed
    // removal does not stop the others, but makes the result false.
    std::vector<fs::path> doomed;
    for (fs::directory_iterator it(folder_, ec), end; !ec && it != end; it.increment(ec)) {
        const std::string file = it->path().filename().string();
        // Only what the cache itself wrote: entries and stray temporary files.
        if (file.find(kEntryExtension) != std::string::npos) doomed.push_back(it->path());
    }
    if (ec) ok = false;
    for (const fs::path& p : doomed) {
        std::error_code rec;
        fs::remove(p, rec);
        if (rec) ok = false;
    }
    return ok;
}

}  // namespace stage
