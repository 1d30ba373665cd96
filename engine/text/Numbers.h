#pragma once
// Invariant-culture number parsing and the rounding and interpolation helpers of the game.
#include <string>
#include <string_view>

namespace engine {

// Integer text: optional white space around, one optional leading sign, ASCII digits
// ("012" is 12). Fails on anything else and on values outside int.
bool TryParseInt(std::string_view s, int& result);
// As TryParseInt; throws FormatException on failure.
int ParseInt(std::string_view s);

// Float text: white space around, leading sign, digits with "," group separators before the
// point ("1,234.5"), a "." point, an exponent ("1e5"), or "Infinity", "-Infinity", "NaN"
// (any case). Correctly rounded; a value too large for the type gives an infinity.
bool TryParseFloat(std::string_view s, float& result);
bool TryParseDouble(std::string_view s, double& result);
// As TryParseFloat; throws FormatException on failure.
float ParseFloat(std::string_view s);

// Rounds halves to the even neighbour (2.5 -> 2, 3.5 -> 4).
double RoundToEven(double value);
// RoundToEven, converted as FloatToInt does.
int RoundToInt(double value);

// Truncating conversion. NaN, infinities and values outside int give INT_MIN.
int FloatToInt(float value);
int FloatToInt(double value);

float Clamp01(float value);
// a + (b - a) * t with t clamped to [0, 1].
float Lerp(float a, float b, float t);
// Critically damped move of current towards target; velocity is carried between calls.
// Same argument order as the engine the game was written for: maxSpeed before deltaTime.
float SmoothDamp(float current, float target, float& velocity, float smoothTime, float maxSpeed,
                 float deltaTime);
// True when a and b differ by less than a millionth of the larger magnitude.
bool Approximately(float a, float b);

}  // namespace engine
