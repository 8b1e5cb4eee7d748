/*
 * Writes game-log lines, draws random text and unpacks gzip data. The shorter overloads of
 * GetRandomString and DecompressData supply a default source or the stored limit and call the
 * fuller ones. Decompression tries the one-call inflater first; its refusal is no verdict on the
 * data, which the streaming inflater then judges from the start.
 */
#include "Utilites/Text/Helper.h"

#include <algorithm>
#include <array>
#include <limits>

#include "Stage/core/CryptoLibrary.h"
#include "Utilites/Logging/DebugCustom.h"
#include "Utilites/Text/GzipInflate.h"
#include "Utilites/Text/StringHelper.h"
#include "Utilites/Core/ResetRegistry.h"

void Helper::PrintGameLog(std::string_view strDesc) {
    DebugCustom::Log(StringHelper::StringFormat("GameLog ", strDesc));
}

std::string Helper::GetRandomString(int length) {
    static const RandomByteSource openssl = [](std::span<uint8_t> out) {
        return stage::RandomBytes(out.data(), out.size());
    };
    return GetRandomString(length, openssl);
}

std::string Helper::GetRandomString(int length, const RandomByteSource& source) {
    static constexpr std::string_view kAlphabet = "ABCDEFGHJKLMNPQRSTUVWXYZabcdefghijklmzopqrstuvwxyz";
    // A real generator gives 40 zero bits in a row with odds of 2^-40 per draw;
    // this many in a row means the source is broken.
    static constexpr int kMaxEmptyDraws = 64;

    std::string text;
    if (length < 1) {
        return text;
    }
    const auto wanted = static_cast<std::size_t>(length);
    text.reserve(wanted);
    int emptyDraws = 0;
    while (text.size() < wanted) {
        std::array<uint8_t, 8> bytes{};
        // An empty std::function would throw when called, so it is tested first and counts as a
        // failed source.
        if (!source || !source(bytes)) {
            DebugCustom::LogError("GetRandomString: the random source failed");
            return text;
        }
        // Keeps 40 bits, eight groups of five.
        bytes[5] = bytes[6] = bytes[7] = 0;
        uint64_t v = 0;
        for (int i = 7; i >= 0; --i) {
            v = (v << 8) | bytes[static_cast<std::size_t>(i)];
        }
        // A zero draw yields no characters, so without the count a dead source would loop forever.
        if (v == 0) {
            if (++emptyDraws >= kMaxEmptyDraws) {
                DebugCustom::LogError("GetRandomString: the random source gives only zero bits");
                return text;
            }
            continue;
        }
        emptyDraws = 0;
        // Stops once only zero bits remain, so a draw may give fewer than eight characters: v = 33
        // gives index 1, then 1 again, hence "BB".
        while (v != 0 && text.size() < wanted) {
            text.push_back(kAlphabet[v & 31]);
            v >>= 5;
        }
    }
    return text;
}

std::optional<std::vector<uint8_t>> Helper::DecompressData(std::span<const uint8_t> data) {
    // Relaxed order is enough because the limit guards no other data.
    return DecompressData(data, s_decompressLimit.load(std::memory_order_relaxed));
}

std::optional<std::vector<uint8_t>> Helper::DecompressData(std::span<const uint8_t> data,
                                                           std::size_t maxOutput) {
    if (data.empty()) {
        return std::vector<uint8_t>();
    }
    if (auto whole = GzipInflate::Whole(data, maxOutput)) {
        return whole;
    }
    return GzipInflate::Streaming(data, maxOutput);
}

// Tests set these values directly, so their reset stands from the start.
[[maybe_unused]] static const bool kHelperStandingReset = ResetRegistry::Standing(&Helper::ResetToDefaults);
