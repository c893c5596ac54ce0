#!/usr/bin/env bash
# The installed game: `cmake --install` lays out the program, its files, a desktop entry, an icon, a manual
# page that names where they are and the licences, and tools/uninstall takes them all away again, with the
# folders that the install made; started from another working folder, the program finds its files and keeps
# the player's data under XDG_DATA_HOME.
set -euo pipefail
build=$1
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT

if [ "${2:-}" != --with-display ]; then
    # The build keeps the list of the player's own last install: these leave it as it was.
    manifest=$build/install_manifest.txt
    cp "$manifest" "$work/manifest"
    install_into() { cmake --install "$build" --prefix "$1" >/dev/null; cp "$work/manifest" "$manifest"; }
    uninstall_from() { "$(dirname "$0")/../../tools/uninstall" "$1"; }

    # Folders that were there before, empty or not, stay after the uninstall; those that the install made go.
    mkdir -p "$work/usr/share/icons/hicolor" "$work/usr/share/man/man1"
    install_into "$work/usr"
    for file in bin/quorvel share/applications/quorvel.desktop share/icons/hicolor/scalable/apps/quorvel.svg \
        share/quorvel/assets/dictionary/local_dictionary.csv share/man/man6/quorvel.6.gz \
        share/doc/quorvel/{copyright,changelog.gz,licences/MIT.txt,licences/OFL-1.1.txt,licences/Apache-2.0.txt,licences/Unicode.txt}; do
        [ -e "$work/usr/$file" ] || { echo "not installed: $file" >&2; exit 1; }
    done
    # The validator lets an entry with hints or warnings pass: here any remark of it is a fault.
    remarks=$(desktop-file-validate "$work/usr/share/applications/quorvel.desktop" 2>&1) || true
    [ -z "$remarks" ] || { echo "$remarks" >&2; exit 1; }
    # The manual page names the folders of this install, and no other.
    folders=$(gzip -dc "$work/usr/share/man/man6/quorvel.6.gz" | sed -n 's/\\-/-/g; s/^\.I \(\/.*\)/\1/p' | xargs)
    named="$work/usr/share/quorvel/assets $work/usr/share/doc/quorvel/README.md"
    [ "$folders" = "$named" ] || { echo "the manual page names $folders, not $named" >&2; exit 1; }
    for file in $named; do [ -e "$file" ] || { echo "the manual page names $file, which is not there" >&2; exit 1; }; done
    cp -r "$work/usr" "$work/moved"  # the program finds its files wherever the tree lands

    # The uninstall takes away every file of the game and the folders that the install made once they are
    # empty, and nothing of another program's.
    touch "$work/usr/share/applications/other.desktop" "$work/usr/bin/other"
    uninstall_from "$work/usr" >/dev/null
    left=$(cd "$work/usr" && find . -mindepth 1 | sort | xargs)
    kept="./bin ./bin/other ./share ./share/applications ./share/applications/other.desktop ./share/icons"
    kept+=" ./share/icons/hicolor ./share/man ./share/man/man1"
    [ "$left" = "$kept" ] || { echo "left after the uninstall: $left" >&2; exit 1; }
    if uninstall_from "$work/usr" 2>/dev/null; then
        echo "a second uninstall found the game still there" >&2
        exit 1
    fi
    rm -rf "$work/usr"

    # Into a prefix that is not there yet, installed twice: the second install keeps the first one's folders
    # as made by the install, and the uninstall leaves nothing, the prefix's own folders included.
    install_into "$work/new/opt/quorvel"
    install_into "$work/new/opt/quorvel"
    uninstall_from "$work/new/opt/quorvel" >/dev/null
    [ ! -e "$work/new" ] || { echo "left after the uninstall: $(cd "$work" && find new | xargs)" >&2; exit 1; }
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
