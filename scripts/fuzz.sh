#!/usr/bin/env bash
# Runs every fuzz harness (or the ones named) for as long as asked, at most
# `jobs` at once, each growing its corpus in <corpus>/<harness>/ outside the
# repository; what crashes lands in <corpus>/<harness>/artifacts/.
#
#   scripts/fuzz.sh [-t seconds] [-r runs] [-j jobs] [-c corpus] [harness...]
#
# With both -t and -r a harness stops at whichever comes first. Defaults: 600
# seconds each, 8 at once, ~/.cache/duelpitch-fuzz. Builds
# build-fuzz/ first (scripts/test-fuzz.sh configures it). A summary line per
# harness gives its runs, executions per second, seconds and outcome.
set -euo pipefail
cd "$(dirname "$0")/.."
time_limit=()
runs_limit=()
jobs=8
corpus="${HOME}/.cache/duelpitch-fuzz"
while getopts "t:r:j:c:" option; do
  case "$option" in
    t) time_limit=(-max_total_time="$OPTARG") ;;
    r) runs_limit=(-runs="$OPTARG") ;;
    j) jobs="$OPTARG" ;;
    c) corpus="$OPTARG" ;;
    *) sed -n 2,11p "$0"; exit 2 ;;
  esac
done
shift $((OPTIND - 1))
limit=("${time_limit[@]}" "${runs_limit[@]}")
if [ ${#limit[@]} -eq 0 ]; then limit=(-max_total_time=600); fi
repo="$(pwd)"
corpus="$(realpath -m "$corpus")"
case "$corpus/" in
  "$repo"/*) echo "the corpus folder must lie outside the repository" >&2; exit 2 ;;
esac
if [ ! -f build-fuzz/build.ninja ]; then
  echo "build-fuzz/ is not configured: run scripts/test-fuzz.sh first" >&2
  exit 2
fi
cmake --build build-fuzz
harnesses=("$@")
if [ ${#harnesses[@]} -eq 0 ]; then
  for f in build-fuzz/fuzz/*_fuzz; do harnesses+=("$(basename "$f" _fuzz)"); done
fi
export UBSAN_OPTIONS="halt_on_error=1:print_stacktrace=1"
export ASAN_OPTIONS="detect_leaks=1"
run_one() {
  local name="$1" dir="$corpus/$1"
  mkdir -p "$dir/corpus" "$dir/artifacts"
  local start=$SECONDS
  if "build-fuzz/fuzz/${name}_fuzz" "${limit[@]}" -timeout=10 -rss_limit_mb=2048 -print_final_stats=1 \
    -artifact_prefix="$dir/artifacts/" "$dir/corpus" "build-fuzz/fuzz/seeds/$name" >"$dir/log" 2>&1; then
    outcome=clean
  else
    outcome="FAILED (see $dir/log)"
  fi
  local runs rate
  runs=$(sed -n 's/^stat::number_of_executed_units: *//p' "$dir/log" | tail -1)
  rate=$(sed -n 's/^stat::average_exec_per_sec: *//p' "$dir/log" | tail -1)
  printf '%-16s runs %-10s exec/s %-8s seconds %-6s %s\n' "$name" "${runs:-?}" "${rate:-?}" "$((SECONDS - start))" \
    "$outcome"
  [ "$outcome" = clean ]
}
export -f run_one
export corpus
export limit_text="${limit[*]}"
status=0
printf '%s\n' "${harnesses[@]}" |
  xargs -P "$jobs" -I{} bash -c 'limit=($limit_text); run_one "$@"' _ {} || status=1
exit $status
