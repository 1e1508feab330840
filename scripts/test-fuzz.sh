#!/usr/bin/env bash
# The fuzz pass: builds the libFuzzer harnesses of fuzz/ with clang-16 and
# AddressSanitizer and UndefinedBehaviorSanitizer in build-fuzz/ (only the
# libraries they link), then runs each for a few thousand runs from its seed
# corpus under the CTest label fuzz. Any crash, hang, leak or sanitizer
# report fails the pass. Longer runs: scripts/fuzz.sh.
set -euo pipefail
cd "$(dirname "$0")/.."
./scripts/install-deps.sh --fuzz
runs="${DP_FUZZ_RUNS:-4000}"
launcher=()
if command -v ccache >/dev/null; then launcher=(-DCMAKE_CXX_COMPILER_LAUNCHER=ccache); fi
cmake -S . -B build-fuzz -G Ninja "${launcher[@]}" -DCMAKE_CXX_COMPILER=clang++-16 \
  -DDP_SANITIZE=address,undefined -DDP_FUZZ=ON -DDP_FUZZ_RUNS="$runs"
cmake --build build-fuzz
./scripts/check-generated-deps.sh build-fuzz
ctest --test-dir build-fuzz --output-on-failure --parallel "$(nproc)" --timeout 900 --label-regex fuzz
