#!/usr/bin/env bash
# Installs the dependencies, builds, boots the game client from its built-in content against the in-process fake
# backend (login and the start-up loads, up to where the game's wiring begins; its progress lines without the log
# lines), then plays one online match end to end on this machine: nats-server and etcd on loopback, the test
# backend, the match server and two headless game clients that join the match the backend creates and play it with
# scripted input through the server's relay; prints the result the backend received.
# Options: --points N (goals that win, default 3), --logs DIR (the programs' logs; by default a temporary folder,
# removed at the end).
set -euo pipefail
case "${1:-}" in
  -h | --help)
    echo "usage: scripts/run.sh [--points N] [--logs DIR]"
    echo
    echo "Installs what is missing, builds, boots the client against its in-process fake backend, then plays one"
    echo "online match through a local match server: nats-server, etcd, the test backend, the match server and two"
    echo "headless clients on loopback. --points N: goals that win (1 to 99, default 3); --logs DIR: keep the"
    echo "programs' logs there (else they go to a temporary folder, removed at the end)."
    exit 0
    ;;
esac
cd "$(dirname "$0")/.."
./scripts/install-deps.sh
./scripts/build.sh
# The client's progress lines are on standard error; standard output holds its JSON log lines.
./build/apps/duelpitch/duelpitch --boot >/dev/null
exec ./build/apps/duelpitch-local-match/duelpitch-local-match "$@"
