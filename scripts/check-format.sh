#!/usr/bin/env bash
# Fails when a C++ file of the repository differs from what clang-format
# makes of it with the project's .clang-format (hand-made tables are guarded
# with "// clang-format off" and "// clang-format on").
set -euo pipefail
cd "$(dirname "$0")/.."
./scripts/install-deps.sh
# Build trees (build/, build-asan/) hold generated code: left out.
find . -type d \( -name .git -o -name 'build*' \) -prune -o -type f \( -name '*.h' -o -name '*.cpp' \) -print0 |
  xargs -0 clang-format --dry-run -Werror
echo "formatting: every C++ file matches .clang-format"
