"""Has abc2midi turn one voice into notes, and takes its liberties back out."""
import re
import subprocess
import tempfile
from dataclasses import dataclass
from pathlib import Path

from .midi_file import NOTE_OFF, NOTE_ON, read_tracks
from .source import SongError

# Chords struck at once, loudness from the dynamics alone, accidentals as in printed music.
DIRECTIVES = ["%%MIDI chordattack 0", "%%MIDI nobeataccents", "%%MIDI ratio 3 1",
              "%%propagate-accidentals octave"]
LATENESS = 2  # abc2midi places notes and tempo changes one of its ticks, two of ours, late


@dataclass
class Note:
    start: int
    end: int
    pitch: int
    loudness: int


def play_voice(fields, bars):
    """Returns the notes of the bars, and all their other events."""
    header = ["X:1", "T:", *(f"{letter}:{fields[letter]}" for letter in "MLQK"), *DIRECTIVES]
    notes, others, sounding = [], [], {}
    for event in _convert(header, [f"{bar} |" for bar in bars]):
        kind = event.message[0] & 0xF0
        if kind == NOTE_ON:
            _, pitch, loudness = event.message
            sounding[pitch] = Note(event.tick - LATENESS, event.tick, pitch, loudness)
            notes.append(sounding[pitch])
        elif kind == NOTE_OFF:
            sounding[event.message[1]].end = event.tick
        else:
            others.append(event)
    return notes, others


def _convert(header, bars):
    lines = header + bars
    with tempfile.TemporaryDirectory() as folder:
        abc, midi = Path(folder, "voice.abc"), Path(folder, "voice.mid")
        abc.write_text("\n".join(lines) + "\n", encoding="utf-8")
        report = subprocess.run(["abc2midi", abc, "-o", midi], capture_output=True, text=True, check=False)
        if complaint := re.search(r"(?:Error|Warning) in line-char (\d+)-\d+ : (.*)", report.stdout):
            line = lines[min(int(complaint[1]), len(lines)) - 1]
            raise SongError(f"abc2midi says '{complaint[2].strip()}' near: {line.strip()}")
        report.check_returncode()
        return [event for track in read_tracks(midi.read_bytes()) for event in track]
