#include "cardata/textrules.h"

#include <charconv>
#include <cmath>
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

// Converts a text that numberLength accepted whole. Empty when out of range.
std::optional<double> convert(std::string_view s) {
    if (!s.empty() && s[0] == '+') s.remove_prefix(1);
    double v = 0;
    auto [end, ec] = std::from_chars(s.data(), s.data() + s.size(), v);
    if (ec == std::errc::result_out_of_range) {
        // Underflow is a plain zero; overflow has no value.
        std::size_t e = s.find_first_of("eE");
        bool tiny = e != std::string_view::npos && e + 1 < s.size() && s[e + 1] == '-';
        if (tiny) return 0.0;
        return std::nullopt;
    }
    if (ec != std::errc() || end != s.data() + s.size() || !std::isfinite(v)) return std::nullopt;
    return v == 0 ? 0.0 : v;  // never -0
}

std::string_view trimmed(std::string_view s) {
    while (!s.empty() && isBlank(s.front())) s.remove_prefix(1);
    while (!s.empty() && isBlank(s.back())) s.remove_suffix(1);
    return s;
}

double noNegativeZero(double v) { return v == 0 ? 0.0 : v; }

}  // namespace

double leadingNumber(std::string_view text) {
    while (!text.empty() && isBlank(text.front())) text.remove_prefix(1);
    const std::size_t n = numberLength(text);
    if (n == 0) return 0;
    return convert(text.substr(0, n)).value_or(0.0);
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

double floorHundredths(double x) { return noNegativeZero(std::floor(100 * x) / 100); }
double floorTenths(double x) { return noNegativeZero(std::floor(10 * x) / 10); }

std::optional<std::int32_t> roundHalfEven32(double x) {
    if (!std::isfinite(x)) return std::nullopt;
    const double r = std::nearbyint(x);  // the default rounding mode sends halves to even
    if (r < static_cast<double>(std::numeric_limits<std::int32_t>::min()) ||
        r > static_cast<double>(std::numeric_limits<std::int32_t>::max()))
        return std::nullopt;
    return static_cast<std::int32_t>(r);
}

std::string leftChars(std::string_view text, std::size_t n) {
    return std::string(text.substr(0, std::min(n, text.size())));
}

}  // namespace veltrace
