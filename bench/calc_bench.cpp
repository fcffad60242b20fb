// Timing of the silent recalculation the analysis window runs on load.
#include <benchmark/benchmark.h>

#include "calc/frontrollcenter.h"
#include "calc/suspensiontravel.h"
#include "calc/wheelrate.h"
#include "test_wheelrate_car.h"

namespace veltrace {
namespace {

void BM_AnalysisRecalc(benchmark::State& state) {
    InputTexts in;
    testcar::completeInputs(in);
    CarData car;
    testcar::symmetricArms(car);
    for (auto _ : state) {
        analysisRecalc(in, car);
        benchmark::DoNotOptimize(car.rollstiffness);
        benchmark::ClobberMemory();
    }
}
BENCHMARK(BM_AnalysisRecalc);

void BM_FrontRollCenter(benchmark::State& state) {
    CarData car;
    testcar::symmetricArms(car);
    for (auto _ : state) {
        benchmark::DoNotOptimize(frontRollCenter(car, 30, 30));
        benchmark::ClobberMemory();
    }
}
BENCHMARK(BM_FrontRollCenter);

// What the travel page redraws on every key: a roll and a heave sweep of 21
// positions each. Target: 50 us.
void BM_TravelSweeps(benchmark::State& state) {
    CarData car;
    testcar::symmetricArms(car);
    car.armpoints[AxisY][BallJoint][LeftUpper] = 16;  // not quite symmetric
    TravelLinkage k;
    if (travelLinkage(car, 30, 29, k) != TravelSetup::Ok) {
        state.SkipWithError("no linkage");
        return;
    }
    for (auto _ : state) {
        TravelSweep roll = travelSweep(k, TravelSweepKind::Roll, 0, 5, 0.25);
        TravelSweep heave = travelSweep(k, TravelSweepKind::Heave, -2, 3, 0.25);
        if (roll.positions.size() != 21 || heave.positions.size() != 21) {
            state.SkipWithError("a sweep stopped early");
            return;
        }
        benchmark::DoNotOptimize(roll.positions.data());
        benchmark::DoNotOptimize(heave.positions.data());
    }
}
BENCHMARK(BM_TravelSweeps)->Unit(benchmark::kMicrosecond);

}  // namespace
}  // namespace veltrace
