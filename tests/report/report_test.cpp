#include <gtest/gtest.h>

#include <filesystem>
#include <sstream>
#include <vector>

#include <sys/stat.h>
#include <unistd.h>

#include "calc/messages.h"
#include "cardata/carfile.h"
#include "report/report.h"

namespace veltrace {
namespace {

namespace fs = std::filesystem;

// The square car: wheelbase 100, every tire centre 30, LF 800, RF 700,
// LR 700, RR 800 (boxes run RF, LF, RR, LR), F2 = F1 so the CG height is r.
CarData squareCar() {
    CarData car;
    auto& in = car.inputs;
    in[0] = 100;
    in[1] = in[2] = in[3] = in[4] = 30;
    in[5] = 3000;
    in[6] = 12;
    in[7] = 1500;
    in[8] = 10;
    in[9] = 1500;
    in[10] = 700, in[11] = 800, in[12] = 800, in[13] = 700;
    in[14] = in[15] = in[16] = in[17] = 100;
    in[21] = 12;
    return car;
}

struct Outcome {
    int status;
    std::string out, err;
};

Outcome run(std::vector<std::string> args) {
    args.insert(args.begin(), "veltrace-report");
    std::vector<const char*> argv;
    for (auto& a : args) argv.push_back(a.c_str());
    std::ostringstream out, err;
    const int status = runReport(static_cast<int>(argv.size()), argv.data(), out, err);
    return {status, out.str(), err.str()};
}

class ReportTest : public ::testing::Test {
protected:
    void SetUp() override {
        dir_ = fs::temp_directory_path() /
               ("vt-report-" + std::to_string(::testing::UnitTest::GetInstance()->random_seed()) +
                ::testing::UnitTest::GetInstance()->current_test_info()->name());
        fs::create_directories(dir_);
        path_ = (dir_ / "square.qbx").string();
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

TEST_F(ReportTest, LateralGFillsTheWeightTransfer) {
    const Outcome r = run({path_, "--g", "0", "--bank", "0"});
    ASSERT_EQ(r.status, 0) << r.err;
    // No cornering load: the corner weights are the scale weights.
    EXPECT_NE(r.out.find("Weight Transfer\n  LF 800 lbs.        RF 700 lbs.\n  LR 700 lbs.        RR 800 lbs."),
              std::string::npos)
        << r.out;
    EXPECT_NE(r.out.find("Load Difference\n  Front: -100\n  Rear:  100"), std::string::npos);
}

TEST_F(ReportTest, JsonCarriesTextsAndFullPrecisionValues) {
    const Outcome r = run({path_, "--json"});
    ASSERT_EQ(r.status, 0) << r.err;
    EXPECT_NE(r.out.find("\"cgpos\": [0, 12, 50]"), std::string::npos) << r.out;
    EXPECT_NE(r.out.find("\"crossWeights\": {\"LF\": \" 50\", \"RF\": \"-50\""), std::string::npos);
    EXPECT_NE(r.out.find("\"cornerWeights\": {\"LF\": 800, \"RF\": 700, \"LR\": 700, \"RR\": 800}"),
              std::string::npos);
    EXPECT_NE(r.out.find("\"weightTransferComputed\": false"), std::string::npos);
}

TEST_F(ReportTest, FailedWeightTransferIsReportedButTheSummaryStillPrints) {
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
    ASSERT_EQ(::mkfifo(fifo.c_str(), 0644), 0);
    ::alarm(30);  // a report waiting on the FIFO would hang; this ends it instead
    const Outcome r = run({fifo});
    ::alarm(0);
    EXPECT_EQ(r.status, 1);
    EXPECT_EQ(r.err, msg::fileError.text + "\n");
    EXPECT_EQ(r.out, "");
}

TEST(ReportArguments, WrongArgumentsGiveTheUsageLine) {
    const std::vector<std::vector<std::string>> bad = {
        {},                          // no file
        {"a.qbx", "b.qbx"},          // two files
        {"a.qbx", "--g"},            // value missing
        {"a.qbx", "--g", "fast"},    // not a number
        {"a.qbx", "--bank", "10"},   // banking without g
        {"a.qbx", "--verbose"},      // unknown option
    };
    for (const auto& args : bad) {
        const Outcome r = run(args);
        EXPECT_EQ(r.status, 2);
        EXPECT_EQ(r.err.rfind("usage: veltrace-report", 0), 0u) << r.err;
    }
    const Outcome help = run({"--help"});
    EXPECT_EQ(help.status, 0);
    EXPECT_NE(help.out.find("--bank DEG"), std::string::npos);
}

}  // namespace
}  // namespace veltrace
