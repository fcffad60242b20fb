#pragma once
// Reads a data file as a sequence of fields, the way the car file and the
// A-arm file are laid out:
//   - fields are separated by commas or line ends (CRLF, LF or CR);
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

    explicit FieldReader(std::string_view text);
    // `in` must outlive the reader; it is read `chunk` bytes at a time.
    explicit FieldReader(std::istream& in, std::size_t chunk = 64 * 1024);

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

    std::string_view window_;  // the characters at hand
    std::size_t pos_ = 0;
    std::istream* in_ = nullptr;
    std::vector<char> buffer_;
    bool failed_ = false;
};

}  // namespace veltrace
