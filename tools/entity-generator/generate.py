#!/usr/bin/env python3
"""Writes the C++ of the entity world from its component declarations."""

import argparse
import sys
from pathlib import Path

import components
import contexts
import events
import model


def write_if_changed(path, text):
    """An untouched file keeps its time stamp, so what includes it is not compiled again."""
    if not path.exists() or path.read_text(encoding="utf-8") != text:
        path.parent.mkdir(parents=True, exist_ok=True)
        path.write_text(text, encoding="utf-8")


def main():
    parser = argparse.ArgumentParser(description=__doc__)
    parser.add_argument("declarations", type=Path, help="the TOML list of components")
    parser.add_argument("output", type=Path, help="the directory to write to")
    parser.add_argument("--list", action="store_true", help="only print the paths of the files")
    arguments = parser.parse_args()
    try:
        world = model.load(arguments.declarations)
    except (model.DeclarationError, OSError) as error:
        print(f"{arguments.declarations}: {error}", file=sys.stderr)
        return 2
    for part in (components, contexts, events):
        for name, text in part.files(world):
            if arguments.list:
                print(arguments.output / name)
            else:
                write_if_changed(arguments.output / name, text)
    return 0


if __name__ == "__main__":
    sys.exit(main())
