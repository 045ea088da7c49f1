"""SVG to PNG and GIF."""

import math
import re
from pathlib import Path
from xml.etree import ElementTree

from jobs import ContentError, Job, run

SVG = "{http://www.w3.org/2000/svg}"
SHARED = ".defs.svg"
# Small pictures are also drawn at twice the design size, for close-ups and dense displays. Backdrops are not.
LARGEST_DOUBLED_AREA = 400_000
GIF_FRAME_CENTISECONDS = 10

ElementTree.register_namespace("", SVG.strip("{}"))


def parse(file, name):
    try:
        return ElementTree.parse(file).getroot()
    except ElementTree.ParseError as error:
        raise ContentError(f"{name}: {error}") from error


def shared_definitions(source):
    return [part for file in sorted(source.rglob("*" + SHARED)) for part in parse(file, file.relative_to(source))]


def view_box(element, place):
    try:
        left, top, width, height = (float(number) for number in re.split(r"[ ,]+", element.get("viewBox", "").strip()))
    except ValueError as error:
        raise ContentError(f"{place}: expected a viewBox of four numbers") from error
    if not (0 < width <= 8192 and 0 < height <= 8192 and math.isfinite(left + top)):
        raise ContentError(f"{place}: the viewBox is empty or too large")
    return [left, top, width, height]


def as_group(element):
    group = ElementTree.Element(SVG + "g", {key: value for key, value in element.items() if key != "viewBox"})
    group.extend(element)
    return group


def references(element):
    values = " ".join(value if key.endswith("href") else " ".join(re.findall(r"url\(([^)]*)\)", value))
                      for part in element.iter() for key, value in part.items())
    return re.findall(r"#([\w.-]+)", values)


def standalone(picture, box, root, shared, place):
    """The picture as an SVG document of its own, with just the definitions that it uses."""
    known = {part.get("id"): part for top in (*shared, root) for part in top.iter() if part.get("id")}
    present = {part.get("id") for part in picture.iter()}
    definitions = ElementTree.Element(SVG + "defs")
    definitions.extend(root.iter(SVG + "style"))
    wanted = references(picture)
    while wanted:
        name = wanted.pop()
        if name in present:
            continue
        if name not in known:
            raise ContentError(f"{place}: nothing has the id \"{name}\"")
        present.add(name)
        definitions.append(as_group(known[name]) if known[name].tag == SVG + "symbol" else known[name])
        wanted += references(known[name])
    document = ElementTree.Element(SVG + "svg", {**root.attrib, "viewBox": " ".join(map(str, box)), "width": str(box[2]),
                                                 "height": str(box[3]), "preserveAspectRatio": "none"})
    document.extend([definitions, picture if picture.tag == SVG + "g" else as_group(picture)])
    return ElementTree.tostring(document, encoding="unicode")


def make_png(recipe, file):
    document, width, height = recipe
    run("rsvg-convert", "--width", width, "--height", height, "--output", file, stdin=document)


def make_gif(recipe, file):
    frames = [file.with_name(f"{number}.png") for number in range(len(recipe))]
    for frame, frame_file in zip(recipe, frames):
        make_png(frame, frame_file)
    run("convert", "-delay", GIF_FRAME_CENTISECONDS, "-loop", 0, "-dispose", "background", *frames, "+dither", file)


def read_svg(file, name, shared):
    if name.name.endswith(SHARED):
        return []
    root = parse(file, name)
    animated = name.name.endswith(".gif.svg")
    stem = name.with_suffix("")
    symbols = list(root.iter(SVG + "symbol"))
    whole = ElementTree.Element(SVG + "g", viewBox=root.get("viewBox", ""))
    whole.extend(root)

    jobs = []
    for picture in symbols or [whole]:
        if symbols and not re.fullmatch(r"\w[\w.-]*", picture.get("id", "")):
            raise ContentError(f"{name}: the symbol id \"{picture.get('id', '')}\" is no name for a picture")
        path = stem / picture.get("id") if symbols else stem
        place = f"{name}: {picture.get('id')}" if symbols else str(name)
        box = view_box(picture, place)
        document = standalone(picture, box, root, shared, place)
        recipe = (document, math.ceil(box[2]), math.ceil(box[3]))
        jobs.append(Job(Path(f"{path}.png"), place, make_png, recipe, lambda _, row=[str(path), *box]: [row]))
        if box[2] * box[3] <= LARGEST_DOUBLED_AREA and not animated:
            jobs.append(Job(Path(f"{path}@2x.png"), place, make_png, (document, 2 * recipe[1], 2 * recipe[2])))
    return [Job(stem, str(name), make_gif, [job.recipe for job in jobs])] if animated else jobs
