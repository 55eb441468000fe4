#!/usr/bin/env bash
# The Debian package: built by CPack, passed by lintian without errors, installed with dpkg,
# used from the installed paths and removed again, leaving the machine as it was.
# Needs root. tests/desktop/check_package.sh BUILD_DIR
set -euo pipefail
cd "$(dirname "$0")/../.."
build=$(realpath "${1:?build folder}")
work=$(mktemp -d)
failures=0
fail() {
  echo "FAIL: $*" >&2
  failures=$((failures + 1))
}

if dpkg-query -W -f='${Status}' kavro 2>/dev/null | grep -q 'install ok installed'; then
  echo "kavro is installed already; the package test installs and removes it, so it stops here" >&2
  exit 1
fi

(cd "$build" && cpack -G DEB -B "$work/out" >"$work/cpack.txt" 2>&1) || { cat "$work/cpack.txt" >&2; exit 1; }
package=$(ls "$work"/out/kavro_*.deb)
lintian --no-tag-display-limit "$package" >"$work/lintian.txt" 2>&1 || true
if grep -q '^E:' "$work/lintian.txt"; then
  fail "lintian finds errors:"
  grep '^E:' "$work/lintian.txt" >&2
fi

# dpkg waits for nobody: another installation on the machine holds its lock for a while.
dpkg_run() {
  local attempt
  for attempt in $(seq 1 60); do
    if dpkg "$@" >"$work/dpkg.txt" 2>&1; then return 0; fi
    grep -q 'lock' "$work/dpkg.txt" || { cat "$work/dpkg.txt" >&2; return 1; }
    sleep 2
  done
  cat "$work/dpkg.txt" >&2
  return 1
}
removed() {
  dpkg_run --purge kavro || true
  rm -rf "$work"
}
trap removed EXIT
dpkg_run -i "$package" || { fail "dpkg -i failed"; exit 1; }

loan=(--amount 10000 --rate 12 --years 1 --loan-date 01/01/1996 --first-payment 02/01/1996)
payment=$(/usr/bin/kavro-cli solve "${loan[@]}" | sed -n 's/^Payment *\([0-9.,]*\).*/\1/p')
[ "$payment" = "888.49" ] || fail "installed kavro-cli solves a payment of '$payment', want 888.49"
/usr/bin/kavro-cli report schedule "${loan[@]}" --format user >"$work/report.txt" ||
  fail "installed kavro-cli cannot print a report"
grep -q 'A M O R T I Z A T I O N' "$work/report.txt" || fail "the report has no title"

manual=$(MANWIDTH=80 man kavro-cli 2>&1 | col -b)
for heading in "EXIT STATUS" "FILES" "EXAMPLES" "--lines-per-page"; do
  grep -q -- "$heading" <<<"$manual" || fail "man kavro-cli does not show '$heading'"
done

# The shared MIME database's trigger ran: a saved loan has the package's type system-wide.
/usr/bin/kavro-cli save "$work/car" "${loan[@]}"
got=$(env -u XDG_DATA_HOME -u XDG_DATA_DIRS XDG_CURRENT_DESKTOP=GNOME xdg-mime query filetype "$work/car")
[ "$got" = application/x-kavro-loan ] || fail "after installing, a saved loan has the type '$got'"

# The window program, started as the desktop starts it from the menu entry with a loan file, on a
# virtual display, and ended through its File menu.
[ -x /usr/bin/kavro ] || fail "the package has no /usr/bin/kavro"
exec_line=$(sed -n 's/^Exec=//p' /usr/share/applications/org.kavro.Kavro.desktop)
cat >"$work/menu_start.sh" <<SCRIPT
#!/usr/bin/env bash
env -u LC_ALL -u LC_MESSAGES LANG=C QT_QPA_PLATFORM=xcb XDG_CONFIG_HOME="$work/config" ${exec_line//%f/"$work/car"} &
pid=\$!
for _ in \$(seq 1 100); do
  window=\$(xdotool search --onlyvisible --pid "\$pid" --name 'Kavro\$' 2>/dev/null | head -1) && [ -n "\$window" ] && break
  sleep 0.1
done
[ -n "\$window" ] || { echo "no main window"; kill "\$pid"; exit 1; }
sleep 1
xdotool mousemove --window "\$window" 20 10 click 1
sleep 0.5
xdotool key x
for _ in \$(seq 1 100); do kill -0 "\$pid" 2>/dev/null || break; sleep 0.1; done
kill -0 "\$pid" 2>/dev/null && { echo "still running after File > Exit"; kill "\$pid"; }
wait "\$pid"
SCRIPT
chmod +x "$work/menu_start.sh"
timeout 60 scripts/on_xvfb "$work/menu_start.sh" >"$work/kavro.txt" 2>&1 ||
  fail "kavro from the menu entry's command: $(tail -3 "$work/kavro.txt")"

dpkg_run --purge kavro || fail "dpkg --purge failed"
for path in /usr/bin/kavro-cli /usr/lib/kavro /usr/share/doc/kavro /usr/share/mime/packages/kavro-loan.xml \
  /usr/share/applications/org.kavro.Kavro.desktop; do
  [ ! -e "$path" ] || fail "$path is left after removing the package"
done
got=$(env -u XDG_DATA_HOME -u XDG_DATA_DIRS XDG_CURRENT_DESKTOP=GNOME xdg-mime query filetype "$work/car")
[ "$got" != application/x-kavro-loan ] || fail "the MIME database keeps the type after removal"

[ "$failures" -eq 0 ] || { echo "$failures package checks failed" >&2; exit 1; }
echo "package: lintian without errors, installs, runs, renders its manual page, removes cleanly"
