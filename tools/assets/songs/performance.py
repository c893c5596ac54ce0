"""Puts a song's two hands together as the events of its MIDI file."""
from bisect import bisect_right
from fractions import Fraction
from itertools import zip_longest

from .abc2midi import LATENESS, play_voice
from .bars import played_bars, rest
from .midi_file import (CONTROL, DIVISION, KEY_SIGNATURE, NOTE_OFF, NOTE_ON, PROGRAM, TEMPO,
                        TIME_SIGNATURE, Event)
from .source import HANDS, SongError

PIANO_KEYS = range(21, 109)
SUSTAIN_PEDAL = 64
# The game offers no hand that has less than a tenth of the other's notes.
SMALLEST_HAND_SHARE = 0.1
# abc2midi's pp is barely audible on a phone, so its scale is narrowed.
VELOCITY_FLOOR, VELOCITY_SLOPE = 38, 0.62
DOWNBEAT_ACCENT, LEFT_HAND_SOFTER = 5, 12


def perform(source):
    """Returns the song's events in playing order: right hand on channel 1, left on channel 2."""
    voices = [_play_hand(source, bars) for bars in _bars_of_hands(source)]
    hands = _one_strike_a_key([[note for notes, _ in hand for note in notes] for hand in voices])
    _check_playable(hands)

    melody, melody_events = voices[0][0]
    events = _opening(source, melody_events) + _tempo_changes(melody_events)
    velocity = _dynamics(melody, bar_ticks=4 * DIVISION * Fraction(source.fields["M"]))
    for channel, notes in enumerate(hands):
        events += [Event(n.end, bytes([NOTE_OFF | channel, n.pitch, 0])) for n in notes]
    for channel, notes in enumerate(hands):
        softer = channel * LEFT_HAND_SOFTER
        events += [Event(n.start, bytes([NOTE_ON | channel, n.pitch, velocity(n.start) - softer]))
                   for n in notes]
    for channel, hand in enumerate(voices):
        events += [pedal for notes, others in hand for pedal in _pedalling(notes, others, channel)]
    # The sort is stable, so at any one tick keys are released, others struck, and then the pedal changed.
    return sorted(events, key=lambda event: event.tick)


def _bars_of_hands(source):
    hands = []
    for hand in HANDS:
        try:
            hands.append(played_bars(source.hands[hand], source.units_per_bar))
        except SongError as error:
            raise SongError(f"V:{hand}, {error}") from None
    if len(hands[0]) != len(hands[1]):
        raise SongError(f"the right hand plays {len(hands[0])} bars and the left {len(hands[1])}")
    return hands


def _play_hand(source, bars):
    return [play_voice(source.fields, voice)
            for voice in zip_longest(*bars, fillvalue=rest(source.units_per_bar))]


def _one_strike_a_key(hands):
    """Where voices meet on a key, it is struck once (by the right hand, if the hands meet there), or let
    go before it is struck again."""
    kept, latest = [[] for _ in hands], {}
    strikes = [(hand, note) for hand, notes in enumerate(hands) for note in notes]
    for hand, note in sorted(strikes, key=lambda strike: (strike[1].start, strike[0], -strike[1].end)):
        if earlier := latest.get(note.pitch):
            if earlier.start == note.start:
                continue
            earlier.end = min(earlier.end, note.start)
        latest[note.pitch] = note
        kept[hand].append(note)
    return [sorted(notes, key=lambda note: (note.start, note.pitch)) for notes in kept]


def _check_playable(hands):
    if any(note.pitch not in PIANO_KEYS for notes in hands for note in notes):
        raise SongError("a note lies outside the piano's 88 keys")
    fewer, more = sorted(map(len, hands))
    if fewer == 0 or fewer < more * SMALLEST_HAND_SHARE:
        raise SongError(f"one hand has only {fewer} notes to the other's {more}")


def _opening(source, events):
    """The metre, key and instruments. They precede the tempo, which the game never seeks in the first event."""
    beats, beat = map(int, source.fields["M"].split("/"))
    metre = TIME_SIGNATURE + bytes([4, beats, beat.bit_length() - 1, 24, 8])
    key = next(message for _, message in events if message.startswith(KEY_SIGNATURE))
    pianos = [bytes([PROGRAM | channel, 0]) for channel in range(len(HANDS))]
    return [Event(0, message) for message in (metre, key, *pianos)]


def _tempo_changes(events):
    return [Event(max(tick - LATENESS, 0), message) for tick, message in events if message.startswith(TEMPO)]


def _pedalling(notes, events, channel):
    """abc2midi presses the pedal where a rest before its note begins; here it goes down with the note."""
    for tick, message in events:
        if message[0] & 0xF0 == CONTROL and message[1] == SUSTAIN_PEDAL:
            if message[2]:
                tick = next((note.start for note in notes if note.start >= tick), tick)
                # A pedal that is still down is changed, so that one harmony does not blur into the next.
                yield Event(tick, bytes([CONTROL | channel, SUSTAIN_PEDAL, 0]))
            yield Event(tick, bytes([CONTROL | channel]) + message[1:])


def _dynamics(melody, bar_ticks):
    """Returns the velocity as a function of the tick: the melody's dynamics hold for every voice."""
    starts = [note.start for note in melody]

    def velocity(tick):
        loudness = melody[max(bisect_right(starts, tick) - 1, 0)].loudness
        accent = 0 if tick % bar_ticks else DOWNBEAT_ACCENT
        return round(VELOCITY_FLOOR + VELOCITY_SLOPE * loudness) + accent

    return velocity
