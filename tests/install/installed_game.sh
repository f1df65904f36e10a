#!/usr/bin/env bash
# Installs the game into a fresh prefix and checks it from another folder, so that it must find its content, sounds
# and music through the installed layout rather than through the source tree.
#   installed_game.sh BUILD_FOLDER
set -euo pipefail
build=$1
prefix=$(mktemp -d)
trap 'rm -rf "$prefix"' EXIT

cmake --install "$build" --prefix "$prefix" >/dev/null
cmake --install "$build" --prefix "$prefix" --component drive >/dev/null

fail() { echo "installed game: $*" >&2; exit 1; }
for file in bin/embers share/applications/three-embers.desktop share/icons/hicolor/scalable/apps/three-embers.svg \
    share/three-embers/content/scenes/boot.yaml; do
    [[ -s $prefix/$file ]] || fail "$file is missing"
done
grep -qx 'Icon=three-embers' "$prefix/share/applications/three-embers.desktop" || fail "the entry names another icon"
for sound in "$build"/sounds/*.ogg; do
    [[ -s $prefix/share/three-embers/sounds/${sound##*/} ]] || fail "sounds/${sound##*/} is missing"
done

cd /
"$prefix/bin/embers" --version >/dev/null
"$prefix/bin/embers-drive" --check-content
printf 'scene level_01\nwait 1\n' | "$prefix/bin/embers-drive" -

# It must be the installed content that was checked: with a piece of it gone, the same check fails.
rm "$prefix/share/three-embers/content/scenes/boot.yaml"
if "$prefix/bin/embers-drive" --check-content >/dev/null 2>&1; then fail "the check read some other content"; fi
