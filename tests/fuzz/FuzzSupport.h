#pragma once
// What the fuzz harnesses share: a quiet log, a cursor that splits one input
// into the parts a harness needs, files of the process's own, and the sealing
// of plain texts into the enciphered, compressed entries of the configuration
// packs, so that a harness reaches the readers that sit behind the cipher.

#include <unistd.h>
#include <zlib.h>

#include <algorithm>
#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "Stage/core/LogSink.h"
#include "Utilites/Crypto/AESHelper.h"

namespace fuzz {

// Every refused input logs a line, and writing millions of them would slow a
// run down many times over. TERVALO_FUZZ_LOG=1 keeps them, for replaying one
// input by hand.
inline void QuietLogs() {
    static const bool once = [] {
        const char* keep = std::getenv("TERVALO_FUZZ_LOG");
        if (keep == nullptr || std::string_view(keep) != "1") {
            stage::LogSinkOptions options;
            options.toStandardError = false;
            stage::LogSink::Configure(options);
        }
        return true;
    }();
    (void)once;
}

// Consumes an input from the front. Past the end every value is 0 and every
// byte run empty, so a harness never needs to check before it takes.
class Input {
public:
    Input(const std::uint8_t* data, std::size_t size) : bytes_(data, size) {}

    bool Empty() const { return pos_ >= bytes_.size(); }
    std::size_t Remaining() const { return bytes_.size() - pos_; }

    std::uint8_t Byte() { return Empty() ? 0 : bytes_[pos_++]; }
    std::uint16_t U16() { return static_cast<std::uint16_t>(Byte() | (Byte() << 8)); }
    std::uint32_t U32() { return static_cast<std::uint32_t>(U16()) | (static_cast<std::uint32_t>(U16()) << 16); }
    std::int32_t I32() { return static_cast<std::int32_t>(U32()); }
    std::int64_t I64() {
        const std::uint64_t low = U32();
        return static_cast<std::int64_t>(low | (static_cast<std::uint64_t>(U32()) << 32));
    }

    // Up to n bytes.
    std::span<const std::uint8_t> Bytes(std::size_t n) {
        n = std::min(n, Remaining());
        const auto out = bytes_.subspan(pos_, n);
        pos_ += n;
        return out;
    }
    std::span<const std::uint8_t> Rest() { return Bytes(Remaining()); }
    std::string_view Text(std::size_t n) { return AsText(Bytes(n)); }
    std::string_view RestText() { return AsText(Rest()); }

    static std::string_view AsText(std::span<const std::uint8_t> b) {
        return std::string_view(reinterpret_cast<const char*>(b.data()), b.size());
    }

private:
    std::span<const std::uint8_t> bytes_;
    std::size_t pos_ = 0;
};

// A path in the temporary folder that belongs to this process alone, so that
// harnesses running side by side never share a file.
inline std::filesystem::path TempPath(std::string_view stem) {
    return std::filesystem::temp_directory_path() /
           ("tervalo-fuzz-" + std::string(stem) + "-" + std::to_string(::getpid()));
}

// A folder served to outside names, made once per process and removed at
// its end: files under it, links that stay inside it (to a folder, to a
// file), and links that lead out of it (to a folder beside it, to a file
// there, to its parent, to themselves). Every file inside holds kInside, the
// one outside holds kOutside, so a harness can tell from the bytes alone
// that a read escaped.
class LinkedFolder {
public:
    static constexpr std::string_view kInside = "inside";
    static constexpr std::string_view kOutside = "outside";

    explicit LinkedFolder(std::string_view stem) : top_(TempPath(stem)), root_(top_ / "pkg") {
        namespace fs = std::filesystem;
        std::error_code ec;
        fs::remove_all(top_, ec);
        for (const char* file : {"a.bundle", "config/csv.bundle", "sub/b.bundle", "sub/deep/c.bundle"}) {
            Put(root_ / file, kInside);
        }
        Put(top_ / "outside/secret.bundle", kOutside);
        fs::create_directory_symlink("sub", root_ / "in", ec);
        fs::create_symlink("sub/b.bundle", root_ / "in.bundle", ec);
        fs::create_directory_symlink("../outside", root_ / "out", ec);
        fs::create_symlink(top_ / "outside/secret.bundle", root_ / "out.bundle", ec);
        fs::create_directory_symlink("..", root_ / "up", ec);
        fs::create_symlink("loop", root_ / "loop", ec);
    }
    ~LinkedFolder() {
        std::error_code ec;
        std::filesystem::remove_all(top_, ec);
    }
    LinkedFolder(const LinkedFolder&) = delete;
    LinkedFolder& operator=(const LinkedFolder&) = delete;

    const std::filesystem::path& Root() const { return root_; }

