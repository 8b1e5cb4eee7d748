#pragma once
// Single-precision maths: each function widens its
// arguments to double, calls the double routine and narrows the result to
// float. Scene, map-generation and entity code calls these instead of the
// float overloads of <cmath>, whose results may differ in the last bit.

namespace stage::FloatMath {

float Sin(float f);
float Cos(float f);
float Tan(float f);
float Asin(float f);
float Acos(float f);
float Atan(float f);
float Atan2(float y, float x);
float Sqrt(float f);
float Exp(float f);
float Pow(float f, float p);
float Log(float f);

}  // namespace stage::FloatMath
