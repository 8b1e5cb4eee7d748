// Loading the whole table pack (94 tables of generated rows, gzip-compressed
// and enciphered like the file server's) against the floor set by its
// ciphers and compression: the same bodies pushed through OpenSSL's
// AES-256-CBC decipher and an inflate alone, zlib's streaming one and
// libdeflate's whole-buffer one. The load reports its MB/s of pack bytes and,
// measured in the same run, how many times each floor's time it takes
// ("x_zlib", "x_libdeflate"; the ms of each beside them), and the processor
// time of the walking thread alone ("load_thread_ms": the bodies of the
// next entries open on a worker meanwhile). The bundled content's small pack
// is measured the same way against its own floor.

#include "HaldenEngine/Config/CsvManager.h"
#include "HaldenEngine/Config/TablePackParser.h"
#include "Stage/assets/BundleFile.h"
#include "Stage/assets/TextAsset.h"
#include "TervaloUtil/Tables/AllTableDefines.h"
#include "Utilites/Crypto/AESHelper.h"
#include "Utilites/Crypto/CipherSettings.h"
#include "Utilites/Logging/DebugCustom.h"

#include <benchmark/benchmark.h>
#include <libdeflate.h>
#include <openssl/evp.h>
#include <zlib.h>

#include <chrono>
#include <ctime>
#include <cstdint>
#include <cstring>
#include <cstdio>
#include <cstdlib>
#include <functional>
#include <span>
#include <string>
#include <vector>

