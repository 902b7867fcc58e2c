#!/usr/bin/env bash
# Builds Vornel1 (installing what it needs) and runs the whole test suite; fails on any failure.
set -euo pipefail
root="$(cd "$(dirname "${BASH_SOURCE[0]}")/.." && pwd)"
"$root/scripts/setup.sh"
cd "$root"
ctest --preset default --parallel "$(nproc)"
