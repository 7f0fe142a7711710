#!/usr/bin/env python3
"""Writes the benchmark fixture: a 65,535-line source file of about 4-5 MB with CR LF line ends,
nested indentation, code lines of 20 to 120 characters, comment lines and blank lines.

    bench/gen_fixture.py [--utf8] OUTPUT [LINES]

With --utf8 the same lines are written in UTF-8 with accented words among the others and the
indentation of the nested lines drawn as a tree (the box-drawing characters U+2502, U+251C, U+2514
and U+2500), every character one that code page 437 has.

The text is the same on every run (a fixed seed), so figures from different runs compare.
"""
import random
import sys

WORDS = ("value count index result buffer length offset total limit width height "
         "source target record entry window column row level token parse match").split()
KEYWORDS = ["if", "while", "for", "switch"]
ACCENTED = "café naïve größe señal Übergabe résumé façade déjà ½ µs".split()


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


def decorate(rng, line, depth):
    """The UTF-8 variant of a line: a word turned accented now and then, the indentation of a
    nested line drawn as the tree of its levels."""
    words = line.split(" ")
    for i, word in enumerate(words):
        if word and rng.random() < 0.15:
            words[i] = rng.choice(ACCENTED)
    line = " ".join(words)
    if depth > 0 and line.startswith(" " * (4 * depth)):
        tree = "\u2502   " * (depth - 1) + rng.choice(["\u251c\u2500\u2500\u2500", "\u2514\u2500\u2500\u2500"])
        line = tree + line[4 * depth:]
    return line[:120].rstrip()


def main():
    args = sys.argv[1:]
    utf8 = "--utf8" in args
    if utf8:
        args.remove("--utf8")
    out = args[0]
    count = int(args[1]) if len(args) > 1 else 65535
    rng = random.Random(20261222)
    decorations = random.Random(20261225)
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
        lines.append(decorate(decorations, line, depth) if utf8 else line)
    with open(out, "wb") as f:
        f.write(("\r\n".join(lines) + "\r\n").encode("utf-8" if utf8 else "ascii"))


if __name__ == "__main__":
    main()
