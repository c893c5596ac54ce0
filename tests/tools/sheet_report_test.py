"""quorvel-sheet-report: its counts on a small file of known shapes, its comparison of two reports, its
dump of an engraving and the folders that it cannot read.

    sheet_report_test.py SHEET_REPORT
"""
import struct
import subprocess
import sys
import tempfile
import unittest
from pathlib import Path

PROGRAM = sys.argv.pop(1)
DIVISION = 480
BAR = 4 * DIVISION


def run(*arguments):
    return subprocess.run([PROGRAM, *arguments], capture_output=True, text=True, timeout=600)


def variable_length(number):
    out = [number & 0x7F]
    while number > 0x7F:
        number >>= 7
        out.insert(0, (number & 0x7F) | 0x80)
    return bytes(out)


def midi_file(notes):
    """A format-0 file in 4/4 of (start, length, note) on channel 1."""
    events = [(0, b"\xff\x58\x04\x04\x02\x18\x08")]
    for start, length, note in notes:
        events.append((start, bytes([0x90, note, 80])))
        events.append((start + length, bytes([0x80, note, 0])))
    events.sort(key=lambda event: (event[0], event[1][0] != 0x80))
    track, time = b"", 0
    for at, data in events:
        track += variable_length(at - time) + data
        time = at
    track += b"\x00\xff\x2f\x00"
    return (b"MThd" + struct.pack(">IHHH", 6, 0, 1, DIVISION)
            + b"MTrk" + struct.pack(">I", len(track)) + track)


# Five bars as a reader would write them. Bar 1: a quarter, a dotted quarter, an eighth, a quarter. Bar 2:
# a 32nd rest before its first note (a dotted eighth tied to a 32nd), two quarters, and a quarter held
# over the bar line. Bar 3: the held quarter, four 32nds, an eighth and a half. Bar 4: a half, a quarter
# rest, a dotted eighth rest, a 32nd rest and a 32nd struck before the bar line and held over it as the
# whole of bar 5.
WRITTEN = [(0, 480, 60), (480, 720, 62), (1200, 240, 64), (1440, 480, 65),
           (BAR + 60, 420, 67), (BAR + 480, 480, 69), (BAR + 960, 480, 72), (BAR + 1440, 960, 71),
           *[(2 * BAR + 480 + 60 * k, 60, 72 + k) for k in range(4)], (2 * BAR + 720, 240, 76),
           (2 * BAR + 960, 960, 77),
           (3 * BAR, 960, 60), (4 * BAR - 60, BAR + 60, 64)]
WRITTEN_COUNTS = {"bars": 5, "bars off their meter": 0, "notes of a 32nd or shorter": 6,
                  "rests of a 32nd or shorter": 2, "dots": 3, "ties over bar lines": 2,
                  "downbeats off their bar line": 2}

# A half note, then a chord rolled upward, 15 ticks a note, in each of two bars: the engraving writes each
# roll as a chain of short tied values, and the bar runs over its meter.
STRUCK_APART = [note for bar in (0, BAR) for note in
                [(bar, 960, 55), (bar + 960, 960, 60), (bar + 975, 945, 64), (bar + 990, 930, 67)]]
# The notes struck apart are one chord, and each bar holds its meter.
STRUCK_APART_COUNTS = {"bars": 2, "bars off their meter": 0, "notes of a 32nd or shorter": 0,
                       "rests of a 32nd or shorter": 0, "dots": 0, "ties over bar lines": 0,
                       "downbeats off their bar line": 0}


def rows_of(report):
    lines = report.splitlines()
    names = [cell.strip() for cell in lines[0].strip("|").split("|")][1:]
    rows = {}
    for line in lines[2:]:
        cells = [cell.strip() for cell in line.strip("|").split("|")]
        rows[cells[0]] = cells[1:] if cells[1] == "refused" else dict(zip(names, map(int, cells[1:])))
    return rows


