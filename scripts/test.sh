#!/usr/bin/env bash
# Installs the dependencies, builds, and runs every test and benchmark once (the soak aside), in build/ or the
# folder DP_BUILD_DIR names. With DP_SANITIZE (e.g. address,undefined) set when that folder is first configured,
# everything is built with those sanitizers, as CI does; UBSan then stops a test at its first report.
set -euo pipefail
cd "$(dirname "$0")/.."
build="${DP_BUILD_DIR:-build}"
./scripts/install-deps.sh
start=$SECONDS
./scripts/build.sh
# What a first run costs, so the README's figures can be checked against any machine.
echo "test.sh: built in $((SECONDS - start)) s on $(nproc) cores; $build holds $(du -sh "$build" | cut -f1)," \
  "$(df -h --output=avail "$build" | tail -1 | tr -d ' ') left on its disk"
start=$SECONDS
# Read only by sanitized binaries.
export ASAN_OPTIONS="abort_on_error=0:detect_leaks=1:strict_string_checks=1"
export UBSAN_OPTIONS="print_stacktrace=1:halt_on_error=1"
export LSAN_OPTIONS="suppressions=$PWD/scripts/lsan-suppressions.txt"
# Sanitized tests run a few times slower than the others: the time-out leaves them room.
ctest --test-dir "$build" --output-on-failure --parallel "$(nproc)" --timeout 600 --label-exclude soak
echo "test.sh: tests ran in $((SECONDS - start)) s"
