#pragma once
// How numbers become texts and texts become numbers, everywhere in the program.
// Locale-independent: "." is always the decimal separator.

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

namespace veltrace {

// The longest leading part of `text` that reads as a decimal number (optional
// sign, digits, at most one point, optional exponent). Leading blanks (space,
// tab) are skipped. A text that does not start with a number reads 0.
//   "12.5.3" 12.5   "12abc" 12   "+5" 5   " 5" 5   ".5" 0.5   "5." 5
//   "1e" 1 and "1e+" 1: an exponent without digits is not part of the number
//   "" "-" "." "e5" "abc" 0
//   "nan" "inf" "infinity" 0: they are words, not numbers
//   "1e400", 400 digits before the point: too large to hold, reads 0
//   "1e-400", a 400-digit fraction: too small to hold, reads 0
//   "-0" "-0.0" 0: never -0
double leadingNumber(std::string_view text);

// Whether leadingNumber reads the number the text starts with: false only
// when that number cannot be held ("1e400", 401 digits, a 400-digit
// fraction), which leadingNumber reads as 0. A text without a number fits.
bool leadingNumberFits(std::string_view text);

// The whole text (blanks around it allowed) must be one number. Empty when it
// is not ("", "1e", "12abc", "nan", "inf") or when it is too large to hold
// ("1e400"). A number too small to hold ("1e-400") reads 0. Never -0.
std::optional<double> strictNumber(std::string_view text);

// Up to 15 significant digits, no trailing zeros, "0" before the point:
// "0.5", "-3.01", "700", "646.666666666667". Magnitudes from 1E+15 up and
// below 1E-04 in exponent form, capital E, sign and at least two exponent
// digits: "1E+20", "1.5E-07". Never "-0": a value that is 0 or not finite
// (nan, inf) is written "0"; callers must have caught those earlier.
std::string plainText(double value);

// As plainText, but a blank before a number that is not negative and no "0"
// before the point: " 12.5", " .25", "-.25", " 0", " 1E+20".
std::string signedText(double value);

// floor(100 * x) / 100, floor(10 * x) / 10 and floor(x): cut toward minus
// infinity (-3.001 -> -3.01, 10.1275 -> 10.12, 52.9 -> 52). The cut is made
// on the value's 15-digit decimal form, so binary noise does not lose a
// hundredth: 0.29 gives 0.29, not 0.28 (100 * 0.29 is 28.999999999999996 in
// binary). The program takes every floor this way, for the values it shows
// and for those it stores. Never returns -0. A value that is not finite is
// returned unchanged.
double floorHundredths(double x);
double floorTenths(double x);
double floorWhole(double x);

// Nearest whole number, halves to the even neighbour (54.5 -> 54, 55.5 -> 56,
// -2.5 -> -2); empty when the value is not finite or the result does not fit
// a 32-bit integer. Independent of the floating-point rounding mode.
std::optional<std::int32_t> roundHalfEven32(double x);

// The first n characters of a text (the program cuts some labels this way).
std::string leftChars(std::string_view text, std::size_t n);

}  // namespace veltrace
