#!/usr/bin/env bash
# Sets up, builds and starts the game (headless text front end). Extra arguments go to the game.
set -euo pipefail
cd "$(dirname "$0")/.."
bash scripts/setup.sh
BUILD=${BUILD_DIR:-build/release}
cmake -S . -B "$BUILD" -G Ninja -DCMAKE_BUILD_TYPE=RelWithDebInfo -DTAVREK_TESTS=OFF -DTAVREK_BENCH=OFF >/dev/null
cmake --build "$BUILD" -j "$(nproc)" --target tavrek tavrek-backend
exec "$BUILD/tavrek" --headless "$@"