    // Aborts unless `path`, links followed, lies in the folder.
    void CheckInside(const std::filesystem::path& path) const {
        std::error_code ec;
        const std::filesystem::path real = std::filesystem::weakly_canonical(path, ec);
        const std::filesystem::path rel = real.lexically_relative(std::filesystem::weakly_canonical(root_, ec));
        if (ec || rel.empty() || *rel.begin() == "..") std::abort();
    }

private:
    static void Put(const std::filesystem::path& file, std::string_view text) {
        std::filesystem::create_directories(file.parent_path());
        std::ofstream(file, std::ios::binary | std::ios::trunc) << text;
    }

    std::filesystem::path top_;
    std::filesystem::path root_;
};

// The whole file, in place of what it held.
inline void WriteFile(const std::filesystem::path& file, std::span<const std::uint8_t> bytes) {
    std::ofstream out(file, std::ios::binary | std::ios::trunc);
    out.write(reinterpret_cast<const char*>(bytes.data()), static_cast<std::streamsize>(bytes.size()));
}

// The first byte picks the form of the rest: odd, a form in the clear that
// `seal` makes into the reader's bytes here; even, the reader's bytes as they
// stand.
template <class Seal>
std::vector<std::uint8_t> SealedOrAsIs(const std::uint8_t* data, std::size_t size, Seal&& seal) {
    Input in(data, size);
    if ((in.Byte() & 1) != 0) return seal(in);
    const auto rest = in.Rest();
    return std::vector<std::uint8_t>(rest.begin(), rest.end());
}

inline std::vector<std::uint8_t> Bytes(std::string_view text) {
    return std::vector<std::uint8_t>(text.begin(), text.end());
}

// One gzip member of the bytes, at the fastest level: the harnesses only need
// streams that decompress, not small ones.
inline std::vector<std::uint8_t> Gzip(std::span<const std::uint8_t> data) {
    z_stream z{};
    if (deflateInit2(&z, 1, Z_DEFLATED, 15 + 16, 8, Z_DEFAULT_STRATEGY) != Z_OK) std::abort();
    std::vector<std::uint8_t> out(deflateBound(&z, static_cast<uLong>(data.size())) + 32);
    z.next_in = const_cast<Bytef*>(data.data());
    z.avail_in = static_cast<uInt>(data.size());
    z.next_out = out.data();
    z.avail_out = static_cast<uInt>(out.size());
    if (deflate(&z, Z_FINISH) != Z_STREAM_END) std::abort();
    out.resize(z.total_out);
    deflateEnd(&z);
    return out;
}

// A pack body as the file server ships it: gzip, then the file key's cipher.
inline std::vector<std::uint8_t> SealBody(std::span<const std::uint8_t> text) {
    return AESHelper::AESEncryptBytes(Gzip(text), true);
}

// A pack name: the Base64 text of the file key's cipher.
inline std::string SealName(std::string_view name) { return AESHelper::AESEncrypt(name, true); }

// The fields in front of each body of a pack kind.
struct PackLayout {
    bool number;  // a uint32 file number
    bool name;    // an enciphered name
};
inline constexpr PackLayout kTablePack{true, true};
inline constexpr PackLayout kIniPack{true, false};
inline constexpr PackLayout kXmlPack{false, true};
inline constexpr PackLayout kQuestPack{true, false};

inline void PutInt32(std::vector<std::uint8_t>& out, std::uint32_t v) {
    for (int i = 0; i < 4; ++i) out.push_back(static_cast<std::uint8_t>(v >> (8 * i)));
}

inline void PutField(std::vector<std::uint8_t>& out, std::span<const std::uint8_t> field) {
    PutInt32(out, static_cast<std::uint32_t>(field.size()));
    out.insert(out.end(), field.begin(), field.end());
}

// A pack written in the clear: the container of the real pack, with names
// and bodies as plain text. The entry count is kept as written, while each
// length is cut to the bytes that remain, so the sealed pack is sound apart
// from its count. At most kMaxPlainEntries entries are sealed.
inline constexpr int kMaxPlainEntries = 32;

inline std::vector<std::uint8_t> SealPlainPack(Input& in, PackLayout layout) {
    std::vector<std::uint8_t> pack;
    const std::uint32_t count = in.U32();
    PutInt32(pack, count);
    for (int i = 0; i < kMaxPlainEntries && !in.Empty(); ++i) {
        if (layout.number) PutInt32(pack, in.U32());
        if (layout.name) {
            const std::string_view name = in.Text(in.U32());
            const std::string sealed = SealName(name);
            PutField(pack, std::span(reinterpret_cast<const std::uint8_t*>(sealed.data()), sealed.size()));
        }
        PutField(pack, SealBody(in.Bytes(in.U32())));
    }
    return pack;
}

// A pack in the clear that is sealed here, or the pack's bytes as they stand.
inline std::vector<std::uint8_t> PackFromInput(const std::uint8_t* data, std::size_t size, PackLayout layout) {
    return SealedOrAsIs(data, size, [layout](Input& in) { return SealPlainPack(in, layout); });
}

}  // namespace fuzz
