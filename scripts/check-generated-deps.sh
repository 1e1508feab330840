#!/usr/bin/env bash
# Fails when an object of the finished build in folder $1 includes a generated header (a .pb.h, a data table) whose
# generating step is not among its dependencies: such a build passes or fails by the order the jobs happen to run.
set -euo pipefail
build="$1"
report="$(ninja -C "$build" -t missingdeps)"
if ! grep -q "^No missing dependencies" <<<"$report"; then
  echo "$report" >&2
  echo "check-generated-deps: $build has objects that include generated headers they do not wait for" >&2
  exit 1
fi
