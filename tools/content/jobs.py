"""What the picture and sound builders share."""

import hashlib
import inspect
import subprocess
import tempfile
from dataclasses import dataclass
from functools import cache
from pathlib import Path
from typing import Callable


class ContentError(Exception):
    """Something wrong in a source. The message names the file and the place."""


def run(*command, stdin=None):
    result = subprocess.run([str(word) for word in command], input=stdin, capture_output=True, text=True, check=False)
    if result.returncode != 0:
        said = (result.stderr or result.stdout).strip().splitlines()
        raise ContentError(f"{command[0]}: {said[0] if said else f'ended with status {result.returncode}'}")
    return result.stdout


@cache
def builder_text(make):
    return Path(inspect.getfile(make)).read_text(encoding="utf-8")


@dataclass
class Job:
    """One file to make."""

    output: Path  # Within the built folder.
    place: str  # In the sources, for messages.
    make: Callable  # make(recipe, file) writes the file. Its folder is for scratch work.
    recipe: object
    index_rows: Callable = lambda file: []  # What the game needs to know without decoding the file.

    def cached(self, folder):
        key = hashlib.sha256((builder_text(self.make) + repr(self.recipe)).encode()).hexdigest()
        return folder / (key[:32] + self.output.suffix)

    def run(self, folder):
        """Makes the file in the cache. Returns a message when that fails."""
        with tempfile.TemporaryDirectory(dir=folder) as scratch:
            file = Path(scratch) / ("made" + self.output.suffix)
            try:
                self.make(self.recipe, file)
                file.replace(self.cached(folder))
            except (ContentError, OSError) as error:
                return f"{self.place}: {error}"
        return None
