#!/usr/bin/env bash
# Installs the Debian packages the build, the tests, the benchmarks and the
# programs need, on a bare Debian 12 as well: --no-install-recommends brings
# nothing beyond what is listed, so the tools CMake calls are listed too.
# Idempotent: only missing packages are installed, and the package lists are
# refreshed once, only when something is missing. With --fuzz, also the
# compiler of the fuzz pass: clang-16 with its libFuzzer and sanitizer runtimes
# (left out of the default install, which builds with g++). With --list, only
# prints the package names, one line, for a caller that installs them itself.
set -euo pipefail

packages=(
  cmake ninja-build g++ lld pkg-config libgtest-dev libgmock-dev libbenchmark-dev
  nlohmann-json3-dev
  libprotobuf-dev protobuf-compiler
  libgrpc++-dev protobuf-compiler-grpc
  libenet-dev
  libssl-dev
  libcurl4-openssl-dev
  libasio-dev
  libicu-dev
  libnats-dev nats-server etcd-server etcd-client
  libcpp-httplib-dev
  libpng-dev libjpeg62-turbo-dev
  clang-format
  python3
)
list=0
for arg in "$@"; do
  case "$arg" in
    --fuzz) packages+=(clang-16 libclang-rt-16-dev) ;;
    --list) list=1 ;;
    *) echo "install-deps.sh: unknown option $arg" >&2; exit 2 ;;
  esac
done
if [ "$list" -eq 1 ]; then
  echo "${packages[*]}"
  exit 0
fi

missing=()
for p in "${packages[@]}"; do
  if ! dpkg-query -W -f='${Status}' "$p" 2>/dev/null | grep -q 'install ok installed'; then
    missing+=("$p")
  fi
done

if [ ${#missing[@]} -eq 0 ]; then
  exit 0
fi

sudo=""
if [ "$(id -u)" -ne 0 ]; then sudo="sudo"; fi
echo "installing: ${missing[*]}"
$sudo apt-get update -qq
DEBIAN_FRONTEND=noninteractive $sudo apt-get install -y -qq --no-install-recommends "${missing[@]}"
