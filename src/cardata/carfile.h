#pragma once
// The car file (.qbx): 122 values, one a line, CRLF, in a fixed order.
// The A-arm file (.kmr) of the separate geometry program, read only.

#include <string>
#include <string_view>

#include "cardata.h"
#include "fieldreader.h"

namespace veltrace {

// The longest text the record takes from a file: its quoted form is the
// longest field the reader takes, so whatever is read can be saved and read
// again. A longer text, or one holding a quote, fails the reading.
constexpr std::size_t kMaxCarTextLength = FieldReader::kMaxFieldLength - 2;

// The 122 lines a car is saved as: numbers in plainText form ("0.5",
// "1.5E-07"; the few beyond 1.79769313486231E+308 as that), roll stiffness as
// whole numbers, texts in double quotes (a quote inside a text cannot be
// written and is left out), CRLF line ends.
std::string carFileText(const CarData& car);

// Saves through replaceFileContents (safesave.h): a read-only file is refused,
// and what the old file was (mode, owner, links) is kept.
bool writeCarFile(const std::string& path, const CarData& car);

// Reads the fields straight into the record; on failure (cannot open, not a
// regular file, too few fields, a field that is not the value it should be)
// returns false and keeps what was read before the failure. Fields after the
// 122nd are not read.
// What each field must be (see FieldReader): a number field one unquoted
// number, as "0.5", ".5", "-3", "1.5E-07" (text, quotes, "nan", "inf",
// "1e999" fail); a roll stiffness field a whole number that fits 32 bits
// ("55" and "55.0" read 55, "55.5" fails); a text field a quoted text or, as
// written, an unquoted one, either at most kMaxCarTextLength long and without
// a quote.
bool readCarText(std::string_view text, CarData& car);
bool readCarFile(const std::string& path, CarData& car);

// Reads the 36 coordinates and then the suspension style (103 fields; the
// unused ones may be of any kind; the style is a text as in the car file).
// A file that is not a regular file fails. On failure the coordinates already
// stored stay; suspstyle is touched only on success. Fields after the 103rd
// are not read.
bool readKmrText(std::string_view text, CarData& car);
bool readKmrFile(const std::string& path, CarData& car);

}  // namespace veltrace
