/*
 * Reads zip bundles held wholly in memory and turns their entries into assets. Open and FromBytes
 * both end in Make, which opens the archive over the bundle's own buffer and builds the name index
 * that later reads use. LoadAsset reads an entry, looks for a "format" field in it, and passes it
 * to the node document loader, a registered reader or TextAsset, keeping the result in a cache.
 * Unload closes the archive, after which only assets already cached can be had. The libzip
 * functions are reached through a table filled on first use.
 */
#include "Stage/assets/BundleFile.h"

#include "Stage/assets/NodeDocumentLoader.h"
#include "Stage/assets/TextAsset.h"

#include <nlohmann/json.hpp>
#include <spdlog/spdlog.h>
#include <zip.h>

#include "Stage/runtime/LateLibrary.h"

#include <fstream>

namespace stage {

namespace {

// libzip, opened when the first bundle is read (it brings libcrypto, libbz2
// and zlib with it); null, logged once, when it cannot be.
struct ZipLibrary {
    // decltype takes only the type from zip.h and makes no reference to the function, so the
    // program does not need libzip at link time. Each field needs its own Take line in Zip();
    // without one it stays null and the first call through it would crash.
    decltype(&::zip_discard) discard = nullptr;
    decltype(&::zip_error_fini) error_fini = nullptr;
    decltype(&::zip_error_init) error_init = nullptr;
    decltype(&::zip_error_strerror) error_strerror = nullptr;
    decltype(&::zip_fclose) fclose = nullptr;
    decltype(&::zip_file_strerror) file_strerror = nullptr;
    decltype(&::zip_fopen_index) fopen_index = nullptr;
    decltype(&::zip_fread) fread = nullptr;
    decltype(&::zip_get_name) get_name = nullptr;
    decltype(&::zip_get_num_entries) get_num_entries = nullptr;
    decltype(&::zip_open_from_source) open_from_source = nullptr;
    decltype(&::zip_source_buffer_create) source_buffer_create = nullptr;
    decltype(&::zip_source_free) source_free = nullptr;
    decltype(&::zip_stat_index) stat_index = nullptr;
    decltype(&::zip_stat_init) stat_init = nullptr;
    decltype(&::zip_strerror) strerror = nullptr;
};

const ZipLibrary* Zip() {
    // Runs once. A null result is kept as well, so after a failure no later bundle tries to load
    // the library again.
    static const ZipLibrary* const lib = []() -> const ZipLibrary* {
        LateLibrary so("libzip.so.4");  // the library's name since its 1.0 ABI
        static ZipLibrary z;
        so.Take(z.discard, "zip_discard");
        so.Take(z.error_fini, "zip_error_fini");
        so.Take(z.error_init, "zip_error_init");
        so.Take(z.error_strerror, "zip_error_strerror");
        so.Take(z.fclose, "zip_fclose");
        so.Take(z.file_strerror, "zip_file_strerror");
        so.Take(z.fopen_index, "zip_fopen_index");
        so.Take(z.fread, "zip_fread");
        so.Take(z.get_name, "zip_get_name");
        so.Take(z.get_num_entries, "zip_get_num_entries");
        so.Take(z.open_from_source, "zip_open_from_source");
        so.Take(z.source_buffer_create, "zip_source_buffer_create");
        so.Take(z.source_free, "zip_source_free");
        so.Take(z.stat_index, "zip_stat_index");
        so.Take(z.stat_init, "zip_stat_init");
        so.Take(z.strerror, "zip_strerror");
        if (!so.Complete()) {
            spdlog::error("Bundles cannot be read: {}", so.Error());
            return nullptr;
        }
        return &z;
    }();
    return lib;
}

std::map<std::string, BundleFile::Reader, std::less<>>& Formats() {
    static std::map<std::string, BundleFile::Reader, std::less<>> formats;
    return formats;
}

// The value of the top-level "format" string, or nothing for other content. The first byte after a
// UTF-8 mark and white space must be "{", which spares images and other binary data a parse: for
// EF BB BF 20 7B, i goes from 3 to 4 and parsing starts there.
std::optional<std::string> FormatOf(const std::vector<std::uint8_t>& bytes) {
    std::size_t i = 0;
    if (bytes.size() >= 3 && bytes[0] == 0xEF && bytes[1] == 0xBB && bytes[2] == 0xBF) i = 3;
    while (i < bytes.size() && (bytes[i] == ' ' || bytes[i] == '\t' || bytes[i] == '\r' || bytes[i] == '\n')) ++i;
    if (i >= bytes.size() || bytes[i] != '{') return std::nullopt;
    // With exceptions off, malformed JSON gives a discarded value, which is not an object and so
    // ends in the next test.
    const auto doc = nlohmann::json::parse(bytes.begin() + static_cast<std::ptrdiff_t>(i), bytes.end(), nullptr, false);
    if (!doc.is_object()) return std::nullopt;
    auto it = doc.find("format");
    if (it == doc.end() || !it->is_string()) return std::nullopt;
    return it->get<std::string>();
}

}  // namespace

// Registering a format again replaces its reader. LoadAsset tests the node document format first,
// so a reader registered under that name is not reached.
void BundleFile::RegisterFormat(std::string format, Reader reader) { Formats()[std::move(format)] = std::move(reader); }

void BundleFile::ResetFormats() { Formats().clear(); }

std::shared_ptr<BundleFile> BundleFile::Open(const std::filesystem::path& path) {
    std::ifstream in(path, std::ios::binary);
    if (!in) {
        spdlog::error("Bundle {}: cannot be opened", path.string());
        return nullptr;
    }
    std::vector<std::uint8_t> bytes((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
    if (in.bad()) {
        spdlog::error("Bundle {}: read failed", path.string());
        return nullptr;
    }
    // The bundle is named after the file without folder and extension, "packs/level1.zip" giving
    // "level1"; the full path serves only for messages.
    return Make(std::move(bytes), path.stem().string(), path.string());
}

std::shared_ptr<BundleFile> BundleFile::FromBytes(std::vector<std::uint8_t> bytes, std::string name) {
    std::string where = "bundle " + name;
    return Make(std::move(bytes), std::move(name), std::move(where));
}

std::shared_ptr<BundleFile> BundleFile::Make(std::vector<std::uint8_t> bytes, std::string name, std::string where) {
    if (bytes.empty()) {
        // libzip would take zero bytes for an empty archive; an empty file
        // here is a failed write or download.
        spdlog::error("{}: the file is empty", where);
        return nullptr;
    }
    const ZipLibrary* zip = Zip();
    if (!zip) {
        spdlog::error("{}: no bundle reader", where);
        return nullptr;
    }
    std::shared_ptr<BundleFile> b(new BundleFile());
    b->name_ = std::move(name);
    // The bytes must be in their final place before the source is made, since libzip keeps a
    // pointer into data_. Changing or freeing data_ while the archive is open would leave it
    // reading dead memory.
    b->data_ = std::move(bytes);
    zip_error_t err;
    zip->error_init(&err);
    // The source reads our buffer and must not free it.
    zip_source_t* src = zip->source_buffer_create(b->data_.data(), b->data_.size(), 0, &err);
    if (!src) {
        spdlog::error("{}: {}", where, zip->error_strerror(&err));
        zip->error_fini(&err);
        return nullptr;
    }
    zip_t* za = zip->open_from_source(src, ZIP_RDONLY | ZIP_CHECKCONS, &err);
    if (!za) {
        spdlog::error("{}: not a readable bundle ({})", where, zip->error_strerror(&err));
        // A failed open leaves the source with the caller, so it is freed here; after a successful
        // one the archive owns it, and freeing it would be a double free.
        zip->source_free(src);
        zip->error_fini(&err);
        return nullptr;
    }
    zip->error_fini(&err);
    b->archive_ = za;
    const zip_int64_t n = zip->get_num_entries(za, 0);
    for (zip_int64_t i = 0; i < n; ++i) {
        const char* entry = zip->get_name(za, static_cast<zip_uint64_t>(i), ZIP_FL_ENC_GUESS);
        if (!entry) continue;
        std::string s(entry);
        if (s.empty() || s.back() == '/') continue;  // folders
        if (b->index_.count(s)) {
            spdlog::warn("{}: entry {} appears twice; the first is used", where, s);
            continue;
        }
        // Keeps the archive's own index, which differs from the place in entries_ once something
        // is skipped: "a/", "a/x", "a/x", "b" gives "a/x" 1 and "b" 3, while entries_ holds just
        // those two names.
        b->index_[s] = i;
        b->entries_.push_back(std::move(s));
    }
    return b;
}

BundleFile::~BundleFile() { Unload(false); }

bool BundleFile::Contains(std::string_view entry) const { return index_.find(entry) != index_.end(); }

// The entry that has the bundle's name, else the first in archive order; empty for a bundle
// without entries.
std::string BundleFile::MainAssetName() const {
    if (Contains(name_)) return name_;
    return entries_.empty() ? std::string() : entries_.front();
}

std::optional<std::vector<std::uint8_t>> BundleFile::ReadEntry(std::string_view entry) const {
    if (!archive_) {
        spdlog::error("Bundle {}: read of {} after unload", name_, entry);
        return std::nullopt;
    }
    const ZipLibrary* zip = Zip();  // there since the archive was opened
    auto it = index_.find(entry);
    // An unknown name is not logged here; LoadAsset does that, and ReadDocument treats it as an
    // ordinary miss.
    if (it == index_.end()) return std::nullopt;
    const auto idx = static_cast<zip_uint64_t>(it->second);
    zip_stat_t st;
    zip->stat_init(&st);
    // libzip marks in st.valid which fields it filled; without the size bit st.size means nothing.
    // The limit below is tested before the buffer is allocated, so a huge declared size costs no
    // memory.
    if (zip->stat_index(archive_, idx, 0, &st) != 0 || !(st.valid & ZIP_STAT_SIZE)) {
        spdlog::error("Bundle {}: entry {} has no readable size", name_, entry);
        return std::nullopt;
    }
    if (st.size > kMaxEntryBytes) {
        spdlog::error("Bundle {}: entry {} is {} bytes; refused", name_, entry, st.size);
        return std::nullopt;
    }
    zip_file_t* f = zip->fopen_index(archive_, idx, 0);
    if (!f) {
        spdlog::error("Bundle {}: entry {} cannot be opened ({})", name_, entry, zip->strerror(archive_));
        return std::nullopt;
    }
    std::vector<std::uint8_t> out(static_cast<std::size_t>(st.size));
    std::size_t got = 0;
    bool ok = true;
    while (got < out.size()) {
        // A read may return less than asked for. With a size of 100, reads of 60 and 40 fill the
        // buffer; if the data ends at 90, the zero read stops the loop and the count test refuses
        // the entry.
        const zip_int64_t r = zip->fread(f, out.data() + got, out.size() - got);
        if (r < 0) {
            ok = false;
            break;
        }
        if (r == 0) break;
        got += static_cast<std::size_t>(r);
    }
    // One more read reaches the end, where the checksum is verified.
    std::uint8_t extra;
    // Anything but 0 is a failure: 1 means more data than the declared size, a negative value a
    // read or checksum error. An empty entry skips the loop but is tested here too, and gives an
    // empty vector, not nullopt.
    if (ok && zip->fread(f, &extra, 1) != 0) ok = false;
    if (!ok || got != out.size()) {
        spdlog::error("Bundle {}: entry {} is damaged ({})", name_, entry, zip->file_strerror(f));
        zip->fclose(f);
        return std::nullopt;
    }
    if (zip->fclose(f) != 0) {
        spdlog::error("Bundle {}: entry {} is damaged", name_, entry);
        return std::nullopt;
    }
    return out;
}

std::shared_ptr<Asset> BundleFile::LoadAsset(std::string_view entry) {
    // The cache comes before the archive, so repeated loads share one asset and a loaded one can
    // still be had after Unload(false).
    if (auto c = cache_.find(entry); c != cache_.end()) return c->second;
    auto bytes = ReadEntry(entry);
    if (!bytes) {
        // A failed read of an existing entry has been logged by ReadEntry, so only the unknown
        // name is reported.
        if (!Contains(entry)) spdlog::error("Bundle {}: no asset named {}", name_, entry);
        return nullptr;
    }
    const std::string name(entry);
    std::shared_ptr<Asset> asset;
    if (const auto format = FormatOf(*bytes)) {
        if (*format == NodeDocumentLoader::kFormat) {
            NodeDocumentLoader loader(this);
            asset = loader.Load(*bytes, name);
            // A failed load is not cached; the next call tries again.
            if (!asset) return nullptr;
        } else if (auto r = Formats().find(*format); r != Formats().end()) {
            asset = r->second(*bytes, name, *this);
            if (!asset) return nullptr;
        }
    }
    // Reached for content without a format and for a format with no reader. The bytes are moved
    // only now, when nothing else needs them.
    if (!asset) asset = std::make_shared<TextAsset>(name, std::move(*bytes));
    cache_[name] = asset;
    return asset;
}

std::vector<std::shared_ptr<Asset>> BundleFile::LoadAllAssets() {
    std::vector<std::shared_ptr<Asset>> out;
    for (const auto& e : entries_) {
        // Entries that fail to load are left out, so the result can be shorter than the entry
        // list.
        if (auto a = LoadAsset(e)) out.push_back(std::move(a));
    }
    return out;
}

void BundleFile::Unload(bool unloadAssets) {
    if (archive_) {
        // The archive goes first, as it still points into data_. Discarding closes it without
        // writing and frees its source. Zip() cannot be null here, because archive_ is set only
        // after the table was obtained. The null test makes a second call, such as the
        // destructor's, harmless.
        Zip()->discard(archive_);
        archive_ = nullptr;
        data_.clear();
        data_.shrink_to_fit();
    }
    if (unloadAssets) cache_.clear();
}

std::optional<std::vector<std::uint8_t>> BundleFile::ReadDocument(std::string_view name) const {
    // Exact names only; unlike AssetFolder, no ".json" is tried.
    if (Contains(name)) return ReadEntry(name);
    return std::nullopt;
}

}  // namespace stage
