#!/usr/bin/env python3
"""Builds the songs of assets/songs, which its README explains.

  build_songs.py midi OUT.mid SONG.abc            one song's MIDI file
  build_songs.py catalogue OUT.json SONG.abc...   the catalogue of these songs
"""
import json
import sys
from contextlib import contextmanager
from pathlib import Path

sys.dont_write_bytecode = True
from songs.catalogue import TABS, catalogue, song_entry
from songs.midi_file import format0_file
from songs.performance import perform
from songs.source import SongError, read_source


@contextmanager
def mistakes_reported_for(path):
    try:
        yield
    except SongError as error:
        sys.exit(f"{path}: {error}")


def build_midi(path):
    with mistakes_reported_for(path):
        return format0_file(perform(read_source(path)))


def listed_song(path):
    with mistakes_reported_for(path):
        source, tab = read_source(path), path.parent.name
        if tab not in TABS:
            raise SongError(f"no tab has the folder {tab}")
        return tab, int(source.fields["X"]), song_entry(source, f"songs/{tab}/{path.stem}.mid")


def build_catalogue(paths):
    with mistakes_reported_for("catalogue"):
        return json.dumps(catalogue([listed_song(path) for path in paths]), ensure_ascii=False).encode()


def main(arguments):
    match arguments:
        case ["midi", out, song]:
            content = build_midi(Path(song))
        case ["catalogue", out, *songs]:
            content = build_catalogue(map(Path, songs))
        case _:
            sys.exit(__doc__)
    Path(out).parent.mkdir(parents=True, exist_ok=True)
    Path(out).write_bytes(content)


if __name__ == "__main__":
    main(sys.argv[1:])
