#include "cardata/textrules.h"

#include <algorithm>
#include <charconv>
#include <cmath>
#include <cstdlib>
#include <limits>

namespace veltrace {
namespace {

bool isDigit(char c) { return c >= '0' && c <= '9'; }
bool isBlank(char c) { return c == ' ' || c == '\t'; }

// Length of the longest number at the start of `s` (no blanks skipped), or 0.
std::size_t numberLength(std::string_view s) {
    std::size_t i = 0;
    if (i < s.size() && (s[i] == '+' || s[i] == '-')) ++i;
    std::size_t digits = 0;
    while (i < s.size() && isDigit(s[i])) ++i, ++digits;
    if (i < s.size() && s[i] == '.') {
        ++i;
        while (i < s.size() && isDigit(s[i])) ++i, ++digits;
    }
    if (digits == 0) return 0;
    // An exponent counts only when it has digits: "1e" and "1e+" read as 1.
    if (i < s.size() && (s[i] == 'e' || s[i] == 'E')) {
        std::size_t j = i + 1;
        if (j < s.size() && (s[j] == '+' || s[j] == '-')) ++j;
        if (j < s.size() && isDigit(s[j])) {
            while (j < s.size() && isDigit(s[j])) ++j;
            i = j;
        }
    }
    return i;
}

// For a well-formed number text without sign that does not fit a double:
// whether it is too small (rather than too large). Compares the decimal
// position of its first significant digit with the exponent.
bool tooSmall(std::string_view s) {
    constexpr long long kCap = 1000000000;  // far beyond any double, no overflow
    long long magnitude = 0;                // first significant digit is 10^(magnitude - 1)
    bool significant = false;
    bool afterPoint = false;
    std::size_t i = 0;
    for (; i < s.size() && (isDigit(s[i]) || s[i] == '.'); ++i) {
        if (s[i] == '.') { afterPoint = true; continue; }
        if (!significant && s[i] == '0') {
            if (afterPoint) magnitude = std::max(-kCap, magnitude - 1);
            continue;
        }
        significant = true;
        if (!afterPoint) magnitude = std::min(kCap, magnitude + 1);
    }
    long long exponent = 0;
    if (i < s.size()) {  // 'e' or 'E'
        ++i;
        const bool negative = i < s.size() && s[i] == '-';
        if (i < s.size() && (s[i] == '-' || s[i] == '+')) ++i;
        for (; i < s.size(); ++i) exponent = std::min(kCap, exponent * 10 + (s[i] - '0'));
        if (negative) exponent = -exponent;
    }
    return magnitude + exponent <= 0;
}

// Converts a text that numberLength accepted whole. Empty when too large.
std::optional<double> convert(std::string_view s) {
    bool negative = false;
    if (!s.empty() && (s[0] == '+' || s[0] == '-')) {
        negative = s[0] == '-';
        s.remove_prefix(1);
    }
    double v = 0;
    auto [end, ec] = std::from_chars(s.data(), s.data() + s.size(), v);
    if (ec == std::errc::result_out_of_range) {
        if (tooSmall(s)) return 0.0;
        return std::nullopt;
    }
    if (ec != std::errc() || end != s.data() + s.size() || !std::isfinite(v)) return std::nullopt;
    if (v == 0) return 0.0;  // never -0
    return negative ? -v : v;
}

std::string_view trimmed(std::string_view s) {
    while (!s.empty() && isBlank(s.front())) s.remove_prefix(1);
    while (!s.empty() && isBlank(s.back())) s.remove_suffix(1);
    return s;
}

// floor(x * 10^places) / 10^places, cut on the 15-significant-digit form of x.
double floorToPlaces(double x, int places) {
    if (!std::isfinite(x)) return x;
    if (x == 0) return 0.0;
    static constexpr std::int64_t kPow10[] = {1, 10, 100, 1000, 10000, 100000, 1000000, 10000000,
        100000000, 1000000000, 10000000000, 100000000000, 1000000000000, 10000000000000,
        100000000000000, 1000000000000000};
    // "d.dddddddddddddde+XX": 15 significant digits and the decimal exponent.
    char buf[40];
    auto [end, ec] = std::to_chars(buf, buf + sizeof buf, std::fabs(x), std::chars_format::scientific, 14);
    if (ec != std::errc()) return x;
    *end = '\0';  // to_chars does not terminate; atoi below reads to the end
    std::int64_t digits = buf[0] - '0';
    for (int k = 2; k < 16; ++k) digits = digits * 10 + (buf[k] - '0');
    const int exponent = std::atoi(buf + 17);
    // |x| * 10^places = digits * 10^shift
    const int shift = exponent - 14 + places;
    if (shift >= 0) {
        // Already a whole number of hundredths (tenths): the 15-digit value.
        double v = 0;
        std::from_chars(buf, end, v);
        return x < 0 ? -v : v;
    }
    std::int64_t whole = 0, rest = digits;
    if (-shift <= 15) {
        whole = digits / kPow10[-shift];
        rest = digits % kPow10[-shift];
    }
    if (x < 0 && rest != 0) ++whole;  // toward minus infinity
    if (whole == 0) return 0.0;
    const double v = static_cast<double>(whole) / static_cast<double>(kPow10[places]);
    return x < 0 ? -v : v;
}

}  // namespace

double leadingNumber(std::string_view text) {
    while (!text.empty() && isBlank(text.front())) text.remove_prefix(1);
    const std::size_t n = numberLength(text);
    if (n == 0) return 0;
    return convert(text.substr(0, n)).value_or(0.0);
}

bool leadingNumberFits(std::string_view text) {
    while (!text.empty() && isBlank(text.front())) text.remove_prefix(1);
    std::string_view s = text.substr(0, numberLength(text));
    if (s.empty()) return true;
    if (s[0] == '+' || s[0] == '-') s.remove_prefix(1);
    double v = 0;
    return std::from_chars(s.data(), s.data() + s.size(), v).ec != std::errc::result_out_of_range;
}

std::optional<double> strictNumber(std::string_view text) {
    text = trimmed(text);
    if (text.empty() || numberLength(text) != text.size()) return std::nullopt;
    return convert(text);
}

std::string plainText(double value) {
    if (!std::isfinite(value) || value == 0) return "0";
    char buf[64];
    auto [end, ec] = std::to_chars(buf, buf + sizeof buf, value, std::chars_format::general, 15);
    if (ec != std::errc()) return "0";
    std::string s(buf, end);
    // Exponent form as "1.5E-07": capital E, signed, at least two digits.
    const std::size_t e = s.find('e');
    if (e != std::string::npos) {
        std::string mantissa = s.substr(0, e);
        char sign = s[e + 1];
        std::string digits = s.substr(e + 2);
        if (digits.size() < 2) digits.insert(0, 2 - digits.size(), '0');
        s = mantissa + 'E' + sign + digits;
    }
    return s;
}

std::string signedText(double value) {
    std::string s = plainText(value);
    if (s[0] == '-') {
        if (s.compare(0, 3, "-0.") == 0) s.erase(1, 1);
        return s;
    }
    if (s.compare(0, 2, "0.") == 0) s.erase(0, 1);
    return " " + s;
}

double floorHundredths(double x) { return floorToPlaces(x, 2); }
double floorTenths(double x) { return floorToPlaces(x, 1); }
double floorWhole(double x) { return floorToPlaces(x, 0); }

std::optional<std::int32_t> roundHalfEven32(double x) {
    if (!std::isfinite(x)) return std::nullopt;
    const double below = std::floor(x);
    const double fraction = x - below;  // exact
    double r = below;
    if (fraction > 0.5 || (fraction == 0.5 && std::fmod(below, 2.0) != 0)) r = below + 1;
    if (r < static_cast<double>(std::numeric_limits<std::int32_t>::min()) ||
        r > static_cast<double>(std::numeric_limits<std::int32_t>::max()))
        return std::nullopt;
    return static_cast<std::int32_t>(r);
}

std::string leftChars(std::string_view text, std::size_t n) {
    return std::string(text.substr(0, std::min(n, text.size())));
}

}  // namespace veltrace
