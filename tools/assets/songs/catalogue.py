"""The built-in catalogue: ten tabs, and 40 values for each song."""
import json

from .midi_file import DIVISION
from .source import SongError

VERSION = 3
# The tab under the imported songs and the tab of all songs have no list of their own.
PLACEHOLDER_TABS = (" ", "#All Songs")
TABS = {
    "kids": "Kids",
    "chopin": "Chopin",
    "classical-collection": "#Classical Collection",
    "bach": "Bach",
    "easy-classical": "#Easy Classical",
    "brahms-schubert": "#Brahms &Schubert",
    "jazz": "Jazz",
    "folk": "#Folk",
}

# A song entry's values, in their order. Those given here are the placeholder's.
PLACEHOLDER = {
    "composer": "test", "songName": "", "fullAutomaticMidi": True,
    "songSpeed1": 16.5, "songSpeed2": 16.5, "songSpeed3": 16.5, "blockLength123": 1,
    "songSpeed456": 16.5, "blockLength456": 1,
    "decayTime": 30, "useTempo": True, "tempoFactor": 1, "allowPedal": True, "maxPedalNotes": 3,
    "maxChan": 38, "unused15": 30, "fileName_Text": "noText", "fileName": "external",
    "onlyRightHand": False, "rangeRightHand": 0, "rangeLeftHand": 0, "unused21": False,
    "show_two_hands": False, "enableWatch": 1, "enablePractice": 1, "enableMaster": 1,
    "enableTileGame": 1, "finalAddAcceleration": 0, "addDifficulty": 0,
    "instrument_hand_left": 0, "instrument_hand_right": 0, "instrument_hand_decoration": 0,
    "channel_3_is_decoration": False, "accurate_blocks": False, "empty9": 0,
    **{f"unused{index}": 0 for index in range(35, 40)},
}
RANGES = {
    "songSpeed1": (20, 52.5), "songSpeed2": (15, 43.75), "songSpeed3": (11, 38.5),
    "blockLength123": (0.3, 0.8), "songSpeed456": (5, 40), "blockLength456": (0.28, 0.8),
}

# A speed is in ticks a frame at 120 beats a minute; the game scales it by the file's tempo. So this
# one plays any song as written: two quarter notes in 60 frames.
WRITTEN_SPEED = 2 * DIVISION / 60
PRACTICE_SHARE, MASTER_SHARE = 0.8, 0.7
# Tile length times tempo: slow songs get longer tiles, so that all songs fall at about one pace.
FALLING_PACE = 52


def song_entry(source, file_name):
    """Returns the song's 40 values by name."""
    shortest, longest = RANGES["blockLength123"]
    tile_length = round(min(max(FALLING_PACE / source.quarters_per_minute, shortest), longest), 2)
    entry = PLACEHOLDER | {
        "composer": source.fields["C"], "songName": source.fields["T"], "fileName": file_name,
        "songSpeed1": WRITTEN_SPEED,
        "songSpeed2": WRITTEN_SPEED * PRACTICE_SHARE,
        "songSpeed3": WRITTEN_SPEED * MASTER_SHARE,
        "songSpeed456": WRITTEN_SPEED * MASTER_SHARE,
        "blockLength123": tile_length, "blockLength456": tile_length, "show_two_hands": True,
    } | {name: _own_value(name, text) for name, text in source.entry.items()}
    _check_ranges(entry)
    return entry


def catalogue(songs):
    """Takes (tab folder, place, entry) of every song, and returns the catalogue as the game reads it."""
    lists = [list(PLACEHOLDER.values()) for _ in PLACEHOLDER_TABS]
    lists += [_tab_list(folder, songs) for folder in TABS]
    names = [*PLACEHOLDER_TABS, *TABS.values()]
    return {
        "version": VERSION,
        "categories_names_and_indices": [value for name in names for value in ("-1", name, -1)],
        "list_categories": lists,
    }


def _tab_list(folder, songs):
    by_place = {}
    for tab, place, entry in songs:
        if tab == folder and by_place.setdefault(place, entry) is not entry:
            raise SongError(f"{entry['fileName']} and {by_place[place]['fileName']} are both X:{place}")
    return [value for place in sorted(by_place) for value in by_place[place].values()]


def _own_value(name, text):
    if name not in PLACEHOLDER:
        raise SongError(f"a song entry has no value named {name}")
    try:
        return json.loads(text)
    except ValueError:
        raise SongError(f"{name} must be a number, true or false, not {text}") from None


def _check_ranges(entry):
    for name, (lowest, highest) in RANGES.items():
        if not lowest <= entry[name] <= highest:
            raise SongError(f"{name} must be from {lowest} to {highest}")
    if not entry["songSpeed1"] >= entry["songSpeed2"] >= entry["songSpeed3"]:
        raise SongError("a higher level must not be faster than a lower one")
