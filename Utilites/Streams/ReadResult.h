#pragma once
// What a reader of outside input (a file, a download, a settings text) gives
// back: accepted, or refused with the reason, the byte offset of the field it
// was reading and that field's name. Readers of outside input return it, and
// [[nodiscard]] keeps a caller from dropping it; tests assert the reason and
// the place, never the wording of the log line the reader also writes.

#include <cstdint>
#include <string>

enum class ReadRefusal : std::uint8_t {
    None,
    CutShort,     // the input ends inside a field
    WrongKind,    // a file type, mark or format version the reader does not take
    UnknownPart,  // a block, record or key the reader can neither read nor skip
    BadValue,     // a field holds a value the reader cannot use
    Unreadable,   // the source could not be opened or read at all
};

// The reason's name ("CutShort" and so on).
const char* ReadRefusalName(ReadRefusal reason);

class [[nodiscard]] ReadResult {
public:
    // Accepted.
    ReadResult() = default;
    static ReadResult Refused(ReadRefusal reason, std::int64_t offset, std::string field);

    bool Ok() const { return reason_ == ReadRefusal::None; }
    explicit operator bool() const { return Ok(); }
    ReadRefusal Reason() const { return reason_; }
    // The byte offset where the refused field starts.
    std::int64_t Offset() const { return offset_; }
    const std::string& Field() const { return field_; }
    // "accepted", or "CutShort at byte 4 (file name)".
    std::string Describe() const;

private:
    ReadRefusal reason_ = ReadRefusal::None;
    std::int64_t offset_ = 0;
    std::string field_;
};
