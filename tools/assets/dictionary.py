"""Joins the texts of every language into the dictionary: dictionary.py OUTPUT LANGUAGE.tsv..."""

import csv
import sys
from itertools import zip_longest
from pathlib import Path

# The columns after the key's, in the order of app::Language.
LANGUAGES = [
    "english", "hebrew", "french", "spanish", "german", "arabic", "russian", "portuguese", "italian",
    "romanian", "polish", "indonesian", "turkish", "hungarian", "filipino", "icelandic", "irish",
    "albanian", "danish", "greek", "dutch", "czech", "swedish", "uzbek",
]


def read_texts(path):
    """Maps each key of one language to the rows of its text."""
    texts = {}
    rows = None
    for number, line in enumerate(path.read_text(encoding="utf-8").splitlines(), 1):
        if not line or line.startswith("//"):
            continue
        key, tab, text = line.partition("\t")
        if key in texts:
            sys.exit(f"{path}:{number}: the key '{key}' is there already")
        if key:
            rows = texts[key] = []
        elif rows is None:
            sys.exit(f"{path}:{number}: a further row needs a key above it")
        rows.append(text if tab else key)
    return texts


def read_columns(paths):
    columns = {language: {} for language in LANGUAGES}
    for path in paths:
        if path.stem not in columns:
            sys.exit(f"{path}: the dictionary has no such language")
        columns[path.stem] = read_texts(path)
    for language, texts in columns.items():
        if strays := texts.keys() - columns["english"].keys():
            sys.exit(f"{language}.tsv: these keys are not in english.tsv: {sorted(strays)}")
    return columns


def main(output, *sources):
    columns = read_columns(map(Path, sources))
    Path(output).parent.mkdir(parents=True, exist_ok=True)
    with open(output, "w", encoding="utf-8", newline="") as file:
        table = csv.writer(file, lineterminator="\n")
        table.writerow(["KEY", *(language.capitalize() for language in LANGUAGES)])
        for key in columns["english"]:
            cells = (texts.get(key, []) for texts in columns.values())
            table.writerows(zip_longest([key], *cells, fillvalue=""))


if __name__ == "__main__":
    main(*sys.argv[1:])
