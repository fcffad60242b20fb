// Timing of the silent recalculation the analysis window runs on load.
#include <benchmark/benchmark.h>

#include "calc/frontrollcenter.h"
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

}  // namespace
}  // namespace veltrace
