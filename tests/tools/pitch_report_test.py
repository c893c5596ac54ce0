"""quorvel-pitch-report's command line: its help, the folders that it cannot read, and a table for one that it can.

    pitch_report_test.py PITCH_REPORT
"""
import math
import struct
import subprocess
import sys
import tempfile
import unittest
import wave
from pathlib import Path

PROGRAM = sys.argv.pop(1)


def report(*arguments):
    return subprocess.run([PROGRAM, *arguments], capture_output=True, text=True, timeout=120)


def write_note(path, note, rate=16000):
    """Two seconds of the note's pitch, with its first overtones, fading as a struck string does."""
    frequency = 440 * 2 ** ((note - 69) / 12)
    samples = [sum(math.sin(2 * math.pi * frequency * k * t / rate) / k for k in (1, 2, 3))
               * math.exp(-t / rate) * 8000 for t in range(2 * rate)]
    with wave.open(str(path), "wb") as recording:
        recording.setnchannels(1)
        recording.setsampwidth(2)
        recording.setframerate(rate)
        recording.writeframes(struct.pack(f"<{len(samples)}h", *map(round, samples)))


class CommandLine(unittest.TestCase):
    def test_the_help_names_the_folder_and_its_recordings(self):
        for option in ("--help", "-h"):
            said = report(option)
            self.assertEqual(said.returncode, 0, said.stderr)
            self.assertIn("FOLDER", said.stdout)
            self.assertIn("<MIDI number>.wav", said.stdout)

    def test_what_cannot_be_read_is_told_by_name(self):
        with tempfile.TemporaryDirectory() as folder:
            Path(folder, "empty").mkdir()
            Path(folder, "odd").mkdir()
            Path(folder, "odd", "sixty.wav").write_bytes(b"")
            Path(folder, "slow").mkdir()
            write_note(Path(folder, "slow", "60.wav"), 60, rate=44100)
            Path(folder, "a file").write_text("")
            cases = [
                ([], "FOLDER is required"),
                ([f"{folder}/missing"], f"Directory does not exist: {folder}/missing"),
                ([f"{folder}/a file"], "Directory is actually a file"),
                ([f"{folder}/empty", "another"], "not expected: another"),
                ([f"{folder}/empty"], f"there is no .wav file in {folder}/empty"),
                ([f"{folder}/odd"], "sixty.wav is not named for a MIDI number"),
                ([f"{folder}/slow"], "60.wav is not a 16 kHz, mono, 16-bit recording"),
            ]
            for arguments, told in cases:
                with self.subTest(arguments=arguments):
                    said = report(*arguments)
                    self.assertNotEqual(said.returncode, 0)
                    self.assertIn(told, said.stderr)
                    self.assertNotIn("filesystem error", said.stderr)
                    self.assertEqual(said.stdout, "")

    def test_a_folder_of_recordings_gets_a_row_for_each_register_it_holds(self):
        with tempfile.TemporaryDirectory() as folder:
            Path(folder, "middle").mkdir()
            write_note(Path(folder, "middle", "60.wav"), 60)
            write_note(Path(folder, "69.wav"), 69)
            write_note(Path(folder, "84.wav"), 84)
            said = report(folder)
            self.assertEqual(said.returncode, 0, said.stderr)
            rows = [line.split(" | ")[:2] for line in said.stdout.splitlines()[2:]]
            self.assertEqual(rows, [["| 48-71", "2"], ["| 72-95", "1"], ["| 28-95", "3"]])


if __name__ == "__main__":
    unittest.main()
