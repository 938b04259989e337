#!/usr/bin/env bash
# Installs the Debian packages the build, the tests and the benchmarks need.
# Idempotent: only what is missing is installed.
set -euo pipefail

packages=(
  cmake ninja-build ccache g++ clang libclang-rt-14-dev clang-format pkg-config
  openssl libssl-dev
  googletest libgtest-dev libgmock-dev libbenchmark-dev
  nlohmann-json3-dev liblz4-dev libmsgpack-cxx-dev libasio-dev
  libcurl4-openssl-dev libglm-dev libbullet-dev librecast-dev
  libicu-dev libfmt-dev libcpp-httplib-dev libstb-dev
  libsdl2-dev libimgui-dev xvfb fonts-dejavu-core
)

missing=()
for p in "${packages[@]}"; do
  status=$(dpkg-query -W -f='${Status}' "$p" 2>/dev/null || true)
  [[ "$status" == "install ok installed" ]] || missing+=("$p")
done

if ((${#missing[@]} == 0)); then
  echo "setup: all build packages are installed"
  exit 0
fi

if [[ $(id -u) -ne 0 ]]; then
  echo "setup: these Debian packages are missing: ${missing[*]}" >&2
  echo "setup: install them as root: apt-get install -y ${missing[*]}" >&2
  exit 1
fi

echo "setup: installing ${missing[*]}"
export DEBIAN_FRONTEND=noninteractive
apt-get update -qq
apt-get install -y -qq --no-install-recommends "${missing[@]}"
