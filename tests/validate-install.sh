#!/usr/bin/env bash
# Installs the build into a scratch DESTDIR and holds the desktop files to the validators:
# any complaint at all, error or warning, fails.
set -euo pipefail
build=$1
root=$(mktemp -d)
trap 'rm -rf "$root"' EXIT

DESTDIR="$root" cmake --install "$build" --prefix /usr >/dev/null
share="$root/usr/share"
id=io.github.tolvane.game
failed=0
for file in "$root/usr/bin/tolvane" "$share/icons/hicolor/scalable/apps/$id.svg" \
    "$share/man/man6/tolvane.6.gz" "$share/doc/tolvane/copyright"; do
    [ -f "$file" ] || { echo "not installed: ${file#"$root"}"; failed=1; }
done

# The menu and the dock show the icon the launcher names, so it must be one that is installed.
icon=$(sed -n 's/^Icon=//p' "$share/applications/$id.desktop")
compgen -G "$share/icons/hicolor/*/apps/$icon.svg" >/dev/null ||
    compgen -G "$share/icons/hicolor/*/apps/$icon.png" >/dev/null ||
    { echo "the launcher names the icon '$icon', which is not installed"; failed=1; }

# The software centre's Launch button starts the launcher AppStream names, so it must be installed.
launchable=$(sed -n 's|.*<launchable type="desktop-id">\(.*\)</launchable>.*|\1|p' \
    "$share/metainfo/$id.metainfo.xml")
[ -n "$launchable" ] && [ -f "$share/applications/$launchable" ] ||
    { echo "AppStream names the launcher '$launchable', which is not installed"; failed=1; }

# The package brings the face the rules and counters are set in where the designed one is missing;
# without it a fresh install shows them in a wide fallback face.
face=$(fc-list 'Yanone Kaffeesatz' file | head -n 1 | sed 's/: *$//')
face_package=$(dpkg -S "$face" 2>/dev/null | cut -d: -f1)
depends=$(sed -n 's/^set(CPACK_DEBIAN_PACKAGE_DEPENDS "\(.*\)")$/\1/p' "$build/CPackConfig.cmake")
[ -n "$face_package" ] && [[ ", $depends," == *", $face_package,"* ]] ||
    { echo "the package depends on '$depends', not on the rule face's '${face_package:-?}'"
      failed=1; }

# desktop-file-validate exits 0 on some errors, so its silence is the verdict.
complaints=$(desktop-file-validate "$share/applications/$id.desktop" 2>&1) || true
[ -z "$complaints" ] || { echo "$complaints"; failed=1; }

# The project has no homepage, and names none it does not have: newer validators (Debian 13's)
# warn of exactly that, and fail for it, which is the one complaint taken.
status=0
appstreamcli validate --no-net --pedantic "$share/metainfo/$id.metainfo.xml" >"$root/appstream.txt" \
    2>&1 || status=$?
complaints=$(grep -E '^[EW]:' "$root/appstream.txt" | grep -v '^W: [^ ]*: url-homepage-missing$' ||
    true)
if [ -n "$complaints" ] || { [ "$status" -ne 0 ] && ! grep -q '^W: .*url-homepage-missing$' \
    "$root/appstream.txt"; }; then
    cat "$root/appstream.txt"
    failed=1
fi

[ "$failed" -eq 0 ] && echo "installed files are complete and valid"
exit "$failed"
