/*
 * Runs reads and writes through one std::fstream while m_pos and m_length, not the stream's own
 * pointers, say where the next access goes. Each transfer clears the stream's error state, seeks
 * to m_pos, and moves m_pos by what was transferred. The constructor measures the length once;
 * after that Write keeps it up to date.
 */
#include "Utilites/Streams/FileByteStream.h"

#include "Utilites/Logging/DebugCustom.h"

#include <fmt/format.h>

#include <algorithm>
#include <limits>

FileByteStream::FileByteStream(const std::filesystem::path& path, Mode mode) : m_path(path) {
    // With in, or in and out, opening fails when the file is missing; only trunc, added for
    // Create, makes a new one.
    std::ios::openmode how = std::ios::binary | std::ios::in;
    switch (mode) {
        case Mode::Read:
            break;
        case Mode::Create:
            how |= std::ios::out | std::ios::trunc;
            m_writable = true;
            break;
        case Mode::ReadWrite:
            how |= std::ios::out;
            m_writable = true;
            break;
    }
    m_file.open(path, how);
    if (!m_file.is_open()) {
        DebugCustom::LogError(fmt::format("FileByteStream: cannot open \"{}\"", path.string()));
        m_writable = false;
        return;
    }
    m_file.seekg(0, std::ios::end);
    const std::streamoff end = m_file.tellg();
    m_file.seekg(0, std::ios::beg);
    // A file whose size is unknown is closed again, since Seek and Read take their bounds from
    // m_length.
    if (end < 0 || !m_file) {
        DebugCustom::LogError(fmt::format("FileByteStream: cannot size \"{}\"", path.string()));
        m_file.close();
        m_writable = false;
        return;
    }
    m_length = static_cast<std::int64_t>(end);
}

FileByteStream::~FileByteStream() {
    Close();
}

bool FileByteStream::Seek(std::int64_t position) {
    if (!IsOpen() || position < 0 || position > m_length) {
        return false;
    }
    m_pos = position;
    return true;
}

std::size_t FileByteStream::Read(std::span<std::uint8_t> out) {
    if (!IsOpen() || out.empty() || m_pos >= m_length) {
        return 0;
    }
    // Clamped to what is left: with length 10 and position 8, a request for 5 bytes reads 2.
    const std::int64_t want =
        std::min<std::int64_t>(static_cast<std::int64_t>(std::min<std::size_t>(
                                   out.size(), std::numeric_limits<std::int64_t>::max())),
                               m_length - m_pos);
    // An error flag left set would make the read fail, and a std::fstream needs a seek when it
    // turns from writing to reading.
    m_file.clear();
    m_file.seekg(m_pos, std::ios::beg);
    m_file.read(reinterpret_cast<char*>(out.data()), static_cast<std::streamsize>(want));
    const std::streamsize got = m_file.gcount();
    m_file.clear();
    if (got > 0) {
        m_pos += got;
    }
    return got > 0 ? static_cast<std::size_t>(got) : 0;
}

bool FileByteStream::Write(std::span<const std::uint8_t> bytes) {
    if (!IsOpen() || !m_writable) {
        DebugCustom::LogError(fmt::format("FileByteStream: write of {} bytes to \"{}\" refused: {}",
                                          bytes.size(), m_path.string(),
                                          IsOpen() ? "opened for reading" : "not open"));
        return false;
    }
    if (bytes.empty()) {
        return true;
    }
    m_file.clear();
    m_file.seekp(m_pos, std::ios::beg);
    m_file.write(reinterpret_cast<const char*>(bytes.data()),
                 static_cast<std::streamsize>(bytes.size()));
    if (!m_file) {
        m_file.clear();
        DebugCustom::LogError(fmt::format("FileByteStream: write of {} bytes to \"{}\" failed",
                                          bytes.size(), m_path.string()));
        // What reached the file is unknown; measure it again.
        m_file.seekp(0, std::ios::end);
        const std::streamoff end = m_file.tellp();
        if (end >= 0) {
            m_length = end;
        }
        // The file may have ended up shorter than the position, which must stay within
        // 0..m_length.
        m_pos = std::min(m_pos, m_length);
        m_file.clear();
        return false;
    }
    // Overwriting inside the file leaves the length alone: at length 10, 4 bytes written at 8 end
    // at 12 and raise it to 12, while 4 written at 2 do not.
    m_pos += static_cast<std::int64_t>(bytes.size());
    if (m_pos > m_length) {
        m_length = m_pos;
    }
    return true;
}

void FileByteStream::Flush() {
    if (IsOpen() && m_writable) {
        m_file.flush();
        m_file.clear();
    }
}

void FileByteStream::Close() {
    if (IsOpen()) {
        m_file.close();
    }
    // Zeroed even when the file never opened, so a closed stream reports length and position 0.
    m_pos = 0;
    m_length = 0;
}
