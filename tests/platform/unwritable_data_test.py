#!/usr/bin/python3
"""The game on a data folder that it cannot write, because the disk is full or the folder is read-only:
it still starts and plays, keeps what was saved before, and tells that an import could not be saved.

    unwritable_data_test.py REPLAY_TOOL SONG.mid

It mounts its own small folders, so it runs in a mount namespace of its own, and is skipped, saying why,
where none can be made."""
import json
import os
import shutil
import subprocess
import sys
import tempfile

SKIPPED = 77


class Game:
    def __init__(self, tool, data):
        self.tool = subprocess.Popen([tool, "--data", data], stdin=subprocess.PIPE, stdout=subprocess.PIPE,
                                     stderr=subprocess.DEVNULL, text=True)

    def ask(self, command):
        self.tool.stdin.write(command + "\n")
        self.tool.stdin.flush()
        return json.loads(self.tool.stdout.readline())

    def reach_menu(self):
        self.ask("run 300")
        self.ask("answer no")  # the consent form
        self.ask("run 10")
        return self.ask("look")

    def texts(self):
        return [text["text"] for text in self.ask("look")["texts"]]

    def import_song(self, path):
        self.ask(f"pick {path}")
        self.ask("run 30")
        return self.ask("look")

    def plays(self, song):
        self.ask(f"play watch {song}")
        self.ask("run 5")
        start = next(thing["box"] for thing in self.ask("look")["objects"] if thing["name"] == "oStartGame_ZUB")
        self.ask(f"down 0 {start[0] + start[2] / 2} {start[1] + start[3] / 2}")
        self.ask("run 1")
        self.ask("up 0")
        self.ask("run 180")
        return self.ask("look")["voices"] > 0

    def close(self):
        self.tool.stdin.close()
        return self.tool.wait()


def fill(folder):
    with open(os.path.join(folder, "filler"), "wb") as filler:
        try:
            while True:
                filler.write(bytes(65536))
                filler.flush()
        except OSError:
            pass


def check(tool, song, spoil, label):
    data = tempfile.mkdtemp()
    subprocess.run(["mount", "-t", "tmpfs", "-o", "size=2m", "tmpfs", data], check=True)
    try:
        picked = os.path.join(tempfile.mkdtemp(), "Kept tune.mid")
        shutil.copy(song, picked)
        game = Game(tool, data)
        game.reach_menu()
        game.import_song(picked)
        assert game.close() == 0
        spoil(data)

        game = Game(tool, data)
        game.reach_menu()
        shutil.move(picked, picked.replace("Kept", "Lost"))
        frame = game.import_song(picked.replace("Kept", "Lost"))
        assert frame["dialog"] and "could not be saved" in frame["dialog"], f"{label}: {frame['dialog']}"
        game.ask("answer yes")
        game.ask("run 30")
        texts = game.texts()
        assert "Kept tune" in texts, f"{label}: the earlier import is gone: {texts}"
        assert "Lost tune" not in texts, f"{label}: the failed import is listed"
        assert game.plays("songs/kids/frere-jacques.mid"), f"{label}: the song is silent"
        assert game.close() == 0, f"{label}: the game failed"
    finally:
        subprocess.run(["umount", data])


def read_only(data):
    subprocess.run(["mount", "-o", "remount,ro", data], check=True)


def rewrite_list(data, elements, encoding):
    """Rewrites the list of imported songs as an editor may have, with its elements changed."""
    path = os.path.join(data, "userMidiSongs.save")
    with open(path, "rb") as saved:
        listed = json.loads(saved.read().rstrip(b"\0").decode())
    with open(path, "wb") as rewritten:
        rewritten.write(json.dumps(elements(listed)).encode(encoding))


def main(tool, song):
    check(tool, song, fill, "full")
    check(tool, song, read_only, "read-only")
    # The copy of a list of another shape cannot be set aside there, and its songs stay listed all the same.
    for label, elements, encoding in [("a stray element", lambda listed: [7] + listed, "utf-8"),
                                      ("UTF-16", lambda listed: listed, "utf-16")]:
        def spoil(data, elements=elements, encoding=encoding):
            rewrite_list(data, elements, encoding)
            read_only(data)
        check(tool, song, spoil, f"read-only, with {label} in the list")
    print("With a full or read-only data folder the game plays, keeps its imports and saves no new one.")


def root_is_a_mount_point():
    with open("/proc/self/mountinfo") as mounts:
        return any(line.split()[4] == "/" for line in mounts)


def why_no_namespace():
    """Why the test's own mounts cannot be kept from the rest of the system here, if they cannot."""
    tried = subprocess.run(["unshare", "-m", "--propagation", "private", "true"], capture_output=True, text=True)
    if tried.returncode == 0:
        return None
    if os.geteuid() != 0:
        return "a mount namespace takes root"
    if not root_is_a_mount_point():
        # A namespace's mounts are made private from / down, and only a mount point takes that.
        return ("/ is not a mount point, as in a chroot: bind the root folder onto itself first "
                "(mount --rbind ROOT ROOT) and enter the chroot after that")
    return tried.stderr.strip()


if __name__ == "__main__":
    if os.environ.get("QUORVEL_OWN_MOUNTS") != "1":
        env = dict(os.environ, QUORVEL_OWN_MOUNTS="1")
        if reason := why_no_namespace():
            print(f"Skipped, for no mount namespace can be made here: {reason}.")
            sys.exit(SKIPPED)
        os.execvpe("unshare", ["unshare", "-m", "--propagation", "private", sys.argv[0], *sys.argv[1:]], env)
    main(*sys.argv[1:])
