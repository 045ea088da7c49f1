"""Runs the content build on a small folder of sources."""

import os
import subprocess
import sys
import tempfile
import unittest
from pathlib import Path

BUILD = Path(__file__).resolve().parents[2] / "tools/content/build.py"


def svg(body):
    return f'<svg xmlns="http://www.w3.org/2000/svg" viewBox="0 0 10 10">{body}</svg>'


class ContentBuild(unittest.TestCase):
    def setUp(self):
        self.folder = Path(self.enterContext(tempfile.TemporaryDirectory()))
        self.source, self.output = self.folder / "source", self.folder / "output"
        self.write("art/square.svg", svg('<rect width="5" height="5"/>'))
        self.write("sounds.sox", "beep: synth 0.1 sine 440")
        self.write("scene.json", "{}")

    def write(self, name, text):
        (self.source / name).parent.mkdir(parents=True, exist_ok=True)
        (self.source / name).write_text(text, encoding="latin-1")

    def build(self, source=None):
        return subprocess.run([sys.executable, "-B", BUILD, source or self.source, self.output], capture_output=True,
                              env={**os.environ, "TAMSEL_CONTENT_CACHE": ""}, text=True, timeout=60, check=False)

    def built(self):
        return sorted(str(file.relative_to(self.output)) for file in self.output.rglob("*"))

    def test_makes_only_what_changed_and_removes_what_is_gone(self):
        self.assertIn("made 3 ", self.build().stdout)
        self.assertEqual(self.built(), ["art", "art/square.png", "art/square@2x.png", "beep.ogg", "media.index", "scene.json"])
        self.assertEqual(self.build().stdout, "")
        self.write("sounds.sox", "boop: synth 0.1 sine 220")
        (self.source / "art/square.svg").unlink()
        (self.source / "scene.json").unlink()
        self.assertIn("made 1 ", self.build().stdout)
        self.assertEqual(self.built(), ["boop.ogg", "media.index"])

    def test_a_missing_source_folder_fails_and_removes_nothing(self):
        self.build()
        self.assertEqual(self.build(self.folder / "nowhere").returncode, 1)
        self.assertIn("scene.json", self.built())

    def test_a_bad_source_gets_one_line_that_names_it(self):
        cases = {
            "cut_off.svg": "<svg",
            "cut_off.defs.svg": "<svg",
            "climbs_out.svg": svg('<symbol id="../../out" viewBox="0 0 1 1"/>'),
            "deep.svg": svg("<g>" * 5000 + "</g>" * 5000),
            "not_utf8.sox": "\xff",
            "endless.sox": "drone: synth sine 440",
            "no_effect.sox": "odd: bogus",
            "rests.abc": "X:1\nT:rests\n% loop\nM:4/4\nQ:1/4=90\nK:C\nz4|\n",
        }
        for name, text in cases.items():
            with self.subTest(name):
                self.write(name, text)
                result = self.build()
                (self.source / name).unlink()
                self.assertEqual(result.returncode, 1)
                self.assertRegex(result.stderr, rf"\A{name}:.*\n\Z")


if __name__ == "__main__":
    unittest.main()
