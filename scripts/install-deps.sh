#!/usr/bin/env bash
# Installs the Debian 12 packages the build needs, only when some are missing.
set -euo pipefail
packages=(cmake g++ ninja-build pkg-config qt6-base-dev qt6-multimedia-dev qtkeychain-qt6-dev
          libsodium-dev libx11-dev libxtst-dev libbenchmark-dev fonts-dejavu-core
          # the install check and the Debian package: desktop entry and metainfo validators, an X
          # server, window lister and key presser, dpkg-shlibdeps, file and strings
          desktop-file-utils appstream xvfb x11-utils xdotool dpkg-dev file binutils
          # the PDF tests read the text back: pdftotext, pdfinfo, pdffonts
          poppler-utils
          # the fuzz targets (fuzz/): clang and its libFuzzer runtime
          clang libclang-rt-14-dev)
missing=()
for p in "${packages[@]}"; do
  dpkg-query -W -f='${Status}' "$p" 2>/dev/null | grep -q "install ok installed" || missing+=("$p")
done
[ ${#missing[@]} -eq 0 ] && exit 0
as_root=()
[ "$(id -u)" -eq 0 ] || as_root=(sudo)
"${as_root[@]}" apt-get update -qq
DEBIAN_FRONTEND=noninteractive "${as_root[@]}" apt-get install -y -qq --no-install-recommends "${missing[@]}"
