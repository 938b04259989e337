#!/usr/bin/env bash
# Starts the main job.
set -euo pipefail
cd "$(dirname "$0")/.."
scripts/setup.sh
cmake --preset default >/dev/null && cmake --build --preset default --target gamedata && exec build/default/app/gamedata check data
