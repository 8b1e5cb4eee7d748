#pragma once
// Little-endian loads and stores of plain values: the byte order of every
// stream, file and frame of the system. On a little-endian host they are a
// single memcpy.

#include <bit>
#include <cstdint>
#include <cstring>
#include <type_traits>

struct LittleEndian {
    template <class T>
        requires std::is_trivially_copyable_v<T> && (sizeof(T) <= 8)
    static T Load(const void* src) noexcept {
        T value;
        std::memcpy(&value, src, sizeof(T));
        if constexpr (std::endian::native == std::endian::big && sizeof(T) > 1) {
            value = Swap(value);
        }
        return value;
    }

    template <class T>
        requires std::is_trivially_copyable_v<T> && (sizeof(T) <= 8)
    static void Store(void* dst, T value) noexcept {
        if constexpr (std::endian::native == std::endian::big && sizeof(T) > 1) {
            value = Swap(value);
        }
        std::memcpy(dst, &value, sizeof(T));
    }

private:
    template <class T>
    static T Swap(T value) noexcept {
        unsigned char bytes[sizeof(T)];
        std::memcpy(bytes, &value, sizeof(T));
        for (std::size_t i = 0; i < sizeof(T) / 2; ++i) {
            const unsigned char b = bytes[i];
            bytes[i] = bytes[sizeof(T) - 1 - i];
            bytes[sizeof(T) - 1 - i] = b;
        }
        std::memcpy(&value, bytes, sizeof(T));
        return value;
    }
};
