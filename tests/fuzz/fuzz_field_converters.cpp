// A slot text through every field converter. Integers must read back what
// their own text says: a value read from the text, written and read again,
// is the same value. Floats are written with seven significant digits, so
// only their writing and reading again are exercised.

#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <string>

#include "FuzzSupport.h"
#include "Utilites/Net/JasonMsgProcess.h"

namespace {

template <class T>
void RoundTrip(const stage::NullableString& text) {
    T value{};
    JasonMsgProcess::ReadJasonParse(text, value);
    T again{};
    JasonMsgProcess::ReadJasonParse(JasonMsgProcess::WriteJasonParse(value), again);
    if (again != value) std::abort();
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    fuzz::QuietLogs();
    const stage::NullableString text{std::string(reinterpret_cast<const char*>(data), size)};

    RoundTrip<bool>(text);
    RoundTrip<std::uint8_t>(text);
    RoundTrip<std::int16_t>(text);
    RoundTrip<std::uint16_t>(text);
    RoundTrip<std::int32_t>(text);
    RoundTrip<std::uint32_t>(text);
    RoundTrip<std::int64_t>(text);
    RoundTrip<std::uint64_t>(text);

    float f = 0.0f;
    JasonMsgProcess::ReadJasonParse(text, f);
    float g = 0.0f;
    JasonMsgProcess::ReadJasonParse(JasonMsgProcess::WriteJasonParse(f), g);

    stage::NullableString copy;
    JasonMsgProcess::ReadJasonParse(text, copy);
    JasonMsgProcess::WriteJasonParse(copy);
    return 0;
}
