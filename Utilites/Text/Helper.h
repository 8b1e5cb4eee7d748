#pragma once
// Small static helpers shared across the client: the game-log line, flag
// words, random text, deep copies and gzip decompression of packed data.

#include <atomic>
#include <cstddef>
#include <cstdint>
#include <functional>
#include <memory>
#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <vector>

class Helper {
public:
    // Logs "GameLog " followed by the text through DebugCustom::Log.
    static void PrintGameLog(std::string_view strDesc);

    // Memory report hooks; this platform has nothing to report.
    static void PrintMemoryLog(std::string_view /*strDesc*/) {}
    static void PrintMemoryInfo(std::string_view /*strDesc*/) {}

    // Flag words (the fight status code keeps its status flags with these).
    static void _SET_FLAG(uint32_t& a, uint32_t b) { a |= b; }
    static void _CLS_FLAG(uint32_t& a, uint32_t b) { a &= ~b; }
    // True when every bit of b is set in a; true for b == 0.
    static bool _HAS_FLAG(uint32_t a, uint32_t b) { return (a & b) == b; }

    // Fills the span with random bytes; false when it cannot.
    using RandomByteSource = std::function<bool(std::span<uint8_t>)>;

    // `length` characters from the first 32 letters of the alphabet
    // "ABCDEFGHJKLMNPQRSTUVWXYZabcdefghijklmzopqrstuvwxyz", five random bits
    // each, drawn 40 bits at a time. Empty for length < 1. Uses OpenSSL's
    // generator unless a source is given. A source that fails, or that keeps
    // giving zero bits, ends the text early with a logged error (the
    // algorithm would otherwise never finish).
    static std::string GetRandomString(int length);
    static std::string GetRandomString(int length, const RandomByteSource& source);

    // A copy that shares nothing with `obj`. The client's records are value
    // types whose copy constructor copies everything they reach, so a copy is
    // a deep copy; for an owning pointer the pointee is copied (a null pointer
    // gives a null pointer). A record holding shared pointers must copy their
    // targets in its own copy constructor for this to hold.
    template <class T>
    static T DeepClone(const T& obj) {
        return obj;
    }
    template <class T>
    static std::shared_ptr<T> DeepClone(const std::shared_ptr<T>& obj) {
        return obj ? std::make_shared<T>(*obj) : nullptr;
    }
    template <class T>
    static std::unique_ptr<T> DeepClone(const std::unique_ptr<T>& obj) {
        return obj ? std::make_unique<T>(*obj) : nullptr;
    }

    static constexpr std::size_t kDefaultDecompressLimit = std::size_t{64} << 20;

    // The whole of `data` decompressed as a gzip stream (RFC 1952; several
    // members in a row are decompressed one after another, as gzip does).
    // A damaged or truncated stream, bytes after the last member that do not
    // start another one, or output beyond the limit give nullopt and a logged
    // error; the packs come from outside, so a crafted one must not exhaust
    // memory. Empty input gives empty output.
    static std::optional<std::vector<uint8_t>> DecompressData(std::span<const uint8_t> data);
    static std::optional<std::vector<uint8_t>> DecompressData(std::span<const uint8_t> data,
                                                              std::size_t maxOutput);

    // The output limit used by the one-argument DecompressData.
    static void SetDecompressLimit(std::size_t maxOutput) { s_decompressLimit = maxOutput; }
    static std::size_t GetDecompressLimit() { return s_decompressLimit; }

    static void ResetToDefaults() { s_decompressLimit = kDefaultDecompressLimit; }

private:
    static inline std::atomic<std::size_t> s_decompressLimit{kDefaultDecompressLimit};
};
