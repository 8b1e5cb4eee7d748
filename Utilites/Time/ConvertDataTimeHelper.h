#pragma once
// Conversions between Unix time stamps and date-time values.
//
// The server's time stamps are Unix seconds (sometimes milliseconds) read as
// server time, the civil time of a fixed zone eight hours ahead of universal
// time: a server time T and its stamp S satisfy T = 1970-01-01 08:00:00 + S
// whatever the device's zone. The two DateTimeTo… conversions instead give the
// Unix stamp of an instant (an unspecified value counts as device-local).
// Every span is cut to whole units toward zero.

#include <cstdint>

#include "Stage/runtime/DateTime.h"

class ConvertDataTimeHelper {
public:
    // The epoch, 1970-01-01 00:00:00 universal time.
    static constexpr stage::DateTime timeStampStartTime = stage::DateTime::UnixEpoch();

    ConvertDataTimeHelper() = default;

    // The stamp of dt read as server time, whatever its mark: whole seconds (or
    // milliseconds) from 1970-01-01 08:00:00 to dt, truncated toward zero, so
    // a span shorter than one unit gives 0.
    static std::int64_t ConvertDataTimeLong(stage::DateTime dt, bool bMilliSecond);

    // The server time of a stamp (seconds, or milliseconds): the epoch plus d
    // units plus 8 hours, marked universal. A count whose ticks do not fit in
    // 64 bits throws stage::OverflowError; a result outside the years 1-9999
    // throws stage::ArgumentError.
    static stage::DateTime ConvertLongDateTime(std::int64_t d, bool bMilliSecond);

    // The instant's Unix time in whole seconds / milliseconds, truncated toward
    // zero (an unspecified value counts as device-local).
    static std::int64_t DateTimeToTimeStamp(stage::DateTime dateTime);
    static std::int64_t DateTimeToLongTimeStamp(stage::DateTime dateTime);
};
