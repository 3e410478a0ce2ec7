#!/usr/bin/env bash
# Installs what the build, the tests and the programs need on Debian 12 (run as root).
# Quick and quiet when everything is already there.
set -euo pipefail
packages=(g++ cmake ninja-build libgtest-dev libgmock-dev libbenchmark-dev qt6-base-dev
          fonts-liberation2 poppler-utils xvfb xauth openbox xdotool x11-utils x11-xkb-utils
          qt6-qpa-plugins python3 imagemagick libxcb1-dev)
missing=()
for p in "${packages[@]}"; do
    dpkg-query -W -f='${Status}' "$p" 2>/dev/null | grep -q "install ok installed" || missing+=("$p")
done
if [ ${#missing[@]} -gt 0 ]; then
    export DEBIAN_FRONTEND=noninteractive
    apt-get update -qq
    apt-get install -y -qq --no-install-recommends "${missing[@]}" >/dev/null
fi
