#!/usr/bin/env bash
# A network namespace for the load program's clients (apps/duelpitch-load --client-netns), joined to this machine's
# own by a veth pair, so that the kernel's delivery to the clients does not run in the match server's sends, as with
# clients on other machines. Receive packet steering on the clients' side sends that delivery to the given cores.
#
#   scripts/load-netns.sh up [CPUS]   make (or remake) it; CPUS (a list such as 11-13, default: every core) takes
#                                     the delivery to the clients
#   scripts/load-netns.sh down        remove it (nothing to remove is no error)
#
# Then: duelpitch-load --server-address 10.197.0.1 --client-netns dp-load ...
# Needs root (ip netns, sysfs).
set -euo pipefail

readonly NS=dp-load
readonly HOST_DEV=dp-load0 CLIENT_DEV=dp-load1
readonly HOST_ADDR=10.197.0.1 CLIENT_ADDR=10.197.0.2

usage() {
  echo "usage: $0 up [CPUS] | down" >&2
  exit 64
}

# The hexadecimal mask sysfs takes for a list of cores such as 0,3,11-13.
cpu_mask() {
  python3 - "$1" <<'PY'
import sys
mask = 0
for part in sys.argv[1].split(","):
    low, _, high = part.partition("-")
    for cpu in range(int(low), int(high or low) + 1):
        mask |= 1 << cpu
words = []
while True:
    words.append("%08x" % (mask & 0xFFFFFFFF))
    mask >>= 32
    if not mask:
        break
print(",".join(reversed(words)))
PY
}

down() {
  # Removing one end of the pair removes both.
  ip link show "$HOST_DEV" >/dev/null 2>&1 && ip link delete "$HOST_DEV"
  [[ -e /run/netns/$NS ]] && ip netns delete "$NS"
  return 0
}

up() {
  local cpus=${1:-0-$(($(nproc --all) - 1))}
  [[ $cpus =~ ^[0-9]+(-[0-9]+)?(,[0-9]+(-[0-9]+)?)*$ ]] || { echo "$0: not a list of cores: $cpus" >&2; exit 64; }
  local mask
  mask=$(cpu_mask "$cpus")
  down
  ip netns add "$NS"
  ip link add "$HOST_DEV" type veth peer name "$CLIENT_DEV" netns "$NS"
  ip addr add "$HOST_ADDR/24" dev "$HOST_DEV"
  ip link set "$HOST_DEV" up
  ip -n "$NS" addr add "$CLIENT_ADDR/24" dev "$CLIENT_DEV"
  ip -n "$NS" link set "$CLIENT_DEV" up
  ip -n "$NS" link set lo up
  # Every receive queue (the sender's transmit queue picks one); sysfs shows the devices of the namespace it is
  # mounted in, and ip netns exec mounts the namespace's own.
  ip netns exec "$NS" sh -c "for q in /sys/class/net/$CLIENT_DEV/queues/rx-*; do echo $mask > \$q/rps_cpus; done"
  # Thousands of client sockets: room for their datagrams in each core's backlog (raised, never lowered).
  (($(sysctl -n net.core.netdev_max_backlog) >= 10000)) || sysctl -qw net.core.netdev_max_backlog=10000
  echo "$NS: clients at $CLIENT_ADDR, the match server at $HOST_ADDR; delivery to the clients on cores $cpus"
}

[[ $# -ge 1 ]] || usage
if [[ $(id -u) -ne 0 ]]; then
  echo "$0: needs root (ip netns and sysfs)" >&2
  exit 1
fi
case $1 in
  up) [[ $# -le 2 ]] || usage; up "${2:-}" ;;
  down) [[ $# -eq 1 ]] || usage; down ;;
  *) usage ;;
esac
