#!/usr/bin/env bash
# Configures (once) and builds everything with Ninja into build/, or into the folder DP_BUILD_DIR names.
set -euo pipefail
cd "$(dirname "$0")/.."
build="${DP_BUILD_DIR:-build}"
if [ ! -f "$build/build.ninja" ]; then
  cmake -S . -B "$build" -G Ninja
fi
cmake --build "$build" --parallel "$(nproc)"
# A source that includes a generated header its target does not wait for builds here by luck of the order and
# fails on a machine with other timing; Ninja finds every such include in the finished build.
./scripts/check-generated-deps.sh "$build"
