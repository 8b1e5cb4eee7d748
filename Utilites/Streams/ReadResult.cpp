#include "Utilites/Streams/ReadResult.h"

#include <utility>

const char* ReadRefusalName(ReadRefusal reason) {
    switch (reason) {
        case ReadRefusal::None: return "None";
        case ReadRefusal::CutShort: return "CutShort";
        case ReadRefusal::WrongKind: return "WrongKind";
        case ReadRefusal::UnknownPart: return "UnknownPart";
        case ReadRefusal::BadValue: return "BadValue";
        case ReadRefusal::Unreadable: return "Unreadable";
    }
    return "?";
}

ReadResult ReadResult::Refused(ReadRefusal reason, std::int64_t offset, std::string field) {
    ReadResult result;
    result.reason_ = reason;
    result.offset_ = offset;
    result.field_ = std::move(field);
    return result;
}

std::string ReadResult::Describe() const {
    if (Ok()) return "accepted";
    return std::string(ReadRefusalName(reason_)) + " at byte " + std::to_string(offset_) + " (" + field_ + ")";
}
