#pragma once
// Decimal texts of a binary value's exact digits, as Decimal(value).quantize
// with ROUND_HALF_UP gives them, for texts another system reads as money.

#include <string>

namespace stage {

// The exact binary value of a double with `decimals` (0 to 9) fraction
// digits, halves away from zero: 0.125 -> "0.13", 2.675f -> "2.67" (its value
// is 2.67499...). A value that rounds to zero loses its sign; one not finite
// is written as zero.
std::string ExactFixedText(double value, int decimals);

}  // namespace stage
