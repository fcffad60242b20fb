#include "cardata/carfile.h"

#include <cmath>

#include "cardata/fieldreader.h"
#include "cardata/regularfile.h"
#include "cardata/safesave.h"
#include "cardata/textrules.h"

namespace veltrace {
namespace {

// Calls `field` on every persisted member in the file's order and stops at the
// first call that returns false. Shared by the writer and the reader so the
// two can never disagree about the order.
template <class Car, class Visit>
bool visitCarFields(Car& car, Visit&& field) {
    for (auto& v : car.inputs)
        if (!field(v)) return false;
    for (int axis = 0; axis < 3; ++axis)  // arm fastest, not the flat order
        for (int point = 0; point < 3; ++point)
            for (int arm = 0; arm < 4; ++arm)
                if (!field(car.armpoints[axis][point][arm])) return false;
    for (int coordinate = 0; coordinate < 3; ++coordinate)
        for (int side = 0; side < 2; ++side)
            if (!field(car.instantcenters[coordinate][side])) return false;
    for (auto& v : car.cgpos)
        if (!field(v)) return false;
    for (int i = 0; i < 4; ++i)  // the three arrays interleaved
        if (!field(car.addweightdata[i]) || !field(car.fueldata[i]) || !field(car.subweightdata[i]))
            return false;
    for (int coordinate = 0; coordinate < 2; ++coordinate)
        for (int end = 0; end < 2; ++end)
            if (!field(car.rollcenters[coordinate][end])) return false;
    for (auto& v : car.rollstiffness)
        if (!field(v)) return false;
    for (auto& v : car.wheelratevals)
        if (!field(v)) return false;
    return field(car.suspstyle) && field(car.fueltype) && field(car.swaybartype);
}

// The largest magnitude whose 15-digit form still reads back: the largest
// double itself would round up past the range.
constexpr double kLargestWritten = 1.79769313486231e308;

struct LineWriter {
    std::string& out;
    bool operator()(const double& v) {
        return line(plainText(std::fabs(v) > kLargestWritten ? std::copysign(kLargestWritten, v) : v));
    }
    bool operator()(const std::int32_t& v) { return line(std::to_string(v)); }
    bool operator()(const std::string& v) {
        // The readers never store a text that cannot be written back; a
        // quote, which the format cannot escape, or a longer text put into
        // the record some other way is dropped so the file stays readable.
        std::string quoted = "\"";
        for (char c : v)
            if (c != '"' && quoted.size() <= kMaxCarTextLength) quoted += c;
        return line(quoted + '"');
    }
    bool line(const std::string& s) {
        out += s;
        out += "\r\n";
        return true;
    }
};

// A text the car file can hold: it is written in quotes without escapes, and
// the quoted form must fit the reader's field length.
std::optional<std::string> carText(FieldReader& reader) {
    auto text = reader.text();
    if (!text || text->size() > kMaxCarTextLength || text->find('"') != std::string::npos)
        return std::nullopt;
    return text;
}

struct FieldStore {
    FieldReader& reader;
    bool operator()(double& v) { return store(reader.number(), v); }
    bool operator()(std::int32_t& v) { return store(reader.whole(), v); }
    bool operator()(std::string& v) { return store(carText(reader), v); }
    template <class T, class U>
    static bool store(std::optional<T> value, U& into) {
        if (!value) return false;
        into = std::move(*value);
        return true;
    }
};

bool readCar(FieldReader& reader, CarData& car) { return visitCarFields(car, FieldStore{reader}); }

bool storeNumber(FieldReader& reader, double& into) {
    auto value = reader.number();
    if (!value) return false;
    into = *value;
    return true;
}

bool readKmr(FieldReader& reader, CarData& car) {
    // Each pair of arms comes as three records: front pivots, rear pivots,
    // ball joints; the right arm first, then the left, then two fields unused.
    static constexpr int kRecordPoints[3] = {FrontPivot, RearPivot, BallJoint};
    for (int axis = 0; axis < 3; ++axis) {
        for (int pair = 0; pair < 2; ++pair) {
            for (int point : kRecordPoints) {
                if (!storeNumber(reader, car.armpoints[axis][point][pair + 2])) return false;
                if (!storeNumber(reader, car.armpoints[axis][point][pair])) return false;
                if (!reader.skip() || !reader.skip()) return false;
            }
        }
        const int unused = axis < 2 ? 12 : 6;
        for (int i = 0; i < unused; ++i)
            if (!reader.skip()) return false;
    }
    auto style = carText(reader);
    if (!style) return false;
    car.suspstyle = std::move(*style);
    return true;
}

template <class Read>
bool readFile(const std::string& path, CarData& car, Read read) {
    RegularFile file(path);
    if (!file.isOpen()) return false;
    FieldReader reader([&file](char* into, std::size_t size) { return file.read(into, size); });
    return read(reader, car);
}

}  // namespace

std::string carFileText(const CarData& car) {
    std::string out;
    out.reserve(2048);
    visitCarFields(car, LineWriter{out});
    return out;
}

bool writeCarFile(const std::string& path, const CarData& car) {
    return replaceFileContents(path, carFileText(car));
}

bool readCarText(std::string_view text, CarData& car) {
    FieldReader reader(text);
    return readCar(reader, car);
}

bool readCarFile(const std::string& path, CarData& car) { return readFile(path, car, readCar); }

bool readKmrText(std::string_view text, CarData& car) {
    FieldReader reader(text);
    return readKmr(reader, car);
}

bool readKmrFile(const std::string& path, CarData& car) { return readFile(path, car, readKmr); }

}  // namespace veltrace