class SheetReport(unittest.TestCase):
    @classmethod
    def setUpClass(cls):
        cls.folder = tempfile.TemporaryDirectory()
        folder = Path(cls.folder.name)
        (folder / "played").mkdir()
        (folder / "written.mid").write_bytes(midi_file(WRITTEN))
        (folder / "played" / "struck apart.MID").write_bytes(midi_file(STRUCK_APART))
        (folder / "not a song.mid").write_bytes(b"MThd")
        (folder / "notes.txt").write_text("")
        said = run("report", str(folder))
        assert said.returncode == 0, said.stderr
        cls.report = said.stdout

    @classmethod
    def tearDownClass(cls):
        cls.folder.cleanup()

    def test_each_file_below_the_folder_is_counted_and_the_counts_are_totalled(self):
        rows = rows_of(self.report)
        self.assertEqual(list(rows), ["not a song.mid", "played/struck apart.MID", "written.mid", "total"])
        self.assertEqual(rows["not a song.mid"], ["refused"])
        self.assertEqual(rows["written.mid"], WRITTEN_COUNTS)
        self.assertEqual(rows["played/struck apart.MID"], STRUCK_APART_COUNTS)
        for name, count in rows["total"].items():
            self.assertEqual(count, WRITTEN_COUNTS[name] + STRUCK_APART_COUNTS[name], name)

    def test_a_comparison_names_the_files_and_totals_that_differ_and_which_way(self):
        folder = Path(self.folder.name)
        before = folder / "before.md"
        before.write_text(self.report)
        after = folder / "after.md"
        lines = self.report.splitlines(keepends=True)
        # Fewer dots in one file, more ties over bar lines in the other.
        lines[4] = lines[4].replace("| 3 | 2 | 2 |", "| 1 | 2 | 2 |")
        lines[3] = "| played/struck apart.MID | 2 | 2 | 6 | 0 | 4 | 9 | 0 |\n"
        after.write_text("".join(lines))
        said = run("compare", str(before), str(after))
        self.assertEqual(said.returncode, 0, said.stderr)
        rows = {line.split(" | ")[0][2:]: line.split(" | ")[1] for line in said.stdout.splitlines()[2:] if line.startswith("| ")}
        self.assertEqual(rows.get("written.mid"), "better")
        self.assertEqual(rows.get("played/struck apart.MID"), "worse")
        self.assertNotIn("not a song.mid", rows)
        self.assertIn("| written.mid | better | 5 | 0 | 6 | 2 | 3 > 1 |", said.stdout)
        self.assertIn("| total |", said.stdout)
        self.assertIn("2 of 3 files differ: 1 better, 1 worse", said.stdout)
        same = run("compare", str(before), str(before))
        self.assertIn("| total | equal |", same.stdout)
        self.assertIn("0 of 3 files differ", same.stdout)

    def test_the_dump_writes_every_bar_and_every_bunch(self):
        folder = Path(self.folder.name)
        said = run("dump", str(folder))
        self.assertEqual(said.returncode, 0, said.stderr)
        written = said.stdout.split("# written.mid\n")[1]
        self.assertIn("bar 2 from 4096 to 8192 key 0\n  0: rest 128\n  0: note 768. beam 1 flag 67G~\n"
                      "  0: note 128 beam 3 flag ~67G\n  0: note 1024 69A\n", written)
        self.assertIn("final bar 6", written)
        self.assertIn("# not a song.mid\nrefused\n", said.stdout)
        self.assertEqual(run("dump", str(folder)).stdout, said.stdout)

    def test_what_cannot_be_read_is_told(self):
        with tempfile.TemporaryDirectory() as folder:
            cases = [
                ([], "A subcommand is required"),
                (["report", f"{folder}/missing"], "Directory does not exist"),
                (["report", folder], f"there is no MIDI file in {folder}"),
                (["compare", f"{folder}/missing", f"{folder}/missing"], "File does not exist"),
            ]
            Path(folder, "empty.md").write_text("| file | bars |\n")
            cases.append((["compare", f"{folder}/empty.md", f"{folder}/empty.md"], "it has no total"))
            for arguments, told in cases:
                with self.subTest(arguments=arguments):
                    said = run(*arguments)
                    self.assertNotEqual(said.returncode, 0)
                    self.assertIn(told, said.stderr)


if __name__ == "__main__":
    unittest.main()
