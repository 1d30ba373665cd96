#!/usr/bin/env bash
# Builds the libraries and the two programs with clang, warnings as errors, no tests: the code
# stays building with both compilers. JOBS sets the build jobs (default: all cores).
set -euo pipefail
cd "$(dirname "$0")/.."
bash scripts/setup.sh --clang
JOBS=${JOBS:-$(nproc)}
BUILD=${BUILD_DIR:-build/clang}
cmake -S . -B "$BUILD" -G Ninja -DCMAKE_BUILD_TYPE=Debug -DCMAKE_C_COMPILER=clang -DCMAKE_CXX_COMPILER=clang++ \
  -DTAVREK_WERROR=ON -DTAVREK_TESTS=OFF -DTAVREK_BENCH=OFF >/dev/null
cmake --build "$BUILD" -j "$JOBS" --target engine platform servers game tavrek tavrek-backend tavrek-chat-server
