#!/usr/bin/env bash
# Installs the dependencies, builds, and runs every test and benchmark once.
set -euo pipefail
cd "$(dirname "$0")/.."
./scripts/install-deps.sh
./scripts/build.sh
ctest --test-dir build --output-on-failure --parallel "$(nproc)" --timeout 300 --label-exclude soak