namespace {

constexpr int kTables = 94;

// A table class of the usual shape: every column read into a record.
class BenchTable : public CsvExWrapper {
public:
    static std::shared_ptr<CsvExWrapper> CreateTable() { return std::make_shared<BenchTable>(); }
    void _Load() override {
        const int cols = m_csv->GetCols();
        records.reserve(static_cast<std::size_t>(m_csv->GetRows()));
        for (int r = 0; r < m_csv->GetRows(); ++r) {
            Record rec;
            rec.id = m_csv->GetIntData(r, 0);
            for (int c = 1; c < cols; ++c) {
                if (c % 3 == 1) rec.texts.emplace_back(m_csv->GetData(r, c));
                else if (c % 3 == 2) rec.sum += m_csv->GetIntData(r, c);
                else rec.weight += m_csv->GetFloatData(r, c);
            }
            records.push_back(std::move(rec));
        }
    }
    struct Record {
        int id = 0;
        long long sum = 0;
        float weight = 0;
        std::vector<std::string> texts;
    };
    std::vector<Record> records;
};

std::string TableText(int table) {
    std::uint32_t x = 0x9E3779B9u * static_cast<std::uint32_t>(table + 1);
    auto next = [&x] { return x = x * 1664525u + 1013904223u; };
    const int cols = 8 + table % 17;
    const int rows = 40 + static_cast<int>(next() % 900);
    std::string captions, names, types;
    for (int c = 0; c < cols; ++c) {
        const char* sep = c == 0 ? "" : ",";
        captions += sep + std::string("列") + std::to_string(c);
        names += sep + std::string("col") + std::to_string(c);
        types += sep + std::string(c == 0 || c % 3 == 2 ? "int" : c % 3 == 1 ? "string" : "float");
    }
    std::string text = captions + "\n" + names + "\n" + types + "\n";
    static const char* kWords[] = {"剑", "刀", "枪", "掌", "拳", "sword", "qi", "内力", "Heal", "Fire"};
    for (int r = 0; r < rows; ++r) {
        text += std::to_string(1000 * table + r);
        for (int c = 1; c < cols; ++c) {
            text += ',';
            if (c % 3 == 1) {
                text += kWords[next() % 10];
                text += kWords[next() % 10];
                text += std::to_string(next() % 100);
            } else if (c % 3 == 2) {
                text += std::to_string(static_cast<int>(next() % 200000) - 1000);
            } else {
                text += std::to_string(next() % 1000) + "." + std::to_string(next() % 100);
            }
        }
        text += '\n';
    }
    return text;
}

std::vector<std::uint8_t> Gzip(const std::string& text) {
    z_stream z{};
    deflateInit2(&z, 6, Z_DEFLATED, 15 + 16, 8, Z_DEFAULT_STRATEGY);
    std::vector<std::uint8_t> out(deflateBound(&z, static_cast<uLong>(text.size())) + 32);
    z.next_in = reinterpret_cast<Bytef*>(const_cast<char*>(text.data()));
    z.avail_in = static_cast<uInt>(text.size());
    z.next_out = out.data();
    z.avail_out = static_cast<uInt>(out.size());
    deflate(&z, Z_FINISH);
    out.resize(z.total_out);
    deflateEnd(&z);
    return out;
}

void PutInt(std::vector<std::uint8_t>& out, std::uint32_t v) {
    for (int i = 0; i < 4; ++i) out.push_back(static_cast<std::uint8_t>(v >> (8 * i)));
}

struct Pack {
    std::vector<std::uint8_t> bytes;
    std::vector<std::vector<std::uint8_t>> bodies;
    std::size_t textBytes = 0;
};

const Pack& ThePack() {
    static const Pack pack = [] {
        Pack p;
        PutInt(p.bytes, kTables);
        for (int t = 1; t <= kTables; ++t) {
            const std::string text = TableText(t);
            p.textBytes += text.size();
            const std::string name = AESHelper::AESEncrypt("csv/Table" + std::to_string(t), true);
            std::vector<std::uint8_t> body = AESHelper::AESEncryptBytes(Gzip(text), true);
            PutInt(p.bytes, static_cast<std::uint32_t>(t));
            PutInt(p.bytes, static_cast<std::uint32_t>(name.size()));
            p.bytes.insert(p.bytes.end(), name.begin(), name.end());
            PutInt(p.bytes, static_cast<std::uint32_t>(body.size()));
            p.bytes.insert(p.bytes.end(), body.begin(), body.end());
            p.bodies.push_back(std::move(body));
        }
        return p;
    }();
    return pack;
}

std::size_t ZlibInflate(std::span<const std::uint8_t> packed, std::vector<std::uint8_t>& text) {
    z_stream z{};
    inflateInit2(&z, 15 + 16);
    z.next_in = const_cast<Bytef*>(packed.data());
    z.avail_in = static_cast<uInt>(packed.size());
    int rc = Z_OK;
    while (rc == Z_OK) {
        if (text.size() < z.total_out + 65536) text.resize(z.total_out + 65536);
        z.next_out = text.data() + z.total_out;
        z.avail_out = static_cast<uInt>(text.size() - z.total_out);
        rc = inflate(&z, Z_NO_FLUSH);
    }
    const std::size_t out = z.total_out;
    inflateEnd(&z);
    return out;
}

std::size_t LibdeflateInflate(std::span<const std::uint8_t> packed, std::vector<std::uint8_t>& text) {
    static libdeflate_decompressor* const d = libdeflate_alloc_decompressor();
    const std::uint8_t* t = packed.data() + packed.size() - 4;
    const std::size_t size = t[0] | t[1] << 8 | t[2] << 16 | static_cast<std::size_t>(t[3]) << 24;
    if (text.size() < size) text.resize(size);
    std::size_t out = 0;
    libdeflate_gzip_decompress(d, packed.data(), packed.size(), text.data(), size, &out);
    return out;
}

// The bundled table pack (content/config/csv.bundle): its one text asset and
// the enciphered bodies in it, read from the container's fields.
const Pack& BundledPack() {
    static const Pack pack = [] {
        Pack p;
        const auto bundle = stage::BundleFile::Open(std::string(TERVALO_CONTENT_DIR) + "/config/csv.bundle");
        const auto assets = bundle ? bundle->LoadAllAssets() : std::vector<std::shared_ptr<stage::Asset>>{};
        const auto text = assets.size() == 1 ? std::dynamic_pointer_cast<stage::TextAsset>(assets.front()) : nullptr;
        if (!text) {
            std::fprintf(stderr, "the bundled table pack has no text asset\n");
            std::abort();
        }
        p.bytes = text->Bytes();
        std::size_t at = 0;
        const auto word = [&p, &at] {
            std::uint32_t v = 0;
            for (int i = 0; i < 4 && at < p.bytes.size(); ++i) v |= static_cast<std::uint32_t>(p.bytes[at++]) << (8 * i);
            return v;
        };
        const std::uint32_t count = word();
        for (std::uint32_t e = 0; e < count && at < p.bytes.size(); ++e) {
            word();
            at += word();
            const std::uint32_t size = word();
            if (at + size > p.bytes.size()) break;
            p.bodies.emplace_back(p.bytes.begin() + static_cast<std::ptrdiff_t>(at),
                                  p.bytes.begin() + static_cast<std::ptrdiff_t>(at + size));
            at += size;
        }
        return p;
    }();
    return pack;
}

using Inflate = std::size_t (*)(std::span<const std::uint8_t>, std::vector<std::uint8_t>&);

// A floor: each body deciphered by OpenSSL and inflated, nothing else.
std::size_t DecipherAndInflate(const Pack& pack, std::vector<std::uint8_t>& plain, std::vector<std::uint8_t>& text,
                               Inflate inflater) {
    const std::vector<std::uint8_t> key = AESHelper::KeyBytes(CipherSettings::FileKey());
    const auto* iv = reinterpret_cast<const unsigned char*>(CipherSettings::IV().data());
    EVP_CIPHER_CTX* ctx = EVP_CIPHER_CTX_new();
    std::size_t total = 0;
    for (const auto& body : pack.bodies) {
        plain.resize(body.size() + 16);
        int n1 = 0, n2 = 0;
        EVP_DecryptInit_ex2(ctx, EVP_aes_256_cbc(), key.data(), iv, nullptr);
        EVP_DecryptUpdate(ctx, plain.data(), &n1, body.data(), static_cast<int>(body.size()));
        EVP_DecryptFinal_ex(ctx, plain.data() + n1, &n2);
        total += inflater(std::span<const std::uint8_t>(plain.data(), static_cast<std::size_t>(n1 + n2)), text);
    }
    EVP_CIPHER_CTX_free(ctx);
    return total;
}

// A fresh registry; the tables of the previous load are destroyed here,
// outside the measured load.
void RegisterTables() {
    CsvManager::ResetInstance();
    for (std::uint32_t t = 1; t <= kTables; ++t) CsvManager::GetInstance().AddCSVCreate(t, BenchTable::CreateTable, "");
}

// The game's own registry: the described table classes and the placeholders
// of the rest, reading the same bodies by column index.
void RegisterRealTables() {
    CsvManager::ResetInstance();
    AllTableDefines::ResetStatics();
    AllTableDefines::RegisteAllTables();
}

void LoadPack(const Pack& pack) {
    TablePackParser parser(pack.bytes);
    parser.Parse();
}

double ThreadSeconds() {
    timespec t{};
    clock_gettime(CLOCK_THREAD_CPUTIME_ID, &t);
    return static_cast<double>(t.tv_sec) + static_cast<double>(t.tv_nsec) * 1e-9;
}

// The mean time of `work`, each repetition after an unmeasured `prepare`;
// with `threadSeconds`, also the mean processor time of the calling thread
// (the walk's own share when it hands work to a worker).
double SecondsOf(const std::function<void()>& prepare, const std::function<void()>& work, int reps,
                 double* threadSeconds = nullptr) {
    double total = 0;
    double thread = 0;
    for (int i = 0; i < reps; ++i) {
        prepare();
        const double threadStart = ThreadSeconds();
        const auto start = std::chrono::steady_clock::now();
        work();
        total += std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
        thread += ThreadSeconds() - threadStart;
    }
    if (threadSeconds != nullptr) *threadSeconds = thread / reps;
    return total / reps;
}

}  // namespace

