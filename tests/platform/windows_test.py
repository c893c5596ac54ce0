#!/usr/bin/python3
"""The Windows build under wine and Xvfb: the zip holds the game, its licences and a README for a Windows
player, the game opens its window, a song is chosen from the menu with the mouse, the song sounds, and the
player's data is where the README says. Where to click is asked of the replay tool, which lays out the same
screens.

    windows_test.py ZIP REPLAY_TOOL
"""
import glob
import json
import os
import re
import shutil
import subprocess
import sys
import tempfile
import time
import zipfile


class Layout:
    """The replay tool on the desktop, taken through the same steps as the real program."""

    def __init__(self, tool, data):
        self.tool = subprocess.Popen([tool, "--data", data, "--desktop"], stdin=subprocess.PIPE,
                                     stdout=subprocess.PIPE, text=True)
        self.ask("run 200")

    def ask(self, command):
        self.tool.stdin.write(command + "\n")
        self.tool.stdin.flush()
        return json.loads(self.tool.stdout.readline())

    def where(self, text=None, name=None):
        """The middle of a drawn text or an object, and the logical screen's size."""
        frame = self.ask("look")
        things = frame["texts"] if text else frame["objects"]
        for thing in things:
            if (thing.get("text") == text if text else thing["name"] == name) and thing["box"]:
                x, y, width, height = thing["box"]
                return (x + width / 2, y + height / 2), frame["size"]
        sys.exit(f"not on the screen {frame['screen']}: {text or name}")

    def tap(self, point):
        self.ask(f"down 0 {point[0]} {point[1]}")
        self.ask("run 2")
        self.ask("up 0")
        self.ask("run 60")


def window_geometry(window):
    said = subprocess.run(["xdotool", "getwindowgeometry", "--shell", window], capture_output=True,
                          text=True, check=True).stdout
    values = dict(line.split("=") for line in said.split())
    return int(values["X"]), int(values["Y"]), int(values["WIDTH"]), int(values["HEIGHT"])


def click(window, point, logical):
    """The picture is letterboxed into the window, never stretched."""
    left, top, width, height = window_geometry(window)
    scale = min(width / logical[0], height / logical[1])
    x = left + (width - logical[0] * scale) / 2 + point[0] * scale
    y = top + (height - logical[1] * scale) / 2 + point[1] * scale
    subprocess.run(["xdotool", "mousemove", "--sync", str(round(x)), str(round(y)), "click", "1"], check=True)
    time.sleep(3)


def sounds_now(raw):
    """Whether the last moment that the game played, well after the clicks in the menu, is not silent."""
    with open(raw, "rb") as sound:
        sound.seek(max(0, os.path.getsize(raw) - 100_000))
        return any(sound.read())


def data_folder(readme):
    """The README of the zip is for a Windows player: it tells how to start the game and how to quit it,
    and names the folder of the player's data, which is given back, below %APPDATA%."""
    if b"\n" in readme.replace(b"\r\n", b""):
        sys.exit("README.txt has lines that do not end as Windows ends them")
    text = readme.decode()
    for needed in ["double-click quorvel.exe", "Close the window"]:
        if needed not in text:
            sys.exit(f"README.txt does not say: {needed}")
    if linux := re.search(r"\bapt\b|\bsudo\b|\./run|\./check", text):
        sys.exit(f"README.txt speaks of Linux: {linux.group()}")
    named = re.search(r"%APPDATA%\\(\w+)", text)
    if not named:
        sys.exit("README.txt does not name where the player's data is kept")
    return named.group(1)


def main(package, tool):
    if not shutil.which("wine"):
        sys.exit("wine is not installed: tools/install-packages wine installs it")
    work = tempfile.mkdtemp()
    archive = zipfile.ZipFile(package)
    # The licences' texts go with every copy of the game.
    names = {name.split("/", 1)[-1]: name for name in archive.namelist()}
    licences = ("MIT", "OFL-1.1", "Apache-2.0", "Unicode")
    missing = {"quorvel.exe", "README.txt", "NOTICE.md", *(f"licences/{name}.txt" for name in licences)}
    missing -= names.keys()
    if missing:
        sys.exit(f"the zip lacks {', '.join(sorted(missing))}")
    if "README.md" in names:
        sys.exit("the zip holds the README of the Linux build")
    data = data_folder(archive.read(names["README.txt"]))
    archive.extractall(work)
    program = next(os.path.join(root, "quorvel.exe") for root, _, names in os.walk(work) if "quorvel.exe" in names)
    raw = os.path.join(work, "sound.raw")
    env = dict(os.environ, WINEPREFIX=os.path.join(work, "prefix"), WINEDEBUG="-all", WINEDLLOVERRIDES="mscoree,mshtml=",
               SDL_AUDIODRIVER="disk", SDL_DISKAUDIOFILE="Z:" + raw.replace("/", "\\"))
    subprocess.run(["wineboot", "--init"], env=env, check=True, capture_output=True, timeout=300)
    # The game keeps its data where a player's would be, in the wine prefix's %APPDATA%.
    game = subprocess.Popen(["wine", program], env=env, stderr=subprocess.DEVNULL)
    try:
        window = subprocess.run(["timeout", "120", "xdotool", "search", "--sync", "--name", "^Quorvel$"],
                                capture_output=True, text=True, check=True).stdout.split()[0]
        time.sleep(5)
        layout = Layout(tool, os.path.join(work, "layout"))
        for text in ["English", "Twinkle, Twinkle, Little Star", "Piano\ntutorial", "Watch"]:
            point, logical = layout.where(text=text)
            click(window, point, logical)
            layout.tap(point)
        point, logical = layout.where(name="oStartGame_ZUB")
        window = subprocess.run(["xdotool", "search", "--name", "^Quorvel$"], capture_output=True, text=True,
                                check=True).stdout.split()[0]
        click(window, point, logical)
        time.sleep(10)
        if not sounds_now(raw):
            sys.exit("the song did not sound")
        kept = glob.glob(os.path.join(env["WINEPREFIX"], "drive_c/users/*/AppData/Roaming", data, "achievements.ini"))
        if not kept:
            sys.exit(f"the player's data is not in %APPDATA%\\{data}, as the README says")
        print("The Windows build played a song under wine.")
    finally:
        game.kill()
        subprocess.run(["wineserver", "-k"], env=env)


if __name__ == "__main__":
    if "DISPLAY" not in os.environ:
        os.execvp("xvfb-run", ["xvfb-run", "--auto-servernum", "--server-args=-screen 0 1400x900x24",
                               sys.argv[0], *sys.argv[1:]])
    main(*sys.argv[1:])
