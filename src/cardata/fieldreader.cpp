#include "cardata/fieldreader.h"

#include <cmath>

#include "cardata/textrules.h"

namespace veltrace {
namespace {

constexpr int kEnd = -1;

bool isBlank(int c) { return c == ' ' || c == '\t'; }
bool isLineEnd(int c) { return c == '\r' || c == '\n'; }

}  // namespace

FieldReader::FieldReader(std::string_view text) : window_(text) {}

FieldReader::FieldReader(std::istream& in, std::size_t chunk) : in_(&in), buffer_(chunk > 0 ? chunk : 1) {}

bool FieldReader::refill() {
    if (!in_ || failed_) return false;
    in_->read(buffer_.data(), static_cast<std::streamsize>(buffer_.size()));
    const auto got = static_cast<std::size_t>(in_->gcount());
    if (in_->bad()) {
        failed_ = true;
        return false;
    }
    window_ = std::string_view(buffer_.data(), got);
    pos_ = 0;
    return got > 0;
}

int FieldReader::peek() {
    if (pos_ >= window_.size() && !refill()) return kEnd;
    return static_cast<unsigned char>(window_[pos_]);
}

std::nullopt_t FieldReader::fail() {
    failed_ = true;
    return std::nullopt;
}

std::optional<FieldReader::Field> FieldReader::next() {
    if (failed_ || peek() == kEnd) return std::nullopt;
    Field field;
    std::size_t length = 0;
    auto take = [&]() {
        ++length;
        advance();
        return length <= kMaxFieldLength;
    };

    int c = peek();
    while (isBlank(c)) {
        if (!take()) return fail();
        c = peek();
    }
    if (c == '"') {
        field.quoted = true;
        if (!take()) return fail();
        for (c = peek(); c != '"'; c = peek()) {
            if (c == kEnd) return fail();  // unterminated quote
            field.text.push_back(static_cast<char>(c));
            if (!take()) return fail();
        }
        if (!take()) return fail();  // the closing quote
        for (c = peek(); isBlank(c); c = peek())
            if (!take()) return fail();
        if (c != kEnd && c != ',' && !isLineEnd(c)) return fail();
    } else {
        std::size_t kept = 0;  // length without trailing blanks
        for (; c != kEnd && c != ',' && !isLineEnd(c); c = peek()) {
            field.text.push_back(static_cast<char>(c));
            if (!isBlank(c)) kept = field.text.size();
            if (!take()) return fail();
        }
        field.text.resize(kept);
    }
    if (failed_) return std::nullopt;  // a read error ended the text early
    // The separator: a comma, or one line end (CRLF counts once).
    if (c == ',' || c == '\n') {
        advance();
    } else if (c == '\r') {
        advance();
        if (peek() == '\n') advance();
    }
    if (failed_) return std::nullopt;
    return field;
}

std::optional<double> FieldReader::number() {
    auto field = next();
    if (!field) return fail();
    if (field->quoted) return fail();
    auto value = strictNumber(field->text);
    if (!value) return fail();
    return value;
}

std::optional<std::int32_t> FieldReader::whole() {
    auto value = number();
    if (!value) return std::nullopt;
    if (std::floor(*value) != *value) return fail();
    auto n = roundHalfEven32(*value);
    if (!n) return fail();
    return n;
}

std::optional<std::string> FieldReader::text() {
    auto field = next();
    if (!field) return fail();
    return std::move(field->text);
}

bool FieldReader::skip() {
    if (next()) return true;
    failed_ = true;
    return false;
}

}  // namespace veltrace
