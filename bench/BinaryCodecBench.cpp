// Throughput of the binary codecs on a full frame buffer: the bounded native
// cursor that every binary body goes through, and the stream wrapper of the
// save and data-block files.

#include "Utilites/Streams/IntptrToObject.h"
#include "Utilites/Streams/MemoryByteStream.h"
#include "Utilites/Streams/StreamWrapper.h"

#include <benchmark/benchmark.h>

#include <memory>
#include <vector>

namespace {

// Times values and text fields passing through a 65535-byte frame, then mixed groups through an
// in-memory stream. The cursor benchmarks allocate the frame once, before the timed loop, and
// build a new cursor in each pass so that it starts at the front again. Their inner loops stop
// when less than one whole record or field remains. The stream benchmark makes its stream inside
// the loop, so its time includes that construction.
constexpr std::size_t kFrame = 65535;
// One record: int32, int16, byte, float, int64 and a 33-byte name.
constexpr std::size_t kRecord = 4 + 2 + 1 + 4 + 8 + 33;

void BM_CursorWriteRecords(benchmark::State& state) {
    std::vector<std::uint8_t> frame(kFrame);
    for (auto _ : state) {
        NativeCursor c(frame);
        // kRecord must equal the widths of the six calls below, or this check would admit a record
        // that does not fit. At 52 bytes, 1260 records take 65520 bytes and 15 stay unused.
        while (c.Remaining() >= kRecord) {
            IntptrToObject::SetInt(c, 1234567);
            IntptrToObject::SetShort(c, -12);
            IntptrToObject::SetByte(c, 7);
            IntptrToObject::SetFloat(c, 1.25f);
            IntptrToObject::SetInt64(c, 0x0102030405060708);
            IntptrToObject::SetString(c, 33, "\xE4\xB8\xAD\xE6\x96\x87name");
        }
        benchmark::DoNotOptimize(frame.data());
    }
    state.SetBytesProcessed(static_cast<std::int64_t>(state.iterations() * kFrame));
}
BENCHMARK(BM_CursorWriteRecords);

void BM_CursorReadValues(benchmark::State& state) {
    std::vector<std::uint8_t> frame(kFrame, 0x5A);
    for (auto _ : state) {
        NativeCursor c(std::as_const(frame));
        std::int64_t sum = 0;
        // One turn reads 4 + 2 + 1 + 4 + 8 = 19 bytes.
        while (c.Remaining() >= 19) {
            sum += IntptrToObject::GetInt(c);
            sum += IntptrToObject::GetShort(c);
            sum += IntptrToObject::GetByte(c);
            sum += static_cast<std::int64_t>(IntptrToObject::GetFloat(c));
            sum += IntptrToObject::GetInt64(c);
        }
        benchmark::DoNotOptimize(sum);
    }
    state.SetBytesProcessed(static_cast<std::int64_t>(state.iterations() * kFrame));
}
BENCHMARK(BM_CursorReadValues);

void BM_CursorReadTextFields(benchmark::State& state) {
    std::vector<std::uint8_t> frame(kFrame);
    {
        // Filled before timing with 1023 fields of 64 bytes; the timed loop must read with the
        // same width to land on the field starts.
        NativeCursor c(frame);
        while (c.Remaining() >= 64) IntptrToObject::SetString(c, 64, "a role name of some length");
    }
    for (auto _ : state) {
        NativeCursor c(std::as_const(frame));
        std::size_t total = 0;
        while (c.Remaining() >= 64) total += IntptrToObject::GetString(c, 64).size();
        benchmark::DoNotOptimize(total);
    }
    state.SetBytesProcessed(static_cast<std::int64_t>(state.iterations() * kFrame));
}
BENCHMARK(BM_CursorReadTextFields);

void BM_StreamWrapperWriteRead(benchmark::State& state) {
    for (auto _ : state) {
        auto memory = std::make_shared<MemoryByteStream>();
        StreamWrapper w(memory);
        for (int i = 0; i < 4096; ++i) {
            w.WriteInt(i);
            w.WriteFloat(0.5f);
            w.WriteString("item");
        }
        StreamWrapper r(memory->Data());
        std::int64_t sum = 0;
        stage::NullableString s;
        for (int i = 0; i < 4096; ++i) {
            sum += r.ReadInt();
            sum += static_cast<std::int64_t>(r.ReadFloat());
            r.ReadString(s);
        }
        benchmark::DoNotOptimize(sum);
    }
    // An item is one int, float and string group written and read back: 4096 a pass, not 12288
    // values.
    state.SetItemsProcessed(static_cast<std::int64_t>(state.iterations() * 4096));
}
BENCHMARK(BM_StreamWrapperWriteRead);

}  // namespace

BENCHMARK_MAIN();