static void BM_DecipherAndInflateOnly(benchmark::State& state, Inflate inflater) {
    const Pack& pack = ThePack();
    std::vector<std::uint8_t> plain, text;
    for (auto _ : state) benchmark::DoNotOptimize(DecipherAndInflate(pack, plain, text, inflater));
    state.SetBytesProcessed(static_cast<std::int64_t>(state.iterations() * pack.bytes.size()));
}
BENCHMARK_CAPTURE(BM_DecipherAndInflateOnly, zlib, ZlibInflate)->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(BM_DecipherAndInflateOnly, libdeflate, LibdeflateInflate)->Unit(benchmark::kMillisecond);

static void TablePackLoad(benchmark::State& state, const Pack& pack, void (*registerTables)()) {
    DebugCustom::EnableLog = false;
    // The random cells are no well-formed lists for the real classes' parsers.
    DebugCustom::EnableLogError = false;
    for (auto _ : state) {
        state.PauseTiming();
        registerTables();
        state.ResumeTiming();
        LoadPack(pack);
    }
    state.SetBytesProcessed(static_cast<std::int64_t>(state.iterations() * pack.bytes.size()));

    // Both measured here, one after the other, so the ratio comes from one run.
    std::vector<std::uint8_t> plain, text;
    const auto floorWith = [&](Inflate inflater) {
        return SecondsOf([] {}, [&] { benchmark::DoNotOptimize(DecipherAndInflate(pack, plain, text, inflater)); },
                         100);
    };
    const double zlibFloor = floorWith(ZlibInflate);
    const double libdeflateFloor = floorWith(LibdeflateInflate);
    double loadThread = 0;
    const double load = SecondsOf(registerTables, [&] { LoadPack(pack); }, 100, &loadThread);
    state.counters["load_ms"] = load * 1e3;
    state.counters["load_thread_ms"] = loadThread * 1e3;
    state.counters["zlib_ms"] = zlibFloor * 1e3;
    state.counters["libdeflate_ms"] = libdeflateFloor * 1e3;
    state.counters["x_zlib"] = load / zlibFloor;
    state.counters["x_libdeflate"] = load / libdeflateFloor;
    state.counters["pack_MB"] = static_cast<double>(pack.bytes.size()) / 1e6;
    if (pack.textBytes > 0) state.counters["text_MB"] = static_cast<double>(pack.textBytes) / 1e6;
    CsvManager::ResetInstance();
    DebugCustom::EnableLog = true;
    DebugCustom::EnableLogError = true;
}
static void BM_TablePackLoad(benchmark::State& state, void (*registerTables)()) {
    TablePackLoad(state, ThePack(), registerTables);
}
BENCHMARK_CAPTURE(BM_TablePackLoad, stand_in, RegisterTables)->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(BM_TablePackLoad, real_classes, RegisterRealTables)->Unit(benchmark::kMillisecond);

// The bundled pack of ten small tables: what is paid per pack and per table
// whatever its size shows here against the same floor.
static void BM_BundledPackLoad(benchmark::State& state) { TablePackLoad(state, BundledPack(), RegisterRealTables); }
BENCHMARK(BM_BundledPackLoad)->Unit(benchmark::kMicrosecond);

BENCHMARK_MAIN();
