/*
 * Checks the --travel output of the report command by writing a car to a temporary file for each
 * test and running the command in-process. Two helpers read the results: count tallies matches of
 * a phrase, and numbersOf pulls the numbers from one labelled line. A car with symmetric arms and
 * both front tire centers gives the roll and heave sweeps, and an empty car gives a note naming
 * what is missing.
 */
#include <gtest/gtest.h>

#include <filesystem>
#include <sstream>
#include <vector>

#include "calc/frontrollcenter.h"
#include "cardata/carfile.h"
#include "report/report.h"
#include "report/runreport.h"
#include "calc/test_wheelrate_car.h"

namespace veltrace {
namespace {

namespace fs = std::filesystem;

using test::Outcome;
using test::run;

std::size_t count(const std::string& text, const std::string& what) {
    std::size_t n = 0;
    // Each search restarts one character after the last hit, so overlapping matches count: "aaa"
    // holds "aa" twice.
    for (auto at = text.find(what); at != std::string::npos; at = text.find(what, at + 1)) ++n;
    return n;
}

// The numbers after `start` on its line, single-spaced.
std::string numbersOf(const std::string& text, const std::string& start) {
    const auto at = text.find(start);
    // A missing line returns a message, not an empty string, so a failed comparison names the line
    // it looked for.
    if (at == std::string::npos) return "no line " + start;
    // With no newline after start, the computed length runs past the end and substr stops at the
    // end of the text; "  Roll 0 deg 4.57   0" gives "4.57 0".
    std::istringstream line(text.substr(at + start.size(), text.find('\n', at) - at - start.size()));
    std::string word, all;
    while (line >> word) all += (all.empty() ? "" : " ") + word;
    return all;
}

class TravelReport : public ::testing::Test {
protected:
    void SetUp() override {
        // Naming the directory after the test keeps tests from sharing a car file, and TearDown
        // deletes it.
        dir_ = fs::temp_directory_path() /
               ("vt-travel-" + std::string(::testing::UnitTest::GetInstance()->current_test_info()->name()));
        fs::create_directories(dir_);
    }
    void TearDown() override { fs::remove_all(dir_); }
    std::string write(const CarData& car) {
        const std::string path = (dir_ / "car.qbx").string();
        EXPECT_TRUE(writeCarFile(path, car));
        return path;
    }
    static CarData armedCar() {
        CarData car;
        testcar::symmetricArms(car);
        // The arms alone do not give a sweep; the empty-car test's message names the front tire
        // centers as the other missing input.
        car.inputs[Input::TireCenterRF] = car.inputs[Input::TireCenterLF] = 30;
        return car;
    }
    fs::path dir_;
};

TEST_F(TravelReport, TextTableOfBothSweeps) {
    const std::string path = write(armedCar());
    const Outcome r = run({path, "--travel"});
    ASSERT_EQ(r.status, 0) << r.err;
    EXPECT_EQ(r.err, "");
    // rfind from position 0 can only match at the start, so the output must begin with this title
    // and file line.
    EXPECT_EQ(r.out.rfind("Suspension Travel\nCurrent File being Analyzed: " + path + "\n", 0), 0u);
    EXPECT_EQ(count(r.out, "  Roll "), 17u);   // 0 to 4 by 0.25
    EXPECT_EQ(count(r.out, "  Heave "), 21u);  // -2 to 3 by 0.25
    EXPECT_EQ(count(r.out, "RC height (in) RC from centerline (in) RC from patches (in) Camber LF "
                           "(deg) Camber RF (deg) Half-track LF (in) Half-track RF (in)\n"),
              2u)
        << r.out;
    // At rest: the static roll center, cut to hundredths; nothing moved.
    EXPECT_EQ(numbersOf(r.out, "  Roll 0 deg "), "4.57 0 0 0 0 0 0");
    EXPECT_EQ(numbersOf(r.out, "  Heave 0 in "), "4.57 0 0 0 0 0 0");
    // Symmetric: in heave both wheels alike and the roll center centred.
    const std::string bump = numbersOf(r.out, "  Heave 3 in ");
    std::istringstream b(bump);
    std::string height, lateral, middle, camberL, camberR;
    // The fields follow the header's column order: roll center height, lateral offset from
    // centerline, offset from the patches, then camber LF and RF.
    b >> height >> lateral >> middle >> camberL >> camberR;
    EXPECT_EQ(lateral, "0") << bump;
    EXPECT_EQ(camberL, camberR) << bump;
    EXPECT_EQ(r.out.find("Car Summary"), std::string::npos);
    for (const char* bad : {"nan", "inf", " -0 ", "-0\n"}) EXPECT_EQ(r.out.find(bad), std::string::npos) << bad;
}

TEST_F(TravelReport, JsonArraysHoldTheFullNumbers) {
    CarData car = armedCar();
    const std::string path = write(car);
    const Outcome r = run({path, "--json", "--travel"});
    ASSERT_EQ(r.status, 0) << r.err;
    // Works out the roll centers on the local copy, so the first rcHeight entry can be checked
    // against car.rollcenters[1][0].
    ASSERT_EQ(frontRollCenter(car, 30, 30), FrcOutcome::Ok);
    EXPECT_NE(r.out.find("\"note\": \"\""), std::string::npos) << r.out;
    EXPECT_NE(r.out.find("\"rollDeg\": [0, 0.25, 0.5, 0.75, 1, "), std::string::npos) << r.out;
    EXPECT_NE(r.out.find("\"heaveIn\": [-2, -1.75, "), std::string::npos) << r.out;
    const auto rc = r.out.find("\"rcHeight\": [");
    ASSERT_NE(rc, std::string::npos);
    // The offset of 13 is the length of "rcHeight": [ with its quotes, so stod reads the first
    // array element.
    EXPECT_NEAR(std::stod(r.out.substr(rc + 13)), car.rollcenters[1][0], 1e-3);
    EXPECT_EQ(count(r.out, "\"camberLF\": ["), 2u);
    EXPECT_EQ(r.out.find("nan"), std::string::npos);
}

TEST_F(TravelReport, EmptyCarSaysWhatIsMissing) {
    const std::string path = write(CarData{});
    for (bool json : {false, true}) {
        const Outcome r = json ? run({path, "--travel", "--json"}) : run({path, "--travel"});
        ASSERT_EQ(r.status, 0);
        EXPECT_NE(r.out.find("Missing: the A-arm points (Front Roll Center tab) and the front tire "
                             "centers (Tire Centers tab)."),
                  std::string::npos)
            << r.out;
        EXPECT_EQ(r.out.find(json ? "\"rollDeg\": [0" : "Roll 0"), std::string::npos) << r.out;
    }
}

}  // namespace
}  // namespace veltrace
