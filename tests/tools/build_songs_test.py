"""The song builder: what a source sounds like, and which mistakes fail the build."""
import sys
import tempfile
import unittest
from pathlib import Path

sys.dont_write_bytecode = True
sys.path.insert(0, str(Path(__file__).resolve().parents[2] / "tools" / "assets"))
from songs.catalogue import catalogue, song_entry
from songs.midi_file import DIVISION, NOTE_OFF, NOTE_ON, TEMPO
from songs.performance import perform
from songs.source import SongError, read_source

HEADER = "X:1\nT:Title\nC:Composer\nM:3/4\nL:1/4\nQ:1/4=100\nK:G\n"
LEFT_PEDAL_DOWN = bytes([0xB1, 64, 127])


def source(right, left, entry=""):
    with tempfile.TemporaryDirectory() as folder:
        path = Path(folder, "song.abc")
        path.write_text(f"{HEADER}{entry}\nV:R\n{right}\nV:L\n{left}\n", encoding="utf-8")
        return read_source(path)


def keys(events, status):
    """(quarter notes from the start, pitch) of the events with this status byte."""
    return [(tick / DIVISION, message[1]) for tick, message in events if message[0] == status]


class Performance(unittest.TestCase):
    def test_pads_the_pickup_and_plays_out_repeats_exactly_on_the_grid(self):
        events = perform(source("D |: [GB] (3A/B/c/ F |1 G2 D :|2 G3 |]", "z |: G,3 |1 D,3 :|2 G,3 |]"))
        bar = [(0, 67), (0, 71), (1, 69), (4 / 3, 71), (5 / 3, 72), (2, 66)]
        expected = [(2, 62), *((3 + at, pitch) for at, pitch in bar), (6, 67), (8, 62),
                    *((9 + at, pitch) for at, pitch in bar), (12, 67)]
        self.assertEqual([(round(at * DIVISION), pitch) for at, pitch in keys(events, NOTE_ON)],
                         [(round(at * DIVISION), pitch) for at, pitch in expected])
        self.assertEqual(keys(events, NOTE_ON | 1), [(3, 55), (6, 50), (9, 55), (12, 55)])
        self.assertEqual(keys(events, NOTE_OFF | 1), [(6, 55), (9, 50), (12, 55), (15, 55)])

    def test_voices_that_meet_on_a_key_take_turns(self):
        events = perform(source("G3 & G B G |]", "G, B2 |]"))
        self.assertEqual(keys(events, NOTE_ON), [(0, 67), (1, 71), (2, 67)])
        self.assertEqual(keys(events, NOTE_OFF), [(2, 67), (2, 71), (3, 67)])
        self.assertEqual(keys(events, NOTE_ON | 1), [(0, 55)])

    def test_tempo_changes_and_the_pedal_fall_on_their_notes(self):
        events = perform(source("G3 | [Q:1/4=60] A3 |]", "G, z2 | !ped! D,3 |]"))
        self.assertEqual([tick for tick, message in events if message.startswith(TEMPO)], [0, 3 * DIVISION])
        self.assertEqual([tick for tick, message in events if message == LEFT_PEDAL_DOWN], [3 * DIVISION])

    def test_mistakes_are_named(self):
        for right, left, complaint in [
            ("G3 | A2 | G3 |]", "G,3 | D,3 | G,3 |]", "V:R, bar 2 .* 2 units"),
            ("G3 | G4 |]", "G,3 | G,3 |]", "V:R, bar 2 .* 4 units"),
            ("G3 |]", "G,3 & D,2 |]", "V:L, bar 1 .* 2 and 3 units"),
            ("D | G3 :|", "z | G,3 :|", "V:R, bar 1 .* 1 units"),
            ("G3 | G3 |]", "G,3 |]", "2 bars and the left 1"),
            ("{A}G3 |]", "G,3 |]", "cannot read"),
            ("G3- | A3 |]", "G,3 | G,3 |]", "abc2midi says"),
            ("G3 |]", "G,,,,3 |]", "88 keys"),
            ("G3 |]", "z3 |]", "only 0 notes"),
        ]:
            with self.subTest(right=right, left=left), self.assertRaisesRegex(SongError, complaint):
                perform(source(right, left))


class Catalogue(unittest.TestCase):
    def test_lists_a_tabs_songs_by_place_with_their_own_values(self):
        plain = song_entry(source("", ""), "plain.mid")
        slow = song_entry(source("", "", "%%entry songSpeed3 12"), "slow.mid")
        bach = catalogue([("bach", 10, plain), ("bach", 9, slow)])["list_categories"][5]
        self.assertEqual((bach[17::40], bach[5::40]), (["slow.mid", "plain.mid"], [12, 22.4]))
        with self.assertRaisesRegex(SongError, "both X:9"):
            catalogue([("bach", 9, plain), ("bach", 9, slow)])

    def test_refuses_values_that_the_game_cannot_use(self):
        for value in "songSpeed1 60", "songSpeed3 30", "speed 20", "songSpeed2 fast":
            with self.subTest(value), self.assertRaises(SongError):
                song_entry(source("", "", f"%%entry {value}"), "song.mid")


if __name__ == "__main__":
    unittest.main()
