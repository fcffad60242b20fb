#!/usr/bin/env bash
# Installs what is missing, builds Veltrace and starts it.
set -euo pipefail
cd "$(dirname "$0")/.."
bash tools/deps.sh
cmake -S . -B build -G Ninja -DBUILD_TESTING=OFF -DVELTRACE_BENCH=OFF
cmake --build build
exec ./build/src/app/veltrace "$@"
