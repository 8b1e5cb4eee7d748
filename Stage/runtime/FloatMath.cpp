/*
 * Each function here calls one double routine of <cmath> and hands the result to Narrow, so the
 * final cast is where float precision comes back. No argument is checked: Asin(2) and Sqrt(-1)
 * give NaN.
 */
#include "Stage/runtime/FloatMath.h"

#include <cmath>

namespace stage::FloatMath {

namespace {
// With IEEE floats, Exp(100) is finite as a double, about 2.7e43, but becomes infinity here.
float Narrow(double d) { return static_cast<float>(d); }
}  // namespace

float Sin(float f) { return Narrow(std::sin(static_cast<double>(f))); }
float Cos(float f) { return Narrow(std::cos(static_cast<double>(f))); }
float Tan(float f) { return Narrow(std::tan(static_cast<double>(f))); }
float Asin(float f) { return Narrow(std::asin(static_cast<double>(f))); }
float Acos(float f) { return Narrow(std::acos(static_cast<double>(f))); }
float Atan(float f) { return Narrow(std::atan(static_cast<double>(f))); }
float Atan2(float y, float x) { return Narrow(std::atan2(static_cast<double>(y), static_cast<double>(x))); }
float Sqrt(float f) { return Narrow(std::sqrt(static_cast<double>(f))); }
float Exp(float f) { return Narrow(std::exp(static_cast<double>(f))); }
float Pow(float f, float p) { return Narrow(std::pow(static_cast<double>(f), static_cast<double>(p))); }
float Log(float f) { return Narrow(std::log(static_cast<double>(f))); }

}  // namespace stage::FloatMath
