"""Reads the MIDI files that abc2midi writes, and writes the form that the game's reader takes."""
import struct
from typing import NamedTuple

NOTE_OFF, NOTE_ON, CONTROL, PROGRAM, META = 0x80, 0x90, 0xB0, 0xC0, 0xFF
TEMPO, KEY_SIGNATURE, TIME_SIGNATURE, END_OF_TRACK = (
    bytes([META, kind]) for kind in (0x51, 0x59, 0x58, 0x2F))
DIVISION = 960  # ticks a quarter note


class Event(NamedTuple):
    tick: int
    message: bytes  # from the status byte on


def read_tracks(data):
    """Returns each track's events, with ticks counted in DIVISION."""
    scale, tracks, at = DIVISION // int.from_bytes(data[12:14], "big"), [], 14
    while at < len(data):
        size = int.from_bytes(data[at + 4:at + 8], "big")
        tracks.append(list(_read_events(data[at + 8:at + 8 + size], scale)))
        at += 8 + size
    return tracks


def format0_file(events):
    """Returns a one-track file of the events, which are in order, each with its own status byte."""
    track, now = b"", 0
    for tick, message in [*events, Event(events[-1].tick, END_OF_TRACK + b"\0")]:
        track += _variable_length(tick - now) + message
        now = tick
    return struct.pack(">4sIHHH4sI", b"MThd", 6, 0, 1, DIVISION, b"MTrk", len(track)) + track


def _read_events(track, scale):
    at = tick = 0
    while at < len(track):
        delta, start = _read_variable_length(track, at)
        if track[start] == META:
            size, at = _read_variable_length(track, start + 2)
        else:
            size, at = 2 if track[start] & 0xF0 == PROGRAM else 3, start
        tick, at = tick + delta * scale, at + size
        yield Event(tick, track[start:at])


def _read_variable_length(data, at):
    value = 0
    while data[at] & 0x80:
        value, at = value << 7 | data[at] & 0x7F, at + 1
    return value << 7 | data[at], at + 1


def _variable_length(value):
    groups = [value & 0x7F]
    while value := value >> 7:
        groups.insert(0, value & 0x7F | 0x80)
    return bytes(groups)
