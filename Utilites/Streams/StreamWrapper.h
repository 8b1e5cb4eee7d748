#pragma once
// Typed little-endian values over a byte stream or a byte array: the save
// file, the data-block files, packed tables, version files and many records go
// through it.
//
// Return conventions kept from the system: a reader with an out value returns
// the number of bytes the stream delivered (short at the end of the stream,
// the missing bytes read as zero) or -1 without a stream; a reader without
// arguments returns the value (-1, -1.0 or false without a stream); writers do
// nothing without a stream.
//
// Strings are an int32 count of UTF-8 bytes and the bytes; the empty and the
// null text are both the count 0 alone, and read back as null. A count larger
// than the bytes that remain is refused before anything is allocated.
//
// Failed() is a sticky flag, like a stream's fail bit: set by a refused
// write, a refused string and a read that came up short, so a caller can check
// once after a whole record.

#include "Stage/runtime/NullableString.h"
#include "Utilites/Streams/ByteStream.h"

#include <concepts>
#include <cstdint>
#include <memory>
#include <span>
#include <vector>

template <class V>
concept StreamXY = requires(V v) {
    { v.x } -> std::convertible_to<float>;
    { v.y } -> std::convertible_to<float>;
};
template <class V>
concept StreamXYZ = StreamXY<V> && requires(V v) {
    { v.z } -> std::convertible_to<float>;
};
template <class V>
concept StreamXYZW = StreamXYZ<V> && requires(V v) {
    { v.w } -> std::convertible_to<float>;
};
template <class C>
concept StreamRGBA = requires(C c) {
    { c.r } -> std::convertible_to<float>;
    { c.g } -> std::convertible_to<float>;
    { c.b } -> std::convertible_to<float>;
    { c.a } -> std::convertible_to<float>;
};

class StreamWrapper {
public:
    // Without a stream: every reader gives its "no stream" result.
    StreamWrapper() = default;
    explicit StreamWrapper(std::shared_ptr<ByteStream> stream);
    // Over the caller's array, in place: it can neither grow nor shrink, and
    // it must outlive the wrapper.
    explicit StreamWrapper(std::vector<std::uint8_t>& udata);
    explicit StreamWrapper(std::span<std::uint8_t> udata);
    // Read-only over the caller's bytes (writes are refused).
    explicit StreamWrapper(const std::vector<std::uint8_t>& udata);
    explicit StreamWrapper(std::span<const std::uint8_t> udata);
    // Owns the bytes, fixed at their size.
    explicit StreamWrapper(std::vector<std::uint8_t>&& udata);

    const std::shared_ptr<ByteStream>& GetStream() const { return m_stream; }
    void Close();

    bool Failed() const { return m_failed; }
    void ClearFailed() { m_failed = false; }

    // Moves by iOff only when the new position stays inside the stream: a
    // move that would reach or pass the end, or go before the start, does
    // nothing.
    void Offset(int iOff);
    std::int64_t Length() const;
    std::int32_t GetOffset() const;

    // Reads iLength bytes (the whole array when 0) into the start of the
    // array; the count delivered, -1 without a stream or when iLength does not
    // fit the array.
    int Read(std::span<std::uint8_t> uDate, int iLength = 0);
    void Write(std::span<const std::uint8_t> uDate);
    void Write(std::span<const std::uint8_t> uDate, int len);

    std::uint8_t ReadByte(std::uint8_t& byDate);  // 255 without a stream
    void WriteByte(std::uint8_t byDate);

    int ReadBool(bool& uDate);
    bool ReadBool();
    void WriteBool(bool uDate);

    int ReadUShort(std::uint16_t& uDate);
    void WriteUShort(std::uint16_t uDate);

    int ReadInt(std::int32_t& uDate);
    std::int32_t ReadInt();
    void WriteInt(std::int32_t uDate);

    int ReadUInt(std::uint32_t& uDate);
    void WriteUInt(std::uint32_t uDate);

    int ReadLong(std::int64_t& uDate);
    std::int64_t ReadLong();
    void WriteLong(std::int64_t uDate);

    int ReadFloat(float& uDate);
    float ReadFloat();
    void WriteFloat(float uDate);

    void WriteDouble(double uDate);

    int ReadFloat4(float& x, float& y, float& z, float& w);
    void WriteFloat4(float x, float y, float z, float w);

    template <StreamRGBA C>
    void ReadColor(C& col) {
        if (!m_stream) return;
        float r = 0, g = 0, b = 0, a = 0;
        ReadFloat4(r, g, b, a);
        col.r = r;
        col.g = g;
        col.b = b;
        col.a = a;
    }
    template <StreamRGBA C>
    void WriteColor(const C& col) {
        WriteFloat4(static_cast<float>(col.r), static_cast<float>(col.g), static_cast<float>(col.b),
                    static_cast<float>(col.a));
    }

    template <StreamXY V>
    int ReadVector2(V& vec) {
        if (!m_stream) return -1;
        float x = 0, y = 0;
        ReadFloat(x);
        const int n = ReadFloat(y);
        vec.x = x;
        vec.y = y;
        return n;
    }
    template <StreamXY V>
    void WriteVector2(const V& vec) {
        WriteFloat(static_cast<float>(vec.x));
        WriteFloat(static_cast<float>(vec.y));
    }

    template <StreamXYZ V>
    int ReadVector3(V& vec) {
        if (!m_stream) return -1;
        float x = 0, y = 0, z = 0;
        ReadFloat(x);
        ReadFloat(y);
        const int n = ReadFloat(z);
        vec.x = x;
        vec.y = y;
        vec.z = z;
        return n;
    }
    template <StreamXYZ V>
    void WriteVector3(const V& vec) {
        WriteFloat(static_cast<float>(vec.x));
        WriteFloat(static_cast<float>(vec.y));
        WriteFloat(static_cast<float>(vec.z));
    }

    // A 4-component vector or a quaternion, x, y, z, w.
    template <StreamXYZW V>
    void ReadVector4(V& vec) {
        if (!m_stream) return;
        float x = 0, y = 0, z = 0, w = 0;
        ReadFloat4(x, y, z, w);
        vec.x = x;
        vec.y = y;
        vec.z = z;
        vec.w = w;
    }
    template <StreamXYZW V>
    void WriteVector4(const V& vec) {
        WriteFloat4(static_cast<float>(vec.x), static_cast<float>(vec.y), static_cast<float>(vec.z),
                    static_cast<float>(vec.w));
    }

    // False without a stream or when the stream refused the bytes.
    bool WriteString(const stage::NullableString& strOut);
    // True with a null text for a count below 1; false with a null text
    // without a stream or when the count passes the bytes that remain.
    bool ReadString(stage::NullableString& strOut);

    // lLength bytes from the absolute offset lOffset, the position left just
    // after them; empty (the null array) when lLength < 1, lOffset < 0 or
    // the range passes the end of the stream.
    std::vector<std::uint8_t> GetBytes(std::int64_t lOffset, std::int64_t lLength);

private:
    int ReadRaw(void* out, std::size_t width);
    bool WriteRaw(const void* bytes, std::size_t width);
    template <class T>
    int ReadValue(T& out);
    template <class T>
    void WriteValue(T value);

    std::shared_ptr<ByteStream> m_stream;
    // The array given at construction; empty over a stream.
    std::span<const std::uint8_t> m_byte;
    bool m_failed = false;
};
