#!/usr/bin/env bash
# Checks the sample game data, then starts the local play server and the client against it.
# The client reads a copy of data/ whose web addresses and server list point at the play
# server (the shipped files are never changed). With no display, or with --headless, the client
# runs headless for RUN_SECONDS (default 20) and prints what the player sees.
# Any other arguments go to the client.
set -euo pipefail
cd "$(dirname "$0")/.."
scripts/setup.sh
cmake --preset default >/dev/null
cmake --build --preset default --target gamedata playserver client_app
build/default/app/gamedata check data

work=$(mktemp -d)
server_pid=
cleanup() {
  if [[ -n "$server_pid" ]]; then
    kill "$server_pid" 2>/dev/null || true
    wait "$server_pid" 2>/dev/null || true
  fi
  rm -rf "$work"
}
trap cleanup EXIT

# Ports chosen by the system; the play server writes the client's data copy once it listens.
build/default/app/playserver --data data --api-port 0 --game-port 0 \
  --client-data "$work/data" >"$work/playserver.log" 2>&1 &
server_pid=$!
for _ in $(seq 1 100); do
  grep -q '^\[playserver\] Ready' "$work/playserver.log" 2>/dev/null && break
  if ! kill -0 "$server_pid" 2>/dev/null; then
    cat "$work/playserver.log" >&2
    exit 1
  fi
  sleep 0.1
done
if ! grep -q '^\[playserver\] Ready' "$work/playserver.log"; then
  echo "run: the play server did not start" >&2
  cat "$work/playserver.log" >&2
  exit 1
fi
grep '^\[playserver\]' "$work/playserver.log"

client=(build/default/app/client --data "$work/data" --persistent "$work/persistent")
headless=0
if [[ -z "${DISPLAY:-}" && -z "${WAYLAND_DISPLAY:-}" ]]; then
  headless=1
fi
for arg in "$@"; do
  [[ "$arg" == "--headless" ]] && headless=1
done
status=0
if ((headless)); then
  "${client[@]}" --headless --seconds "${RUN_SECONDS:-20}" "$@" || status=$?
else
  "${client[@]}" "$@" || status=$?
fi
echo "== play server log"
cat "$work/playserver.log"
exit "$status"
