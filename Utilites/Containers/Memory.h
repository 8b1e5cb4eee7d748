#pragma once
// Fast fill of whole arrays: the first 32 elements are set one by one, then
// the filled prefix is copied onto the rest in blocks that double each time
// (32, 64, 128, ...), so a large array costs a handful of block copies.
// A missing array is an argument error, as it was for the system's callers.

#include "Stage/runtime/Exceptions.h"

#include <algorithm>
#include <cstddef>
#include <cstdint>
#include <cstring>
#include <string>
#include <type_traits>
#include <vector>

class Memory {
public:
    static void MemSet(std::vector<std::uint8_t>* array, std::uint8_t value) {
        if (array == nullptr) {
            throw stage::ArgumentNullError("array");
        }
        Fill(array->data(), array->size(), value, 1);
    }

    // byteSize is the element's size in bytes; any other size would copy
    // partial elements or run past the array, so it is refused.
    template <class T>
        requires std::is_trivially_copyable_v<T>
    static void MemSet(std::vector<T>* array, const T& value, int byteSize) {
        if (array == nullptr) {
            throw stage::ArgumentNullError("array");
        }
        if (byteSize != static_cast<int>(sizeof(T))) {
            throw stage::ArgumentError("byteSize " + std::to_string(byteSize) +
                                       " is not the element size " + std::to_string(sizeof(T)));
        }
        Fill(array->data(), array->size(), value, sizeof(T));
    }

private:
    static constexpr std::size_t kBlock = 32;

    template <class T>
    static void Fill(T* data, std::size_t n, const T& value, std::size_t byteSize) {
        const std::size_t single = std::min(kBlock, n);
        for (std::size_t i = 0; i < single; ++i) {
            data[i] = value;
        }
        auto* bytes = reinterpret_cast<unsigned char*>(data);
        std::size_t block = kBlock;
        std::size_t filled = single;
        while (filled < n) {
            const std::size_t count = std::min(block, n - filled);
            std::memcpy(bytes + filled * byteSize, bytes, count * byteSize);
            filled += count;
            block *= 2;
        }
    }
};
