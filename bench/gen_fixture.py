#!/usr/bin/env python3
"""Writes the benchmark fixture: a 65,535-line source file of about 4-5 MB with CR LF line ends,
nested indentation, code lines of 20 to 120 characters, comment lines and blank lines.

    bench/gen_fixture.py OUTPUT [LINES]

The text is the same on every run (a fixed seed), so figures from different runs compare.
"""
import random
import sys

WORDS = ("value count index result buffer length offset total limit width height "
         "source target record entry window column row level token parse match").split()
KEYWORDS = ["if", "while", "for", "switch"]


def code_text(rng, want):
    """A statement-like text of about want characters."""
    parts = []
    kind = rng.random()
    if kind < 0.25:
        parts.append(rng.choice(KEYWORDS) + " (" + rng.choice(WORDS) + " < " + rng.choice(WORDS) + ") {")
    elif kind < 0.35:
        parts.append("}")
    else:
        parts.append(rng.choice(WORDS) + "_" + str(rng.randrange(100)) + " = ")
    text = " ".join(parts)
    while len(text) < want:
        piece = rng.choice(WORDS)
        op = rng.choice([" + ", " * ", ", ", " - ", "(", ") "])
        text += piece + op
    text = text[:want].rstrip()
    if not text.endswith(("{", "}")):
        text += ";"
    return text


def main():
    out = sys.argv[1]
    count = int(sys.argv[2]) if len(sys.argv) > 2 else 65535
    rng = random.Random(20261222)
    depth = 0
    lines = []
    for _ in range(count):
        r = rng.random()
        if r < 0.08:
            lines.append("")
            continue
        # The nesting walks up and down between 0 and 8 levels of four spaces.
        step = rng.random()
        if step < 0.2 and depth < 8:
            depth += 1
        elif step < 0.4 and depth > 0:
            depth -= 1
        indent = " " * (4 * depth)
        length = rng.randint(20, 120)
        room = max(length - len(indent), 8)
        if r < 0.20:
            body = "// " + code_text(rng, room - 3).rstrip(";")
        elif r < 0.23:
            body = "/* " + code_text(rng, max(room - 6, 2)).rstrip(";") + " */"
        else:
            body = code_text(rng, room)
        line = (indent + body)[:120].rstrip()
        if len(line) < 20:
            line += ";" * (20 - len(line))
        lines.append(line)
    with open(out, "wb") as f:
        f.write(("\r\n".join(lines) + "\r\n").encode("ascii"))


if __name__ == "__main__":
    main()
