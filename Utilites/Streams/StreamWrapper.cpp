#include "Utilites/Streams/StreamWrapper.h"

#include "Stage/runtime/Utf8.h"
#include "Utilites/Streams/LittleEndian.h"
#include "Utilites/Streams/MemoryByteStream.h"

#include "Utilites/Logging/DebugCustom.h"

#include <fmt/format.h>

#include <cstring>
#include <limits>
#include <string>

StreamWrapper::StreamWrapper(std::shared_ptr<ByteStream> stream) : m_stream(std::move(stream)) {}

StreamWrapper::StreamWrapper(std::vector<std::uint8_t>& udata)
    : StreamWrapper(std::span<std::uint8_t>(udata)) {}

StreamWrapper::StreamWrapper(std::span<std::uint8_t> udata)
    : m_stream(std::make_shared<MemoryByteStream>(udata)), m_byte(udata) {}

StreamWrapper::StreamWrapper(const std::vector<std::uint8_t>& udata)
    : StreamWrapper(std::span<const std::uint8_t>(udata)) {}

StreamWrapper::StreamWrapper(std::span<const std::uint8_t> udata)
    : m_stream(std::make_shared<MemoryByteStream>(udata)), m_byte(udata) {}

StreamWrapper::StreamWrapper(std::vector<std::uint8_t>&& udata) {
    auto stream = std::make_shared<MemoryByteStream>(std::move(udata));
    m_byte = stream->Data();
    m_stream = std::move(stream);
}

void StreamWrapper::Close() {
    if (m_stream) {
        m_stream->Close();
    }
}

void StreamWrapper::Offset(int iOff) {
    if (!m_stream) {
        return;
    }
    const std::int64_t target = m_stream->Position() + iOff;
    if (target >= 0 && target < m_stream->Length()) {
        m_stream->Seek(target);
    }
}

std::int64_t StreamWrapper::Length() const {
    if (m_stream) {
        return m_stream->Length();
    }
    return static_cast<std::int64_t>(m_byte.size());
}

std::int32_t StreamWrapper::GetOffset() const {
    // The system keeps positions in 32 bits; files beyond 2 GiB wrap as they did.
    return m_stream ? static_cast<std::int32_t>(m_stream->Position()) : 0;
}

int StreamWrapper::ReadRaw(void* out, std::size_t width) {
    std::memset(out, 0, width);
    const std::size_t got = m_stream->Read({static_cast<std::uint8_t*>(out), width});
    if (got < width) {
        m_failed = true;
    }
    return static_cast<int>(got);
}

bool StreamWrapper::WriteRaw(const void* bytes, std::size_t width) {
    if (!m_stream->Write({static_cast<const std::uint8_t*>(bytes), width})) {
        m_failed = true;
        return false;
    }
    return true;
}

template <class T>
int StreamWrapper::ReadValue(T& out) {
    if (!m_stream) {
        return -1;
    }
    std::uint8_t bytes[sizeof(T)];
    const int got = ReadRaw(bytes, sizeof(T));
    out = LittleEndian::Load<T>(bytes);
    return got;
}

template <class T>
void StreamWrapper::WriteValue(T value) {
    if (!m_stream) {
        return;
    }
    std::uint8_t bytes[sizeof(T)];
    LittleEndian::Store(bytes, value);
    WriteRaw(bytes, sizeof(T));
}

int StreamWrapper::Read(std::span<std::uint8_t> uDate, int iLength) {
    if (!m_stream) {
        return -1;
    }
    const std::size_t want = iLength == 0 ? uDate.size() : static_cast<std::size_t>(iLength);
    if (iLength < 0 || want > uDate.size()) {
        DebugCustom::LogError(fmt::format("StreamWrapper.Read: {} bytes do not fit an array of {}",
                                          iLength, uDate.size()));
        m_failed = true;
        return -1;
    }
    const std::size_t got = m_stream->Read(uDate.first(want));
    if (got < want) {
        m_failed = true;
    }
    return static_cast<int>(got);
}

void StreamWrapper::Write(std::span<const std::uint8_t> uDate) {
    if (m_stream && !uDate.empty()) {
        WriteRaw(uDate.data(), uDate.size());
    }
}

void StreamWrapper::Write(std::span<const std::uint8_t> uDate, int len) {
    if (!m_stream || len <= 0) {
        return;
    }
    if (static_cast<std::size_t>(len) > uDate.size()) {
        DebugCustom::LogError(fmt::format("StreamWrapper.Write: {} bytes asked of an array of {}",
                                          len, uDate.size()));
        m_failed = true;
        return;
    }
    WriteRaw(uDate.data(), static_cast<std::size_t>(len));
}

std::uint8_t StreamWrapper::ReadByte(std::uint8_t& byDate) {
    if (!m_stream) {
        return 255;
    }
    return static_cast<std::uint8_t>(ReadValue(byDate));
}

void StreamWrapper::WriteByte(std::uint8_t byDate) {
    WriteValue(byDate);
}

int StreamWrapper::ReadBool(bool& uDate) {
    std::uint8_t b = 0;
    const int got = ReadValue(b);
    if (got >= 0) {
        uDate = b != 0;
    }
    return got;
}

