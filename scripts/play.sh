#!/usr/bin/env bash
# Sets up, builds and starts the game: in a window on a desktop, otherwise (or with --headless) in
# the text front end. Extra arguments go to the game.
# JOBS sets the parallel build jobs (default: all cores).
set -euo pipefail
cd "$(dirname "$0")/.."
bash scripts/setup.sh
JOBS=${JOBS:-$(nproc)}
BUILD=${BUILD_DIR:-build/release}
cmake -S . -B "$BUILD" -G Ninja -DCMAKE_BUILD_TYPE=RelWithDebInfo -DTAVREK_TESTS=OFF -DTAVREK_BENCH=OFF >/dev/null
cmake --build "$BUILD" -j "$JOBS" --target tavrek tavrek-backend
exec "$BUILD/tavrek" "$@"
