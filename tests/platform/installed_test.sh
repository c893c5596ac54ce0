#!/usr/bin/env bash
# The installed game: `cmake --install` lays out the program, its files, a desktop entry, an icon, a manual
# page and the licences, and tools/uninstall takes them all away again; started from another working
# folder, the program finds its files and keeps the player's data under XDG_DATA_HOME.
set -euo pipefail
build=$1
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT

if [ "${2:-}" != --with-display ]; then
    # The build keeps the list of the player's own last install: this one leaves it as it was.
    manifest=$build/install_manifest.txt
    cp "$manifest" "$work/manifest"
    cmake --install "$build" --prefix "$work/usr" >/dev/null
    cp "$work/manifest" "$manifest"
    for file in bin/quorvel share/applications/quorvel.desktop share/icons/hicolor/scalable/apps/quorvel.svg \
        share/quorvel/assets/dictionary/local_dictionary.csv share/man/man6/quorvel.6.gz \
        share/doc/quorvel/{copyright,changelog.gz,licences/MIT.txt,licences/OFL-1.1.txt,licences/Apache-2.0.txt,licences/Unicode.txt}; do
        [ -e "$work/usr/$file" ] || { echo "not installed: $file" >&2; exit 1; }
    done
    # The validator lets an entry with hints or warnings pass: here any remark of it is a fault.
    remarks=$(desktop-file-validate "$work/usr/share/applications/quorvel.desktop" 2>&1) || true
    [ -z "$remarks" ] || { echo "$remarks" >&2; exit 1; }
    cp -r "$work/usr" "$work/moved"  # the program finds its files wherever the tree lands

    # The uninstall takes away every file of the game and its own folders, and nothing of another program's.
    touch "$work/usr/share/applications/other.desktop" "$work/usr/bin/other"
    "$(dirname "$0")/../../tools/uninstall" "$work/usr" >/dev/null
    left=$(cd "$work/usr" && find . ! -type d -o -name '*quorvel*' | sort | xargs)
    [ "$left" = "./bin/other ./share/applications/other.desktop" ] || { echo "left after the uninstall: $left" >&2; exit 1; }
    if "$(dirname "$0")/../../tools/uninstall" "$work/usr" 2>/dev/null; then
        echo "a second uninstall found the game still there" >&2
        exit 1
    fi
    rm -rf "$work/usr"
    xvfb-run --auto-servernum --server-args='-screen 0 1400x900x24' "$0" "$work/moved/bin/quorvel" --with-display
    exit
fi

program=$1
mkdir "$work/elsewhere" "$work/home"
cd "$work/elsewhere"
XDG_DATA_HOME=$work/home SDL_VIDEODRIVER=x11 SDL_AUDIODRIVER=none "$program" &
timeout 60 xdotool search --sync --name '^Quorvel$' >/dev/null
timeout 120 bash -c "until grep -qsx entry_counter=1 '$work/home/quorvel/achievements.ini'; do sleep 0.1; done"
kill $!
wait $! || true
[ -z "$(ls -A "$work/elsewhere")" ] || { echo "wrote into the working folder: $(ls -A "$work/elsewhere")" >&2; exit 1; }
