#!/usr/bin/env bash
# The window program on a virtual display in each language: it starts, shows its main window and
# ends with exit status 0 when its File menu's exit item is chosen by that language's mnemonic,
# which works only when the menu is the translated one.
#   tests/desktop/check_program_languages.sh PROGRAM     (runs itself again on its own Xvfb)
set -euo pipefail
program=$(realpath "${1:?the kavro executable}")
if [ -z "${KAVRO_ON_XVFB:-}" ]; then
  KAVRO_ON_XVFB=1 exec "$(dirname "$(realpath "$0")")/../../scripts/on_xvfb" "$0" "$program"
fi
config=$(mktemp -d)
trap 'rm -rf "$config"' EXIT
failures=0
fail() {
  echo "FAIL: $*" >&2
  failures=$((failures + 1))
}

# name | environment | arguments | the exit item's mnemonic
cases=(
  "English|LANG=C||x"
  "French switch|LANG=C|/F|q"
  "German switch|LANG=C|/G|b"
  "German desktop|LANG=de_DE.UTF-8||b"
  "a switch over the desktop|LANG=de_DE.UTF-8|/F|q"
)
for entry in "${cases[@]}"; do
  IFS='|' read -r name environment arguments key <<<"$entry"
  # shellcheck disable=SC2086
  env -u LC_ALL -u LC_MESSAGES QT_QPA_PLATFORM=xcb $environment XDG_CONFIG_HOME="$config" \
    "$program" $arguments \
    >"$config/out.txt" 2>&1 &
  pid=$!
  window=""
  for _ in $(seq 1 100); do
    window=$(xdotool search --onlyvisible --pid "$pid" --name 'Kavro$' 2>/dev/null | head -1) || true
    [ -n "$window" ] && break
    sleep 0.1
  done
  if [ -z "$window" ]; then
    fail "$name: no main window; it wrote: $(tail -5 "$config/out.txt")"
    kill "$pid" 2>/dev/null || true
    wait "$pid" 2>/dev/null || true
    continue
  fi
  sleep 0.5
  # The File menu is the action bar's first item.
  xdotool mousemove --window "$window" 20 10 click 1
  sleep 0.5
  xdotool key "$key"
  for _ in $(seq 1 100); do
    kill -0 "$pid" 2>/dev/null || break
    sleep 0.1
  done
  if kill -0 "$pid" 2>/dev/null; then
    fail "$name: still running after File > exit by '$key'"
    kill "$pid"
  fi
  status=0
  wait "$pid" || status=$?
  [ "$status" -eq 0 ] || fail "$name: ended with $status: $(tail -3 "$config/out.txt")"
done
[ "$failures" -eq 0 ] || { echo "$failures program language checks failed" >&2; exit 1; }
echo "program: starts and exits through its own File menu in English, French and German"
