#!/usr/bin/env bash
# The screenshots the AppStream metainfo names: each at the project's address for this version,
# with a caption; each made by kavro_screens under that name, a sound PNG of a sensible size that
# is not of one colour; each in the folder the build renders for the release and in the installed
# layout; and the metainfo still validates. tests/desktop/check_screenshots.sh BUILD_DIR
set -euo pipefail
cd "$(dirname "$0")/../.."
build=$(realpath "${1:?build folder}")
metainfo=desktop/org.kavro.Kavro.metainfo.xml
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
failures=0
fail() {
  echo "FAIL: $*" >&2
  failures=$((failures + 1))
}

appstreamcli validate --no-net "$metainfo" >/dev/null ||
  fail "metainfo does not validate: $(appstreamcli validate --no-net "$metainfo")"

version=$(sed -n 's/^set(CPACK_PACKAGE_VERSION "\(.*\)")$/\1/p' "$build/CPackConfig.cmake")
base="https://kavro.org/screenshots/$version/"
mapfile -t images < <(grep -o '<image[^>]*>[^<]*</image>' "$metainfo" | sed 's/<[^>]*>//g')
[ "${#images[@]}" -ge 2 ] || fail "the metainfo names ${#images[@]} screenshots"
screenshots=$(grep -c '<screenshot[ >]' "$metainfo")
captions=$(grep -c '<caption>[^<]' "$metainfo")
[ "$screenshots" -eq "$captions" ] || fail "$screenshots screenshots but $captions captions"
defaults=$(grep -c '<screenshot type="default">' "$metainfo")
[ "$defaults" -eq 1 ] || fail "$defaults default screenshots, want 1"

# A fresh run of the tool, as the build makes them.
QT_QPA_PLATFORM=offscreen "$build/bin/kavro_screens" "$work/made" >/dev/null 2>"$work/tool.err" ||
  fail "kavro_screens failed: $(cat "$work/tool.err")"
DESTDIR=$work/root cmake --install "$build" --prefix /usr >/dev/null
names=()
for url in "${images[@]}"; do
  name=${url#"$base"}
  if [ "$name" = "$url" ] || [[ $name == */* ]] || [[ $name != *.png ]]; then
    fail "$url is not a picture below $base"
    continue
  fi
  names+=("$name")
  if facts=$(tests/desktop/png_facts.py "$work/made/$name" 2>&1); then
    read -r _ width height distinct <<<"$facts"
    [ "$width" -ge 600 ] && [ "$width" -le 3840 ] && [ "$height" -ge 400 ] &&
      [ "$height" -le 2160 ] || fail "$name is $width x $height"
    [ "$distinct" -ge 32 ] || fail "$name looks blank ($distinct distinct bytes)"
  else
    fail "kavro_screens made no sound $name: $facts"
  fi
  [ -f "$build/screenshots/$version/$name" ] || fail "the build did not render $name"
  [ -f "$work/root/usr/share/kavro/screenshots/$name" ] || fail "$name is not installed"
done
installed=$(find "$work/root/usr/share/kavro/screenshots" -name '*.png' 2>/dev/null | wc -l)
[ "$installed" -eq "${#names[@]}" ] ||
  fail "$installed screenshots installed, the metainfo names ${#names[@]}"

[ "$failures" -eq 0 ] || { echo "$failures screenshot checks failed" >&2; exit 1; }
echo "screenshots: the ${#names[@]} the metainfo names are made, rendered for the release and installed"
