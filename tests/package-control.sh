#!/usr/bin/env bash
# Usage: package-control.sh BUILD_FOLDER
# Makes the Debian package from the build as scripts/package does, into a folder of its own, and
# reads its control data: the package must bring what a match's sound needs on a fresh system
# (canberra, its PulseAudio backend and the sound theme), the face that the captions are set in and
# the plugins that draw the coins.
# Apt installs what a package recommends as well as what it depends on.
set -uo pipefail
build=$1
out=$(mktemp -d)
trap 'rm -rf "$out"' EXIT
cpack --config "$build/CPackConfig.cmake" -G DEB -B "$out" >"$out/cpack.log" 2>&1 ||
    { cat "$out/cpack.log"; exit 1; }
package=$(ls "$out"/tolvane_*.deb)

# The packages a field names, one a line, without versions; each of a choice counts.
named_in() { dpkg-deb -f "$package" "$1" | tr ',|' '\n\n' | sed 's/(.*)//; s/[[:space:]]//g'; }
brought=$(named_in Depends; named_in Recommends)
failed=0
# The coins are drawn by Qt's SVG plugins, in whichever package this Debian ships them.
svg_plugins=$(dpkg-query -S '*/qt6/plugins/iconengines/libqsvgicon.so' | sed 's/[:,].*//')
for needed in libcanberra0 libcanberra-pulse sound-theme-freedesktop fonts-yanone-kaffeesatz \
    "$svg_plugins"; do
    grep -qx "$needed" <<<"$brought" ||
        { echo "package-control: the package brings no $needed:"; dpkg-deb -f "$package" Depends \
              Recommends; failed=1; }
done
[ "$failed" -eq 0 ] && echo "package-control: the package brings what sound, captions and coins need"
exit "$failed"
