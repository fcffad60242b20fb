#pragma once
// Reads a data file as a sequence of fields, the way the car file and the
// A-arm file are laid out:
//   - a UTF-8 byte-order mark at the very start is skipped;
//   - fields are separated by commas or line ends (CRLF, LF, CR, and CR CR LF,
//     which text written twice through a CRLF layer ends its lines with);
//   - blanks (space, tab) around a field are ignored;
//   - a field that begins with a double quote runs to the next double quote and
//     may hold commas and line ends; only blanks may follow the closing quote;
//   - an empty line or two commas in a row give an empty field; the end of the
//     text after a separator gives no field.
// The files come from outside, so the reader is defensive: a field longer than
// kMaxFieldLength characters (blanks and quotes included), an unterminated
// quote or a read error ends the reading with failed() set. It streams: memory
// stays at one buffer and one field however large the file is, and it reads
// only as far as the fields asked for.

#include <cstddef>
#include <cstdint>
#include <functional>
#include <istream>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace veltrace {

class FieldReader {
public:
    static constexpr std::size_t kMaxFieldLength = 4096;

    struct Field {
        std::string text;  // without the quotes, or trimmed of blanks
        bool quoted = false;
    };

    // Puts up to `size` bytes into `into`: how many, 0 at the end, -1 on a
    // read error.
    using Source = std::function<std::ptrdiff_t(char* into, std::size_t size)>;

    explicit FieldReader(std::string_view text);
    // `in` must outlive the reader; it is read `chunk` bytes at a time.
    explicit FieldReader(std::istream& in, std::size_t chunk = 64 * 1024);
    explicit FieldReader(Source source, std::size_t chunk = 64 * 1024);

    // The next field; empty at the end of the text or on failure.
    std::optional<Field> next();
    bool failed() const { return failed_; }

    // Typed reads. Each is empty on failure and then also sets failed(), so a
    // caller can stop at the first empty result.
    //   number: an unquoted field that is one finite number as a whole
    //     ("0.5", ".5", "-3", "+2", "1.5E-07"); text, an empty field, a quoted
    //     field, "nan", "inf" and "1e999" fail.
    //   whole: a number with a whole value that fits 32 bits ("55", "55.0",
    //     "-3"); "55.5" and "3000000000" fail.
    //   text: a quoted field gives its contents; an unquoted field is taken as
    //     written, trimmed of blanks.
    //   skip: any field at all.
    std::optional<double> number();
    std::optional<std::int32_t> whole();
    std::optional<std::string> text();
    bool skip();

private:
    int peek();
    void advance() { ++pos_; }
    bool refill();
    std::nullopt_t fail();  // sets failed()
    std::string takeByteOrderMark();
    void endLineAfterCr();

    std::string_view window_;  // the characters at hand
    std::size_t pos_ = 0;
    Source source_;
    std::vector<char> buffer_;
    bool failed_ = false;
    bool atStart_ = true;
    bool emptyLineTaken_ = false;  // a lone CR was taken: it ended an empty field
};

}  // namespace veltrace
