#include "Utilites/Time/ConvertDataTimeHelper.h"

#include "Stage/runtime/Exceptions.h"

using stage::DateTime;
using stage::TimeSpan;

namespace {

std::int64_t UnitTicks(bool bMilliSecond) {
    return bMilliSecond ? TimeSpan::TicksPerMillisecond : TimeSpan::TicksPerSecond;
}

// 1970-01-01 08:00:00, the server time of stamp 0.
constexpr std::int64_t kServerEpochTicks = DateTime::UnixEpochTicks + DateTime::ServerUtcOffsetTicks;

}  // namespace

std::int64_t ConvertDataTimeHelper::ConvertDataTimeLong(DateTime dt, bool bMilliSecond) {
    // Both ticks lie in 0..MaxTicks, so the difference cannot overflow. C++
    // division truncates toward zero, which is what cutting the low digits of
    // the tick count's decimal text gives for every span of at least one unit.
    return (dt.Ticks() - kServerEpochTicks) / UnitTicks(bMilliSecond);
}

DateTime ConvertDataTimeHelper::ConvertLongDateTime(std::int64_t d, bool bMilliSecond) {
    std::int64_t ticks = 0;
    if (__builtin_mul_overflow(d, UnitTicks(bMilliSecond), &ticks))
        throw stage::OverflowError("time stamp too large for a date-time span");
    const DateTime t = timeStampStartTime.Add(TimeSpan(ticks)).ToUniversalTime().AddHours(8);
    return DateTime::SpecifyKind(t, stage::DateTimeKind::Utc);
}

std::int64_t ConvertDataTimeHelper::DateTimeToTimeStamp(DateTime dateTime) {
    return (dateTime.ToUniversalTime() - timeStampStartTime).Ticks() / TimeSpan::TicksPerSecond;
}

std::int64_t ConvertDataTimeHelper::DateTimeToLongTimeStamp(DateTime dateTime) {
    return (dateTime.ToUniversalTime() - timeStampStartTime).Ticks() / TimeSpan::TicksPerMillisecond;
}
