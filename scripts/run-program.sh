#!/usr/bin/env bash
# Installs what is missing, builds, and starts the program (a first start lays out the starter database).
set -euo pipefail
cd "$(dirname "$0")/.."
bash scripts/install-deps.sh
cmake --preset default
cmake --build --preset default --target vrax-net-control
exec ./build/default/bin/vrax-net-control
