"""The frame of a generated C++ file. Everything in the generator is a list of lines."""

NOTICE = "// Generated from src/entities/components.toml. Do not edit."


def header(includes, body):
    return _file(["#pragma once", ""], includes, body)


def source(includes, body):
    return _file([], includes, body)


def flatten(blocks):
    return [line for block in blocks for line in block]


def _file(preamble, includes, body):
    lines = [f"#include {name}" if name.startswith("<") else f'#include "{name}"' for name in includes]
    return "\n".join([NOTICE, *preamble, *lines, "", "namespace game {", "", *body, "} // namespace game", ""])
