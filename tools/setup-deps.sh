#!/usr/bin/env bash
# Installs the Debian packages the build needs, when any is missing.
set -euo pipefail
packages=(
  build-essential cmake ninja-build ccache pkg-config python3 jq openssl unzip zip
  libssl-dev zlib1g-dev nlohmann-json3-dev libpugixml-dev libcurl4-openssl-dev
  libcpp-httplib-dev libasio-dev libzip-dev libglm-dev libspdlog-dev libfmt-dev
  libcli11-dev libdeflate-dev libicu-dev libsimdjson-dev tzdata libgtest-dev libgmock-dev libbenchmark-dev librecast-dev libstb-dev python3-pil
  python3-scipy python3-networkx python3-skimage
  clang libclang-rt-14-dev lld mold
)
missing=()
for p in "${packages[@]}"; do
  dpkg -s "$p" >/dev/null 2>&1 || missing+=("$p")
done
[ ${#missing[@]} -eq 0 ] && exit 0
echo "installing: ${missing[*]}"
sudo_cmd=()
[ "$(id -u)" -ne 0 ] && sudo_cmd=(sudo)
export DEBIAN_FRONTEND=noninteractive
"${sudo_cmd[@]}" apt-get update -qq
"${sudo_cmd[@]}" apt-get install -y -qq "${missing[@]}"
