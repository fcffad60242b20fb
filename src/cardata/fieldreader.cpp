/*
 * Splits a byte stream into the fields of the car and A-arm files. Characters come either from a
 * fixed text view or from a Source that fills one reusable buffer, and peek() refills it whenever
 * the window runs out, so only one chunk and one field are held at a time. next() cuts one field
 * and consumes the separator after it. The typed reads each take exactly one field through next()
 * and convert it. failed_ is sticky: once a read error, an overlong field or a failed conversion
 * sets it, every later call returns empty.
 */
#include "cardata/fieldreader.h"

#include <cmath>
#include <iterator>
#include <utility>

#include "cardata/textrules.h"

namespace veltrace {
namespace {

// peek() returns bytes as unsigned char (0 to 255), so -1 cannot be mistaken for a byte.
constexpr int kEnd = -1;

bool isBlank(int c) { return c == ' ' || c == '\t'; }
bool isLineEnd(int c) { return c == '\r' || c == '\n'; }

}  // namespace

FieldReader::FieldReader(std::string_view text) : window_(text) {}

FieldReader::FieldReader(std::istream& in, std::size_t chunk)
    : FieldReader(
          [&in](char* into, std::size_t size) -> std::ptrdiff_t {
              in.read(into, static_cast<std::streamsize>(size));
              if (in.bad()) return -1;
              return static_cast<std::ptrdiff_t>(in.gcount());
          },
          chunk) {}

// A zero chunk would make every read return 0, which looks like the end, so the buffer holds at
// least one byte.
FieldReader::FieldReader(Source source, std::size_t chunk)
    : source_(std::move(source)), buffer_(chunk > 0 ? chunk : 1) {}

bool FieldReader::refill() {
    // A reader built on a string_view has no source, so running past its window is simply the end.
    if (!source_ || failed_) return false;
    const std::ptrdiff_t got = source_(buffer_.data(), buffer_.size());
    if (got < 0) {
        failed_ = true;
        return false;
    }
    window_ = std::string_view(buffer_.data(), static_cast<std::size_t>(got));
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

// A whole mark is dropped; the bytes of a partial one are handed back, as they
// begin the first field.
std::string FieldReader::takeByteOrderMark() {
    static constexpr unsigned char kMark[] = {0xEF, 0xBB, 0xBF};
    std::string taken;
    for (unsigned char b : kMark) {
        if (peek() != b) break;
        taken.push_back(static_cast<char>(b));
        advance();
    }
    // For a partial mark such as EF BB followed by 'x', the two bytes are returned and become the
    // start of the field text.
    if (taken.size() == std::size(kMark)) taken.clear();
    return taken;
}

// After a CR: an LF, or a CR and an LF, complete the line end. A second CR
// without an LF after it ends an empty line of its own.
void FieldReader::endLineAfterCr() {
    int c = peek();
    if (c == '\n') {
        advance();
    } else if (c == '\r') {
        advance();
        if (peek() == '\n') advance();
        else emptyLineTaken_ = true;
    }
}

std::optional<FieldReader::Field> FieldReader::next() {
    if (failed_) return std::nullopt;
    if (emptyLineTaken_) {
        emptyLineTaken_ = false;
        endLineAfterCr();
        if (failed_) return std::nullopt;
        return Field{};
    }
    std::string lead;
    if (atStart_) {
        atStart_ = false;
        lead = takeByteOrderMark();
    }
    // Mark bytes already taken make a field even when the input ends right after them.
    if (failed_ || (lead.empty() && peek() == kEnd)) return std::nullopt;
    Field field;
    std::size_t length = lead.size();
    // Every consumed character counts, blanks and quotes included; with 4096 allowed, the 4097th
    // fails the field.
    auto take = [&]() {
        ++length;
        advance();
        return length <= kMaxFieldLength;
    };

    int c = peek();
    // Mark bytes already began an unquoted field, so blanks after them are kept.
    if (lead.empty()) {
        while (isBlank(c)) {
            if (!take()) return fail();
            c = peek();
        }
    }
    if (lead.empty() && c == '"') {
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
        field.text = lead;
        // Leading blanks were skipped above; this drops trailing ones, so "  12  ," gives "12".
        std::size_t kept = lead.size();  // length without trailing blanks
        for (; c != kEnd && c != ',' && !isLineEnd(c); c = peek()) {
            field.text.push_back(static_cast<char>(c));
            if (!isBlank(c)) kept = field.text.size();
            if (!take()) return fail();
        }
        field.text.resize(kept);
    }
    // A failed refill makes peek() return kEnd, so a read error mid-field looks like the end until
    // failed_ is checked.
    if (failed_) return std::nullopt;  // a read error ended the text early
    // The separator: a comma or one line end.
    if (c == ',' || c == '\n') {
        advance();
    } else if (c == '\r') {
        advance();
        endLineAfterCr();
    }
    if (failed_) return std::nullopt;
    return field;
}

std::optional<double> FieldReader::number() {
    auto field = next();
    // next() returns empty at the end without setting failed_, so running out of fields is marked
    // a failure here.
    if (!field) return fail();
    if (field->quoted) return fail();
    auto value = strictNumber(field->text);
    if (!value) return fail();
    return value;
}

std::optional<std::int32_t> FieldReader::whole() {
    auto value = number();
    if (!value) return std::nullopt;
    // A fractional value is refused before the 32-bit conversion; "55.0" passes, "55.5" fails.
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
    // Likewise, the end of the input is turned into a failure here.
    if (next()) return true;
    failed_ = true;
    return false;
}

}  // namespace veltrace
