#!/usr/bin/env bash
# Builds the Debian package from an optimised build of the program: installs what the build needs,
# configures and builds the "package" preset, and lets CPack make build/package/vrax-net-control_*.deb
# with the package dependencies that dpkg-shlibdeps finds. Install it with
#   apt-get install ./build/package/vrax-net-control_*.deb
set -euo pipefail
cd "$(dirname "$0")/.."
bash scripts/install-deps.sh
cmake --preset package
cmake --build --preset package
rm -f build/package/vrax-net-control_*.deb
cpack --preset package

deb=$(ls build/package/vrax-net-control_*.deb)
# The packaged program finds its data beside itself; no folder of this machine may be in it.
contents=$(mktemp -d)
trap 'rm -rf "$contents"' EXIT
dpkg-deb -x "$deb" "$contents"
if strings "$contents/usr/bin/vrax-net-control" | grep -F "$PWD"; then
  echo "the packaged program names a folder of this machine" >&2
  exit 1
fi
dpkg-deb --field "$deb" Package Version Architecture Depends
echo "built $deb"
