"""Lines of sox synthesis and ABC tunes to Ogg."""

import math
import re
import struct
from pathlib import Path

from jobs import ContentError, Job, run

RATE = 44100
LONGEST_EFFECT = 60  # Seconds.
SOUNDFONT = "/usr/share/sounds/sf3/MuseScore_General_Lite.sf3"


def seconds_of(file):
    """The length of an Ogg file, from the sample count in its last page."""
    data = file.read_bytes()
    return round(struct.unpack_from("<q", data, data.rindex(b"OggS") + 6)[0] / RATE, 3)


def sound_job(folder, title, place, make, recipe):
    if not re.fullmatch(r"\w+", title):
        raise ContentError(f"{place}: \"{title}\" is no name for a sound")
    path = folder / title
    return Job(Path(f"{path}.ogg"), place, make, recipe, lambda file: [[str(path), seconds_of(file)]])


def mix(files):
    """Sox's inputs for the sum of the files, each at its own level."""
    return [*(["-m"] if len(files) > 1 else []), *(word for file in files for word in ("-v", 1, file))]


def make_effect(recipe, file):
    layers = recipe.split(" + ")
    files = [file.with_name(f"{number}.wav") for number in range(len(layers))]
    for layer, layer_file in zip(layers, files):
        # Given no length, sox synthesises until the disk is full.
        run("sox", "-R", "-r", RATE, "-c", 1, "-n", layer_file, *layer.split(), "trim", 0, LONGEST_EFFECT)
        if not layer_file.exists() or float(run("sox", "--info", "-D", layer_file)) >= LONGEST_EFFECT:
            raise ContentError(f"\"{layer}\" is no sound of less than {LONGEST_EFFECT} seconds")
    run("sox", "-R", *mix(files), "-C", 3, file)


def read_sox(file, name):
    entries = []
    for number, line in enumerate(file.read_text(encoding="utf-8").splitlines(), 1):
        if not line.strip() or line.lstrip().startswith("#"):
            continue
        if line[0].isspace() and entries:
            entries[-1][2] += " " + line.strip()
        elif ": " in line:
            entries.append([f"{name}:{number}", *line.split(": ", 1)])
        else:
            raise ContentError(f"{name}:{number}: expected NAME: RECIPE")
    return [sound_job(name.parent, title, place, make_effect, recipe) for place, title, recipe in entries]


def loop_seconds(tune, midi_file):
    """The tune's length up to the end of its last bar. A loop keeps one tempo and one metre."""
    metre = re.search(r"^M:\s*([1-9]\d*)/([1-9]\d*)", tune, re.M)
    tempo = re.search(r"^Q:\s*([1-9]\d*)/([1-9]\d*)\s*=\s*([1-9]\d*)", tune, re.M)
    if not metre or not tempo:
        raise ContentError("a loop needs a metre such as M:3/4 and a tempo such as Q:1/4=90")
    quarters_in_bar = 4 * int(metre[1]) / int(metre[2])
    quarters_in_minute = 4 * int(tempo[1]) / int(tempo[2]) * int(tempo[3])
    times = re.findall(r"^\s*([\d.]+)\s+Note", run("midi2abc", midi_file, "-mftext"), re.M)
    if not times:
        raise ContentError("the loop has no notes")
    last = max(map(float, times))
    return math.ceil(last / quarters_in_bar - 0.01) * quarters_in_bar * 60 / quarters_in_minute


def make_tune(tune, file):
    source, midi, played, head, tail = (file.with_name(n) for n in ("t.abc", "t.mid", "t.wav", "head.wav", "tail.wav"))
    source.write_text(tune, encoding="utf-8")
    complaint = re.search(r"^Error.*", run("abc2midi", source, "-o", midi), re.M)
    if complaint:
        raise ContentError(complaint[0])
    run("fluidsynth", "-ni", "-q", "-o", "synth.dynamic-sample-loading=1", "-o", "synth.reverb.room-size=0.55", "-C", 0,
        "-g", 0.5, "-r", RATE, "-O", "float", "-F", played, SOUNDFONT, midi)

    loops = re.search(r"^% loop\b", tune, re.M)
    given_peak = re.search(r"^% peak (-?[\d.]+)", tune, re.M)
    peak = given_peak[1] if given_peak else -12 if loops else -6
    if loops:
        samples = f"{round(loop_seconds(tune, midi) * RATE)}s"
        run("sox", played, head, "pad", 0, 10, "trim", 0, samples)
        run("sox", played, tail, "pad", 0, 10, "trim", samples, samples)
        run("sox", "-R", *mix([head, tail]), "-C", 3, file, "gain", "-n", peak)
    else:
        run("sox", "-R", played, "-C", 3, file, "gain", "-n", -1, "reverse", "silence", 1, 0.01, "-42d", "fade", 0.08,
            "reverse", "gain", "-n", peak)


def read_abc(file, name):
    text = file.read_text(encoding="utf-8")
    jobs = []
    for tune in re.finditer(r"^X:.*?(?=^\s*$|\Z)", text, re.M | re.S):
        line = text.count("\n", 0, tune.start()) + 1
        title = re.search(r"^T:(.*)", tune[0], re.M)
        jobs.append(sound_job(name.parent, title[1].strip() if title else "", f"{name}:{line}", make_tune, tune[0]))
    return jobs
