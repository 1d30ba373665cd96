#!/usr/bin/env bash
# Installs the Debian packages the build needs, only when some are missing.
set -euo pipefail

PACKAGES=(
  build-essential cmake ninja-build pkg-config git
  nlohmann-json3-dev libcurl4-openssl-dev libcpp-httplib-dev libsqlite3-dev libssl-dev
  libfmt-dev libpng-dev libjpeg62-turbo-dev libutfcpp-dev libfribidi-dev libharfbuzz-dev libfreetype-dev
  fonts-dejavu-core libcli11-dev libgtest-dev libgmock-dev libbenchmark-dev sqlite3
  libsdl2-dev python3 strace
)

# --fuzz: clang and its fuzzer runtime too, for scripts/fuzz.sh (the build and the tests need neither).
if [ "${1:-}" = "--fuzz" ]; then PACKAGES+=(clang libclang-rt-dev); fi
# --clang: clang alone, for scripts/clang-build.sh.
if [ "${1:-}" = "--clang" ]; then PACKAGES+=(clang); fi

missing=()
for p in "${PACKAGES[@]}"; do
  if ! dpkg-query -W -f='${Status}' "$p" 2>/dev/null | grep -q "install ok installed"; then
    missing+=("$p")
  fi
done

if [ ${#missing[@]} -gt 0 ]; then
  echo "setup: installing ${missing[*]}"
  SUDO=""
  if [ "$(id -u)" -ne 0 ]; then SUDO="sudo"; fi
  export DEBIAN_FRONTEND=noninteractive
  $SUDO apt-get update -qq
  $SUDO apt-get install -y -qq --no-install-recommends "${missing[@]}"
fi
