#pragma once
// The seekable byte stream under StreamWrapper. Utilites keeps its own small
// abstraction so the save file, the data-block files and in-memory records go
// through one reader and writer without reaching into Stage.
//
// Rules every implementation keeps:
// - the position lies in 0..Length(); Seek outside that range is refused;
// - Read delivers what is there (fewer bytes at the end, never more);
// - Write is refused as a whole when the stream cannot take every byte
//   (a fixed array, a read-only buffer, a closed stream); a refused write
//   moves nothing and returns false.

#include <cstddef>
#include <cstdint>
#include <span>

class ByteStream {
public:
    virtual ~ByteStream() = default;

    virtual std::int64_t Length() const = 0;
    virtual std::int64_t Position() const = 0;
    virtual bool Seek(std::int64_t position) = 0;

    // Bytes delivered into the start of out.
    virtual std::size_t Read(std::span<std::uint8_t> out) = 0;
    virtual bool Write(std::span<const std::uint8_t> bytes) = 0;

    virtual void Flush() {}
    virtual void Close() = 0;
    virtual bool IsOpen() const = 0;

    std::int64_t Remaining() const { return Length() - Position(); }

protected:
    ByteStream() = default;
    ByteStream(const ByteStream&) = default;
    ByteStream& operator=(const ByteStream&) = default;
};
