#pragma once
// How numbers become texts and texts become numbers, everywhere in the program.
// Locale-independent: "." is always the decimal separator.

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

namespace veltrace {

// The longest leading part of `text` that reads as a decimal number (optional
// sign, digits, at most one point, optional exponent). Leading blanks are
// skipped. A text that does not start with a number reads 0; so does a number
// too large to hold. Never returns a non-finite value or -0.
double leadingNumber(std::string_view text);

// The whole text (blanks around it allowed) must be one finite number.
std::optional<double> strictNumber(std::string_view text);

// Up to 15 significant digits, no trailing zeros, "0.5", "-3.01", "700".
std::string plainText(double value);

// As plainText, but a blank before a number that is not negative and no "0"
// before the point: " 12.5", " .25", "-.25", " 0".
std::string signedText(double value);

// floor(100 * x) / 100 and floor(10 * x) / 10: cut toward minus infinity.
double floorHundredths(double x);
double floorTenths(double x);

// Nearest whole number, halves to the even neighbour; empty when the value is
// not finite or does not fit a 32-bit integer.
std::optional<std::int32_t> roundHalfEven32(double x);

// The first n characters of a text (the program cuts some labels this way).
std::string leftChars(std::string_view text, std::size_t n);

}  // namespace veltrace
