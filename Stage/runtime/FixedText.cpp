#include "Stage/runtime/FixedText.h"

#include <array>
#include <cmath>
#include <cstdio>

namespace stage {

std::string ExactFixedText(double value, int decimals) {
    if (!std::isfinite(value)) value = 0;
    decimals = decimals < 0 ? 0 : (decimals > 9 ? 9 : decimals);
    // Every fraction digit of a double fits in 1,074 places, so this text is
    // the exact value and the rounding below is the only one.
    std::array<char, 1500> buf{};
    const int n = std::snprintf(buf.data(), buf.size(), "%.1100f", std::fabs(value));
    const std::string digits(buf.data(), n > 0 ? static_cast<std::size_t>(n) : 0);
    const std::size_t point = digits.find('.');
    const std::string frac = digits.substr(point + 1);
    const auto places = static_cast<std::size_t>(decimals);
    std::string kept = digits.substr(0, point) + frac.substr(0, places);
    if (frac[places] >= '5') {
        std::size_t i = kept.size();
        while (i > 0 && kept[i - 1] == '9') kept[--i] = '0';
        if (i == 0) {
            kept.insert(kept.begin(), '1');
        } else {
            ++kept[i - 1];
        }
    }
    const std::size_t wholeDigits = kept.size() - places;
    std::string out = kept.substr(0, wholeDigits);
    if (places > 0) out += "." + kept.substr(wholeDigits);
    if (value < 0 && kept.find_first_not_of('0') != std::string::npos) out.insert(out.begin(), '-');
    return out;
}

}  // namespace stage
