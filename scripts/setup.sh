#!/usr/bin/env bash
# Installs the Debian packages the build needs, only those that are missing;
# with the argument "clang" (or CXX naming clang) also clang and its
# sanitizer and libFuzzer runtimes.
set -euo pipefail

packages=(cmake ninja-build g++ libgtest-dev libgmock-dev libboost-dev
          libboost-date-time-dev nlohmann-json3-dev ccache libbenchmark-dev
          libpugixml-dev libexpat1-dev pkg-config clang-format)
if [ "${1:-}" = clang ] || [[ "${CXX:-}" == *clang* ]]; then
  packages+=(clang libclang-rt-dev)
fi
missing=()
for package in "${packages[@]}"; do
  if ! dpkg-query -W -f='${Status}' "$package" 2>/dev/null | grep -q "install ok installed"; then
    missing+=("$package")
  fi
done
if ((${#missing[@]})); then
  echo "Installing: ${missing[*]}"
  sudo_cmd=()
  if [ "$(id -u)" -ne 0 ]; then sudo_cmd=(sudo); fi
  "${sudo_cmd[@]}" apt-get update -qq
  DEBIAN_FRONTEND=noninteractive "${sudo_cmd[@]}" apt-get install -y -qq --no-install-recommends "${missing[@]}"
fi
