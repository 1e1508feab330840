#!/usr/bin/env bash
# Configures (once) and builds everything with Ninja into build/, or into the folder DP_BUILD_DIR names.
set -euo pipefail
cd "$(dirname "$0")/.."
build="${DP_BUILD_DIR:-build}"
if [ ! -f "$build/build.ninja" ]; then
  cmake -S . -B "$build" -G Ninja
fi
cmake --build "$build" --parallel "$(nproc)"
