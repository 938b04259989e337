#!/usr/bin/env bash
# Starts the main job.
set -euo pipefail
cd "$(dirname "$0")/.."
scripts/setup.sh
echo "There is no runnable program yet: the game-data tool and the client come later."
