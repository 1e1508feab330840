#!/usr/bin/env bash
# The test command under AddressSanitizer and UndefinedBehaviorSanitizer, in build-asan/ beside the everyday build:
# every target built with them, every test but the soak run.
set -euo pipefail
cd "$(dirname "$0")/.."
DP_SANITIZE=address,undefined DP_BUILD_DIR=build-asan exec ./scripts/test.sh
