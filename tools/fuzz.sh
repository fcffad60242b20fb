#!/usr/bin/env bash
# Fuzzes the car-file reader, the A-arm file reader and the number parse with
# libFuzzer for a fixed time and seed. Usage: bash tools/fuzz.sh [SECONDS]
set -euo pipefail
cd "$(dirname "$0")/.."
seconds=${1:-60}
command -v clang++ >/dev/null || { apt-get update -qq && apt-get install -y -qq clang libclang-rt-dev; }
cmake -S . -B build-fuzz -G Ninja -DCMAKE_CXX_COMPILER=clang++ -DCMAKE_BUILD_TYPE=RelWithDebInfo \
      -DVELTRACE_FUZZ=ON -DVELTRACE_GUI=OFF -DBUILD_TESTING=OFF -DVELTRACE_BENCH=OFF > /dev/null
cmake --build build-fuzz
for target in qbx kmr number; do
  work=build-fuzz/corpus-$target
  mkdir -p "$work"
  cp -n fuzz/corpus/$target/* "$work"/ 2>/dev/null || true
  echo "== fuzz_$target for ${seconds}s"
  ./build-fuzz/fuzz/fuzz_$target -seed=1 -max_total_time="$seconds" -max_len=65536 \
      -artifact_prefix=build-fuzz/crash-$target- "$work" 2>&1 | grep -E "^#[0-9]+.*DONE|ERROR|SUMMARY|Done" || true
done
