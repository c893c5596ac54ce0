"""Writes a table that the build made from the character database, leaving it untouched when it is the same,
so that nothing that includes it is compiled again."""

from pathlib import Path

HEADING = "// Made from the character database when the game is built."


def write_table(output, lines):
    path = Path(output)
    path.parent.mkdir(parents=True, exist_ok=True)
    text = "\n".join([HEADING, *lines]) + "\n"
    if not path.exists() or path.read_text(encoding="utf-8") != text:
        path.write_text(text, encoding="utf-8")
