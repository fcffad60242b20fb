/*
 * Runs the veltrace-report command through test::run and checks its exit status, standard output
 * and standard error. A fixture writes the square car to a fresh temporary directory before each
 * test and removes it afterwards; tests that need other cars write them beside it. The checks
 * cover the text summary, stored against recalculated results, JSON at full precision, file errors
 * including a FIFO, and argument parsing. Status 0 means a report was made, 1 that the car file
 * could not be read, and 2 that the arguments were wrong.
 */
#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <utility>
#include <sstream>
#include <vector>

#include <sys/stat.h>
#include <unistd.h>

#include "platform/messages.h"
#include "cardata/carfile.h"
#include "report/report.h"
#include "report/runreport.h"

namespace veltrace {
namespace {

namespace fs = std::filesystem;

// The square car: wheelbase 100, every tire centre 30, LF 800, RF 700,
// LR 700, RR 800 (boxes run RF, LF, RR, LR), F2 = F1 so the CG height is r.
CarData squareCar() {
    CarData car;
    auto& in = car.inputs;
    in[Input::Wheelbase] = 100;
    for (Wheel w : kWheels) {
        in[tireCenter(w)] = 30;
        in[unsprungWeight(w)] = 100;
    }
    in[Input::TotalWeight] = 3000;
    in[Input::RollingRadius] = 12;
    in[Input::FrontWeightLevel] = 1500;
    in[Input::RearLift] = 10;
    in[Input::FrontWeightLifted] = 1500;
    // The scales add to 3000, the total weight. Against an even 750 a corner, LF 800 is 50 over
    // and RF 700 is 50 under. The diagonals are LF+RR 1600/3000 = 53.3 % and RF+LR 1400/3000 =
    // 46.7 %.
    in[Input::ScaleRF] = 700, in[Input::ScaleLF] = 800, in[Input::ScaleRR] = 800, in[Input::ScaleLR] = 700;
    in[Input::FuelGallons] = 12;
    car.cgpos = {0, 12, 50};  // what its jack-up readings give
    return car;
}

// The weight-transfer worked example: W 3000, L 100, r 12, tracks 30,
// corners 750, unsprung 100, CG 15 high and 50 behind the front axle, roll
// centres 2 and 10, roll stiffness 60 / 40, all stored; the measurements
// (F2 = F1, no A-arms, no springs) would give none of these.
CarData transferCar() {
    CarData car;
    auto& in = car.inputs;
    in[Input::Wheelbase] = 100;
    for (Wheel w : kWheels) {
        in[tireCenter(w)] = 30;
        // Even 750 lb corners, so only the weight transfer moves them. With --g 1 and the stored
        // results, dF = 940/3 and LF = 750 - 940/3 = 436.666..., printed as 436.66.
        in[scaleWeight(w)] = 750;
        in[unsprungWeight(w)] = 100;
    }
    in[Input::TotalWeight] = 3000;
    in[Input::RollingRadius] = 12;
    in[Input::FrontWeightLevel] = in[Input::FrontWeightLifted] = 1500;
    in[Input::RearLift] = 10;
    car.cgpos = {0, 15, 50};
    // Row 1 holds the front and rear roll centre heights the report prints, 2 and 10 inches.
    car.rollcenters[1][0] = 2;
    car.rollcenters[1][1] = 10;
    car.rollstiffness = {60, 40};
    return car;
}

using test::Outcome;
using test::run;

class ReportTest : public ::testing::Test {
protected:
    void SetUp() override {
        // The directory name joins the run's random seed and the test's name, so each test in a
        // run gets its own directory.
        dir_ = fs::temp_directory_path() /
               ("vt-report-" + std::to_string(::testing::UnitTest::GetInstance()->random_seed()) +
                ::testing::UnitTest::GetInstance()->current_test_info()->name());
        fs::create_directories(dir_);
        path_ = (dir_ / "square.qbx").string();
        // A fatal failure here skips the test body, so no test runs without the square car file.
        ASSERT_TRUE(writeCarFile(path_, squareCar()));
    }
    void TearDown() override { fs::remove_all(dir_); }
    fs::path dir_;
    std::string path_;
};

TEST_F(ReportTest, SummaryOfTheSquareCar) {
    const Outcome r = run({path_});
    ASSERT_EQ(r.status, 0) << r.err;
    EXPECT_EQ(r.err, "");
    // Cross weights as the Spring Preload page shows them, and the diagonals.
    EXPECT_NE(r.out.find("Cross Weights\n  LF  50 lbs.        RF -50 lbs.\n  LR -50 lbs.        RR  50 lbs."),
              std::string::npos)
        << r.out;
    EXPECT_NE(r.out.find("LF-RR: 53.3 %"), std::string::npos);
    EXPECT_NE(r.out.find("RF-LR: 46.7 %"), std::string::npos);
    EXPECT_NE(r.out.find("Front: 50 %  ;  1500 lbs."), std::string::npos);
    EXPECT_NE(r.out.find("12 inches above ground."), std::string::npos);
    EXPECT_NE(r.out.find("50 inches behind the front axle."), std::string::npos);
    EXPECT_NE(r.out.find("12 Gallons"), std::string::npos);
    // Without --g the weight-transfer rows stay empty, as on a fresh page.
    EXPECT_NE(r.out.find("Weight Transfer\n  LF                 RF \n  LR                 RR \n  0 G's @ 0 degrees"),
              std::string::npos)
        << r.out;
}

// Without --recalculate the stored results stand, as in the window opened
// with the file; with it the measurements decide.
TEST_F(ReportTest, StoredResultsUnlessRecalculated) {
    const std::string path = (dir_ / "transfer.qbx").string();
    ASSERT_TRUE(writeCarFile(path, transferCar()));
    struct Case {
        std::vector<std::string> args;
        std::vector<std::string> lines;
    };
    // The first case keeps the stored CG height of 15. Values are cut to two decimals, not
    // rounded: 1063.333... prints as 1063.33 and 1186.666... as 1186.66.
    const Case cases[] = {
        {{path, "--g", "1"},
         {"Weight Transfer\n  LF 436.66 lbs.     RF 1063.33 lbs.\n  LR 313.33 lbs.     RR 1186.66 lbs.",
          "  1 G's @ 0 degrees banking", "Load Difference\n  Front: 626.66\n  Rear:  873.33",
          "  15 inches above ground.", "Front: 2 inches\n  Rear:  10 inches"}},
        // F2 = F1: the CG sits at the rolling radius, 12 in, and the corners
        // follow (dF = 13400/60). Without A-arms and Panhard bar the roll
        // centres cannot be worked out; the stored ones stay.
        {{path, "--g", "1", "--recalculate"},
         {"  12 inches above ground.", "  LF 526.66 lbs.     RF 973.33 lbs.",
          "Front: 2 inches\n  Rear:  10 inches"}},
    };
    for (const Case& c : cases) {
        const Outcome r = run(c.args);
        ASSERT_EQ(r.status, 0) << r.err;
        for (const std::string& line : c.lines)
            EXPECT_NE(r.out.find(line), std::string::npos) << line << "\n" << r.out;
    }
}

TEST_F(ReportTest, JsonCarriesTextsAndFullPrecisionValues) {
    const Outcome r = run({path_, "--json"});
    ASSERT_EQ(r.status, 0) << r.err;
    // Without --recalculate the JSON says so and carries cgpos exactly as squareCar stores it.
    EXPECT_NE(r.out.find("\"recalculated\": false"), std::string::npos) << r.out;
    EXPECT_NE(r.out.find("\"cgpos\": [0, 12, 50]"), std::string::npos) << r.out;
    // Cross weights keep their page text, with the blank or sign, as strings. Scale weights are
    // numbers, listed LF, RF, LR, RR even though squareCar sets them RF, LF, RR, LR.
    EXPECT_NE(r.out.find("\"crossWeights\": {\"LF\": \" 50\", \"RF\": \"-50\""), std::string::npos);
    EXPECT_NE(r.out.find("\"scaleWeights\": {\"LF\": 800, \"RF\": 700, \"LR\": 700, \"RR\": 800}"),
              std::string::npos);
    EXPECT_NE(r.out.find("\"weightTransferComputed\": false"), std::string::npos);
    EXPECT_EQ(r.out.find("\"cornerWeights\""), std::string::npos) << "no transfer without --g";
}

TEST_F(ReportTest, JsonWeightTransferUnrounded) {
    const std::string path = (dir_ / "transfer.qbx").string();
    ASSERT_TRUE(writeCarFile(path, transferCar()));
    const Outcome r = run({path, "--json", "--g", "1"});
    ASSERT_EQ(r.status, 0) << r.err;
    // dF = 940/3 and dR = 1310/3 on 750 lb corners, uncut; read in the
    // order LF, RF, LR, RR, front, rear after "cornerWeights".
    const double expected[6] = {750 - 940.0 / 3,  750 + 940.0 / 3, 750 - 1310.0 / 3,
                                750 + 1310.0 / 3, 1880.0 / 3,      2620.0 / 3};
    // Starts at the cornerWeights key. The first step below lands on the '{' of its object and
    // skips on to the LF value.
    std::size_t at = r.out.find("\"cornerWeights\": {\"LF\": ");
    ASSERT_NE(at, std::string::npos) << r.out;
    for (double e : expected) {
        // Each step jumps past the next ": " to a value. strtod reads the number and stops at the
        // following comma or brace.
        at = r.out.find(": ", at) + 2;
        if (r.out[at] == '{') at = r.out.find(": ", at) + 2;  // "loadDifference": {"front": ...
        // A 1e-9 tolerance holds only if the values are written unrounded: 436.66 would miss 750 -
        // 940/3 by about 0.0067.
        EXPECT_NEAR(std::strtod(r.out.c_str() + at, nullptr), e, 1e-9) << r.out.substr(at, 40);
    }
    EXPECT_NE(r.out.find("\"weightTransferComputed\": true"), std::string::npos);
}

TEST_F(ReportTest, FailedWeightTransferIsReportedButTheSummaryStillPrints) {
    // A default CarData: with --g 1 the weight transfer cannot be worked out, yet the status stays
    // 0, stderr carries only the weight-transfer message, and the summary still prints.
    CarData empty;
    const std::string path = (dir_ / "empty.qbx").string();
    ASSERT_TRUE(writeCarFile(path, empty));
    const Outcome r = run({path, "--g", "1"});
    EXPECT_EQ(r.status, 0);
    EXPECT_EQ(r.err, msg::weightTransferError.text + "\n");
    EXPECT_NE(r.out.find("Car Summary"), std::string::npos);
}

TEST_F(ReportTest, UnreadableFileGivesTheFileErrorText) {
    const Outcome r = run({(dir_ / "missing.qbx").string()});
    EXPECT_EQ(r.status, 1);
    EXPECT_EQ(r.err, msg::fileError.text + "\n");
    EXPECT_EQ(r.out, "");
}

TEST_F(ReportTest, AFifoGivesTheFileErrorTextAtOnce) {
    const std::string fifo = (dir_ / "car.qbx").string();
    // No process has the FIFO open for writing, so opening it to read would block until one does.
    // The report must give the file error without waiting.
    ASSERT_EQ(::mkfifo(fifo.c_str(), 0644), 0);
    ::alarm(30);  // a report waiting on the FIFO would hang; this ends it instead
    // The default action for SIGALRM ends the process, so a hang fails the test binary after 30
    // seconds. The alarm is cancelled right after run returns, so later tests are not cut off.
    const Outcome r = run({fifo});
    ::alarm(0);
    EXPECT_EQ(r.status, 1);
    EXPECT_EQ(r.err, msg::fileError.text + "\n");
    EXPECT_EQ(r.out, "");
}

TEST(ReportArguments, WrongArgumentsNameTheProblem) {
    // Each row pairs arguments with the text that must follow "veltrace-report: ". The rows cover
    // a missing or second file, a missing or unreadable value, --g=1.2 written as one word,
    // unknown and repeated options, --bank without --g, and the ranges g > 0 and 0 <= bank < 90.
    const std::pair<std::vector<std::string>, std::string> bad[] = {
        {{}, "no car file given"},
        {{"--json"}, "no car file given"},
        {{"a.qbx", "b.qbx"}, "one car file at a time: a.qbx and b.qbx"},
        {{"a.qbx", "--g"},
         "--g needs a value: the lateral acceleration in g, for example --g 1.2"},
        {{"a.qbx", "--g", "abc"},
         "--g abc is not a number: give the lateral acceleration in g, for example --g 1.2"},
        {{"a.qbx", "--g", "1.2.3"},
         "--g 1.2.3 is not a number: give the lateral acceleration in g, for example --g 1.2"},
        {{"a.qbx", "--g", "1", "--bank", ""},
         "--bank \"\" is not a number: give the banking angle in degrees, for example --bank 12"},
        {{"a.qbx", "--g=1.2"}, "--g=1.2: put a blank between --g and its value (--g 1.2)"},
        {{"a.qbx", "--json=yes"}, "unknown option --json=yes"},
        {{"a.qbx", "--verbose"}, "unknown option --verbose"},
        {{"a.qbx", "--g", "1", "--g", "1.5"}, "--g given twice"},
        {{"a.qbx", "--json", "--json"}, "--json given twice"},
        {{"a.qbx", "--bank", "10"},
         "--bank needs --g: the banking angle counts only while cornering"},
        {{"a.qbx", "--g", "0"},
         "--g 0 is out of range: the lateral acceleration must be greater than 0 g"},
        {{"a.qbx", "--g", "-1.5"},
         "--g -1.5 is out of range: the lateral acceleration must be greater than 0 g"},
        {{"a.qbx", "--g", "1", "--bank", "90"},
         "--bank 90 is out of range: the banking angle must be at least 0 and less than 90 degrees"},
        {{"a.qbx", "--g", "1", "--bank", "-5"},
         "--bank -5 is out of range: the banking angle must be at least 0 and less than 90 degrees"},
    };
    for (const auto& [args, problem] : bad) {
        const Outcome r = run(args);
        EXPECT_EQ(r.status, 2) << problem;
        EXPECT_EQ(r.out, "");
        // Only the first line of stderr is compared. If stderr had no newline, find would return
        // npos and substr would take all of it.
        EXPECT_EQ(r.err.substr(0, r.err.find('\n')), "veltrace-report: " + problem);
        EXPECT_NE(r.err.find("\nusage: veltrace-report CAR.qbx"), std::string::npos) << r.err;
    }
}

// The edges of the accepted ranges pass and reach the file.
TEST(ReportArguments, AcceptedValuesReachTheFile) {
    // Edge values: g 0.01, bank 0 and 89.99, ".5" without a leading digit, --bank given before
    // --g, and "-" as the file name. Status 1 with the file error shows parsing passed and the run
    // reached the file.
    const std::vector<std::vector<std::string>> good = {
        {"missing.qbx", "--g", "0.01", "--bank", "0"},
        {"missing.qbx", "--bank", "89.99", "--g", "3", "--recalculate", "--json"},
        {"-", "--g", ".5"},
    };
    for (const auto& args : good) {
        const Outcome r = run(args);
        EXPECT_EQ(r.status, 1) << r.err;
        EXPECT_EQ(r.err, msg::fileError.text + "\n");
    }
}

TEST(ReportArguments, HelpTellsStoredFromRecalculated) {
    // --help after a file name still gives status 0, nothing on stderr, and help on stdout that
    // tells stored results from recalculated ones.
    const Outcome help = run({"a.qbx", "--help"});
    EXPECT_EQ(help.status, 0);
    EXPECT_EQ(help.err, "");
    for (const char* words : {"--bank DEG", "--recalculate", "these stored results",
                              "works everything out again from\n  the measurements"})
        EXPECT_NE(help.out.find(words), std::string::npos) << words;
}

}  // namespace
}  // namespace veltrace
