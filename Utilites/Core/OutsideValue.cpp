/*
 * Words the warnings for numbers that did not fit; the header's conversions have already settled
 * the result and pass it in as text, so nothing here alters a value.
 */
#include "Utilites/Core/OutsideValue.h"

#include "Stage/runtime/NumberText.h"
#include "Utilites/Logging/DebugCustom.h"

namespace outside {

void ReportFloat(std::string_view what, double value, std::string_view outcome) {
    DebugCustom::LogWarning(std::string(what) + ": " + stage::DoubleToString(value) + " is out of range, " +
                            std::string(outcome));
}

void ReportInt(std::string_view what, std::int64_t value, std::string_view outcome) {
    DebugCustom::LogWarning(std::string(what) + ": " + std::to_string(value) + " is out of range, " +
                            std::string(outcome));
}

void ReportSum(std::string_view what, std::int64_t a, char op, std::int64_t b, std::string_view outcome) {
    // Prints the operands because the exact result has no 64-bit form: the maximum plus one reads
    // "9223372036854775807 + 1 is out of range".
    DebugCustom::LogWarning(std::string(what) + ": " + std::to_string(a) + " " + op + " " + std::to_string(b) +
                            " is out of range, " + std::string(outcome));
}

}  // namespace outside
