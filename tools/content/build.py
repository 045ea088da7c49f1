#!/usr/bin/env python3
"""Turns the content's sources into what the game loads: build.py SOURCE_FOLDER OUTPUT_FOLDER.

Every picture and sound is cached under a hash of its recipe, so only what changed is made again.
TAMSEL_CONTENT_CACHE names a cache to share between build folders.
"""

import json
import os
import sys
from concurrent.futures import ThreadPoolExecutor
from pathlib import Path

import pictures
import sounds
from jobs import ContentError

INDEX = "media.index"
OWNED_ENDINGS = {".json", ".png", ".gif", ".ogg"}


def write_if_changed(file, data):
    if not file.is_file() or file.read_bytes() != data:
        file.parent.mkdir(parents=True, exist_ok=True)
        file.write_bytes(data)


def plan(source, errors):
    """The jobs that the sources ask for, by the file that each makes."""
    shared = pictures.shared_definitions(source)
    readers = {
        ".svg": lambda file, name: pictures.read_svg(file, name, shared),
        ".sox": sounds.read_sox,
        ".abc": sounds.read_abc,
    }
    jobs = {}
    for file in sorted(source.rglob("*")):
        try:
            for job in readers.get(file.suffix, lambda *_: [])(file, file.relative_to(source)):
                if job.output in jobs:
                    raise ContentError(f"{job.place}: {job.output} is already made by {jobs[job.output].place}")
                jobs[job.output] = job
        except ContentError as error:
            errors.append(str(error))
        except (OSError, UnicodeError, RecursionError) as error:
            errors.append(f"{file.relative_to(source)}: {error}")
    return jobs


def make_missing(jobs, cache, errors):
    missing = list({job.cached(cache): job for job in jobs if not job.cached(cache).exists()}.values())
    with ThreadPoolExecutor(os.cpu_count()) as pool:
        for done, error in enumerate(pool.map(lambda job: job.run(cache), missing), 1):
            if error:
                errors.append(error)
            if sys.stdout.isatty():
                print(f"\r  {done} of {len(missing)} pictures and sounds", end="", flush=True)
    if missing:
        print(f"\r  made {sum(job.cached(cache).exists() for job in missing)} pictures and sounds".ljust(40))


def remove_stale(output, wanted):
    for file in sorted(output.rglob("*"), reverse=True):  # What a folder holds comes before the folder.
        if file.is_dir():
            if not any(file.iterdir()):
                file.rmdir()
        elif file.suffix in OWNED_ENDINGS and file.relative_to(output) not in wanted:
            file.unlink()


def build(source, output):
    if not source.is_dir():
        raise ContentError(f"{source}: there is no such folder")
    cache = Path(os.environ.get("TAMSEL_CONTENT_CACHE") or output.with_name("content-cache"))
    cache.mkdir(parents=True, exist_ok=True)
    errors = []
    jobs = plan(source, errors)
    make_missing(jobs.values(), cache, errors)

    files = {file.relative_to(source): file for file in source.rglob("*.json")}
    rows = []
    for job in jobs.values():
        if job.cached(cache).exists():
            files[job.output] = job.cached(cache)
            rows += job.index_rows(job.cached(cache))
    for name, file in files.items():
        write_if_changed(output / name, file.read_bytes())
    write_if_changed(output / INDEX, ("[\n" + ",\n".join(json.dumps(row) for row in rows) + "\n]\n").encode())
    remove_stale(output, files)
    return errors


def main():
    if len(sys.argv) != 3:
        sys.exit(__doc__)
    try:
        errors = build(Path(sys.argv[1]), Path(sys.argv[2]))
    except (ContentError, OSError) as error:
        errors = [str(error)]
    sys.exit("\n".join(errors) or None)


if __name__ == "__main__":
    main()
