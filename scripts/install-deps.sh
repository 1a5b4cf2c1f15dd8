#!/usr/bin/env bash
# Installs the Debian packages Tankyard builds, tests and runs with. Does nothing when all of
# them are present already. Runs apt-get as root, or through sudo.
# Usage: bash scripts/install-deps.sh [--peer] [--fuzz]
#   --peer  also node and npm, which the peer benchmark (bench/peer/run.sh) needs
#   --fuzz  also clang 14 and its libFuzzer runtime, which the fuzz preset (tests/fuzz) needs
set -euo pipefail

peer=no
fuzz=no
for argument in "$@"; do
  case "$argument" in
    --peer) peer=yes ;;
    --fuzz) fuzz=yes ;;
    *)
      echo "install-deps.sh: unknown option $argument; usage: bash scripts/install-deps.sh [--peer] [--fuzz]" >&2
      exit 2
      ;;
  esac
done

packages=(
  build-essential cmake ninja-build pkg-config git
  libgmp-dev libsqlite3-dev libcurl4-openssl-dev libssl-dev
  nlohmann-json3-dev libglm-dev libtinygltf-dev libstb-dev libcli11-dev
  libsdl2-dev libsdl2-mixer-dev libepoxy-dev libimgui-dev fonts-dejavu-core
  libgtest-dev libgmock-dev libbenchmark-dev libcpp-httplib-dev
  libx11-dev xvfb xauth xdotool
)

# A node from outside Debian's archive usually brings its own npm and conflicts with Debian's
# npm package, so working commands count as installed.
if [ "$peer" = yes ] && ! { command -v node && command -v npm; } >/dev/null; then
  packages+=(nodejs npm)
fi

if [ "$fuzz" = yes ]; then
  packages+=(clang-14 libclang-rt-14-dev)
fi

missing=()
for package in "${packages[@]}"; do
  if ! dpkg-query -W -f='${Status}' "$package" 2>/dev/null | grep -q "install ok installed"; then
    missing+=("$package")
  fi
done

if [ ${#missing[@]} -eq 0 ]; then
  exit 0
fi

echo "Installing: ${missing[*]}"
sudo_cmd=()
if [ "$(id -u)" -ne 0 ]; then
  sudo_cmd=(sudo)
fi
export DEBIAN_FRONTEND=noninteractive
"${sudo_cmd[@]}" apt-get update -qq
"${sudo_cmd[@]}" apt-get install -y -qq --no-install-recommends "${missing[@]}"
