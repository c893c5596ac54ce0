"""Renders the pictures that have changed and writes their index. See assets/pictures/CMakeLists.txt."""

import argparse
import subprocess
import sys
from concurrent.futures import ThreadPoolExecutor
from dataclasses import dataclass
from pathlib import Path
from xml.etree import ElementTree

DEFAULT_DENSITY = 2
FLAG_SHAPE = 3 / 4


@dataclass
class Picture:
    name: str
    svg: bytes
    width: float
    height: float
    density: float
    source: Path


def drawing(path):
    svg = path.read_bytes()
    try:
        root = ElementTree.fromstring(svg).attrib
        return Picture(path.stem, svg, float(root["width"]), float(root["height"]),
                       float(root.get("data-density", DEFAULT_DENSITY)), path)
    except (ElementTree.ParseError, KeyError, ValueError) as error:
        sys.exit(f"{path}: not an SVG with a plain width and height: {error}")


def listed(path, collection, shape=1, attributes=b""):
    """The pictures that a list takes from a collection of SVG files; attributes are added to their root."""
    for number, line in enumerate(path.read_text(encoding="utf-8").splitlines(), 1):
        if not line.strip() or line.startswith("#"):
            continue
        try:
            name, original, width, density = [*line.split(), DEFAULT_DENSITY][:4]
            svg = (collection / f"{original}.svg").read_bytes().replace(b"<svg", b"<svg " + attributes, 1)
            yield Picture(name, svg, float(width), float(width) * shape, float(density), path)
        except (OSError, ValueError) as error:
            sys.exit(f"{path}:{number}: {error}")


def pictures_of(path, options):
    if path.name == "icons.txt":
        return listed(path, options.icons, attributes=b'fill="#fff"')
    if path.name == "flags.txt":
        return listed(path, options.flags, shape=FLAG_SHAPE)
    return [drawing(path)]


def gather(options):
    pictures = {}
    for source in options.sources.read_text(encoding="utf-8").splitlines():
        for picture in pictures_of(Path(source), options):
            if picture.name in pictures:
                sys.exit(f"{source}: {picture.name} is already in {pictures[picture.name].source}")
            pictures[picture.name] = picture
    return pictures


def render(picture, options):
    target = options.output / f"{picture.name}.png"
    changed = max(picture.source.stat().st_mtime, Path(__file__).stat().st_mtime)
    if target.exists() and target.stat().st_mtime > changed:
        return
    width, height = (max(1, round(side * picture.density)) for side in (picture.width, picture.height))
    png = subprocess.run([options.renderer, f"--width={width}", f"--height={height}"],
                         input=picture.svg, stdout=subprocess.PIPE, check=True).stdout
    target.write_bytes(png)


def main():
    parser = argparse.ArgumentParser(description=__doc__)
    for option in ("--renderer", "--icons", "--flags", "--output"):
        parser.add_argument(option, type=Path, required=True)
    parser.add_argument("sources", type=Path, help="a file that names one source a line")
    options = parser.parse_args()

    pictures = gather(options)
    options.output.mkdir(parents=True, exist_ok=True)
    for file in options.output.glob("*.png"):
        if file.stem not in pictures:
            file.unlink()
    with ThreadPoolExecutor(max_workers=4) as pool:
        list(pool.map(lambda picture: render(picture, options), pictures.values()))
    index = (f"{name} {picture.width:g} {picture.height:g}\n" for name, picture in sorted(pictures.items()))
    (options.output / "index.txt").write_bytes("".join(index).encode())


if __name__ == "__main__":
    main()