bool StreamWrapper::ReadBool() {
    bool value = false;
    ReadBool(value);
    return value;
}

void StreamWrapper::WriteBool(bool uDate) {
    WriteValue<std::uint8_t>(uDate ? 1 : 0);
}

int StreamWrapper::ReadUShort(std::uint16_t& uDate) {
    return ReadValue(uDate);
}

void StreamWrapper::WriteUShort(std::uint16_t uDate) {
    WriteValue(uDate);
}

int StreamWrapper::ReadInt(std::int32_t& uDate) {
    return ReadValue(uDate);
}

std::int32_t StreamWrapper::ReadInt() {
    std::int32_t value = -1;
    ReadValue(value);
    return value;
}

void StreamWrapper::WriteInt(std::int32_t uDate) {
    WriteValue(uDate);
}

int StreamWrapper::ReadUInt(std::uint32_t& uDate) {
    return ReadValue(uDate);
}

void StreamWrapper::WriteUInt(std::uint32_t uDate) {
    WriteValue(uDate);
}

int StreamWrapper::ReadLong(std::int64_t& uDate) {
    return ReadValue(uDate);
}

std::int64_t StreamWrapper::ReadLong() {
    std::int64_t value = -1;
    ReadValue(value);
    return value;
}

void StreamWrapper::WriteLong(std::int64_t uDate) {
    WriteValue(uDate);
}

int StreamWrapper::ReadFloat(float& uDate) {
    return ReadValue(uDate);
}

float StreamWrapper::ReadFloat() {
    float value = -1.0f;
    ReadValue(value);
    return value;
}

void StreamWrapper::WriteFloat(float uDate) {
    WriteValue(uDate);
}

void StreamWrapper::WriteDouble(double uDate) {
    WriteValue(uDate);
}

int StreamWrapper::ReadFloat4(float& x, float& y, float& z, float& w) {
    if (!m_stream) {
        return -1;
    }
    ReadValue(x);
    ReadValue(y);
    ReadValue(z);
    return ReadValue(w);
}

void StreamWrapper::WriteFloat4(float x, float y, float z, float w) {
    if (!m_stream) {
        return;
    }
    std::uint8_t bytes[16];
    LittleEndian::Store(bytes, x);
    LittleEndian::Store(bytes + 4, y);
    LittleEndian::Store(bytes + 8, z);
    LittleEndian::Store(bytes + 12, w);
    WriteRaw(bytes, sizeof bytes);
}

bool StreamWrapper::WriteString(const stage::NullableString& strOut) {
    if (!m_stream) {
        return false;
    }
    const std::string& text = strOut.Value();
    // Texts go out as well-formed UTF-8: ill-formed bytes become U+FFFD, as
    // the runtime's own encoder writes them.
    const std::string repaired =
        stage::IsValidUtf8(text) ? std::string() : stage::ToValidUtf8(text);
    const std::string& bytes = repaired.empty() ? text : repaired;
    if (bytes.size() > static_cast<std::size_t>(std::numeric_limits<std::int32_t>::max() - 4)) {
        DebugCustom::LogError(fmt::format(
            "StreamWrapper.WriteString: a text of {} bytes does not fit its count", bytes.size()));
        m_failed = true;
        return false;
    }
    // Count and bytes go out in one write so a refused write leaves no
    // dangling count behind.
    std::vector<std::uint8_t> record(4 + bytes.size());
    LittleEndian::Store(record.data(), static_cast<std::int32_t>(bytes.size()));
    if (!bytes.empty()) {
        std::memcpy(record.data() + 4, bytes.data(), bytes.size());
    }
    return WriteRaw(record.data(), record.size());
}

bool StreamWrapper::ReadString(stage::NullableString& strOut) {
    strOut.SetNull();
    if (!m_stream) {
        return false;
    }
    std::int32_t count = 0;
    ReadValue(count);
    if (count < 1) {
        return true;
    }
    const std::int64_t remaining = m_stream->Remaining();
    if (count > remaining) {
        DebugCustom::LogError(fmt::format(
            "StreamWrapper.ReadString: a count of {} passes the {} bytes that remain at {}", count,
            remaining, m_stream->Position()));
        m_failed = true;
        return false;
    }
    std::string bytes(static_cast<std::size_t>(count), '\0');
    const std::size_t got =
        m_stream->Read({reinterpret_cast<std::uint8_t*>(bytes.data()), bytes.size()});
    if (got < bytes.size()) {
        // A file that shrank under us: the rest stays zero, as a short read does.
        m_failed = true;
    }
    strOut = stage::ToValidUtf8(bytes);
    return true;
}

std::vector<std::uint8_t> StreamWrapper::GetBytes(std::int64_t lOffset, std::int64_t lLength) {
    if (!m_stream || lLength < 1 || lOffset < 0) {
        return {};
    }
    const std::int64_t length = m_stream->Length();
    if (lOffset > length || lLength > length - lOffset) {
        return {};
    }
    if (!m_stream->Seek(lOffset)) {
        return {};
    }
    std::vector<std::uint8_t> bytes(static_cast<std::size_t>(lLength));
    const std::size_t got = m_stream->Read(bytes);
    if (got < bytes.size()) {
        m_failed = true;
    }
    return bytes;
}
