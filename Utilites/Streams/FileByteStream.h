#pragma once
// A byte stream over a file (the save file, the data-block files). The
// position and length are kept here so reads and writes can alternate freely
// on one std::fstream.

#include "Utilites/Streams/ByteStream.h"

#include <cstdint>
#include <filesystem>
#include <fstream>

class FileByteStream final : public ByteStream {
public:
    enum class Mode {
        Read,       // an existing file, read only
        Create,     // a new or truncated file, read and write
        ReadWrite,  // an existing file, read and write
    };

    // Check IsOpen(): a file that cannot be opened gives a closed stream
    // (every read delivers nothing, every write is refused) and a logged error.
    FileByteStream(const std::filesystem::path& path, Mode mode);
    ~FileByteStream() override;

    FileByteStream(const FileByteStream&) = delete;
    FileByteStream& operator=(const FileByteStream&) = delete;

    std::int64_t Length() const override { return m_length; }
    std::int64_t Position() const override { return m_pos; }
    bool Seek(std::int64_t position) override;
    std::size_t Read(std::span<std::uint8_t> out) override;
    bool Write(std::span<const std::uint8_t> bytes) override;
    void Flush() override;
    void Close() override;
    bool IsOpen() const override { return m_file.is_open(); }

    const std::filesystem::path& Path() const { return m_path; }

private:
    std::filesystem::path m_path;
    std::fstream m_file;
    std::int64_t m_pos = 0;
    std::int64_t m_length = 0;
    bool m_writable = false;
};
