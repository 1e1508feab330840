#!/usr/bin/env bash
# Installs the dependencies, builds, boots the game client from its built-in content against the in-process fake
# backend (login and the start-up loads, up to where the game's wiring begins; its progress lines without the log
# lines), its telemetry sent to a collector on loopback and its remote config downloaded from a local stand-in of the
# service (printing "remote config: N settings from <address>" and the A/B group it joined), then plays a new player's onboarding through (duelpitch
# --new-player), then plays one online match end to end on this machine:
# nats-server and etcd on loopback, the test backend and the match server; the client plays a tour match from its main
# menu on that server through the test backend's session port (duelpitch --server HOST:PORT --play), then a
# tournament match from its Events tab (--play-tournament) and a friendly match from a challenge it sends
# (--play-friendly), each wallet checked against the backend's end answer; then two headless game clients that join the
# match the backend creates and play it with scripted input through the server's relay; prints the result the
# backend received, plays each replay the server stored back with `duelpitch --replay` (a result other than the
# reported one fails the run) and, last, the telemetry the collector took.
# Options: --points N (goals that win the two headless clients' match, default 3; the client's tour, tournament and
# friendly matches go to the game's own 5), --logs DIR (keep the programs' logs there, with each telemetry
# batch as a JSON line of telemetry.jsonl and each replay as replays/<report id>.vrp; by default a temporary folder,
# removed at the end unless a step failed), --cluster-rpc grpc (the cluster's calls over gRPC instead of NATS).
set -euo pipefail
case "${1:-}" in
  -h | --help)
    echo "usage: scripts/run.sh [--points N] [--logs DIR] [--cluster-rpc nats|grpc]"
    echo
    echo "Installs what is missing, builds, boots the client against its in-process fake backend, plays a new"
    echo "player's onboarding through, then plays online through a local match server: nats-server, etcd, the test"
    echo "backend and the match server on loopback; the client plays a tour match from its main menu on that server"
    echo "through the test backend, then a tournament match from its Events tab and a friendly match from a challenge,"
    echo "then two headless clients play a match there, and each stored replay is played back"
    echo "to the reported result. --points N: goals that win the two headless clients' match (1 to 99, default 3;"
    echo "the client's own matches go to the game's 5); --logs DIR: keep the programs' logs"
    echo "and the replays (DIR/replays/<report id>.vrp) there (else they go to a temporary folder, removed at the end)."
    echo "--cluster-rpc grpc: the cluster's calls between the test backend and the match server over gRPC (default nats)."
    exit 0
    ;;
esac
cd "$(dirname "$0")/.."
# Its own lines go to standard error, as every program of the run keeps standard output for log lines.
./scripts/install-deps.sh >&2
./scripts/build.sh >&2
exec ./build/apps/duelpitch-local-match/duelpitch-local-match "$@"
