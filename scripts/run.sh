#!/usr/bin/env bash
# Installs the dependencies, builds, boots the game client from its built-in content against the in-process fake
# backend (login and the start-up loads, up to where the game's wiring begins; its progress lines without the log
# lines), its telemetry sent to a collector on loopback, then plays one online match end to end on this machine:
# nats-server and etcd on loopback, the test backend, the match server and two headless game clients that join the
# match the backend creates and play it with scripted input through the server's relay; prints the result the
# backend received and, last, the telemetry the collector took (each batch a JSON line of telemetry.jsonl in the
# log folder).
# Options: --points N (goals that win, default 3), --logs DIR (the programs' logs).
set -euo pipefail
cd "$(dirname "$0")/.."
./scripts/install-deps.sh
./scripts/build.sh
exec ./build/apps/duelpitch-local-match/duelpitch-local-match "$@"
