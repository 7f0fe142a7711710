#!/usr/bin/env python3
"""Writes the benchmark fixture: a 65,535-line source file of about 4-5 MB with CR LF line ends,
nested indentation, code lines of 20 to 120 characters, comment lines and blank lines.

    bench/gen_fixture.py [--utf8] OUTPUT [LINES]
    bench/gen_fixture.py --html OUTPUT [BYTES]

With --utf8 the same lines are written in UTF-8 with accented words among the others and the
indentation of the nested lines drawn as a tree (the box-drawing characters U+2502, U+251C, U+2514
and U+2500), every character one that code page 437 has.

With --html it writes an HTML page of about BYTES (default 1 MB) as a page generator or a minifier
leaves it: long unindented lines of up to 250 characters, broken only between tags or at blanks,
holding nested tables, lists, paragraphs with inline tags, comments, scripts and event attributes.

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


def html_paragraph(rng):
    """A paragraph of words with inline tags."""
    out = []
    for _ in range(rng.randint(30, 90)):
        word = rng.choice(WORDS)
        r = rng.random()
        if r < 0.02:
            word = "<b>" + word + "</b>"
        elif r < 0.035:
            word = "<em>" + word + "</em>"
        elif r < 0.05:
            word = '<a href="page' + str(rng.randrange(50)) + '.html#' + rng.choice(WORDS) + '">' + word + "</a>"
        elif r < 0.06:
            word = '<span class="' + rng.choice(WORDS) + '">' + word + "</span>"
        elif r < 0.065:
            word = "<code>" + word + "()</code>"
        out.append(word)
    return "<p>" + " ".join(out) + ".</p>"


def html_script(rng, n):
    """A script block with nested braces, as pages carry them."""
    name = rng.choice(WORDS)
    body = ["function " + name + str(n) + "(e) {", "var " + rng.choice(WORDS) + " = 0;"]
    for _ in range(rng.randint(1, 4)):
        body.append("for (var i = 0; i < " + rng.choice(WORDS) + ".length; i++) {")
        body.append("if (" + rng.choice(WORDS) + "[i] > " + str(rng.randrange(99)) + ") { " + rng.choice(WORDS) + "++; }")
        body.append("}")
    body.append("return " + rng.choice(WORDS) + ";")
    body.append("}")
    return '<script type="text/javascript">' + " ".join(body) + "</script>"


def html_block(rng, depth, n):
    """One block of the body: a table, a list, a comment, a script, a form or paragraphs."""
    r = rng.random()
    if r < 0.22 and depth < 4:
        rows = []
        for _ in range(rng.randint(2, 5)):
            cells = []
            for _ in range(rng.randint(2, 4)):
                inner = html_block(rng, depth + 1, n) if rng.random() < 0.25 else rng.choice(WORDS) + " " + str(rng.randrange(1000))
                cells.append('<td class="' + rng.choice(WORDS) + '">' + inner + "</td>")
            rows.append("<tr>" + "".join(cells) + "</tr>")
        return '<table border="1" width="100%" id="t' + str(n) + '">' + "".join(rows) + "</table>"
    if r < 0.40:
        items = []
        for _ in range(rng.randint(2, 6)):
            inner = html_block(rng, depth + 1, n) if depth < 4 and rng.random() < 0.2 else html_paragraph(rng)[3:-4]
            items.append("<li>" + inner + "</li>")
        tag = rng.choice(["ul", "ol"])
        return "<" + tag + ">" + "".join(items) + "</" + tag + ">"
    if r < 0.47:
        return "<!-- " + " ".join(rng.choice(WORDS) for _ in range(rng.randint(3, 12))) + " -->"
    if r < 0.53:
        return html_script(rng, n)
    if r < 0.62:
        word = rng.choice(WORDS)
        return ('<form name="f' + str(n) + '" action="submit.cgi" method="post" onsubmit="return check' + str(n) + '(this)">'
                '<input type="text" name="' + word + '" size="20" onchange="update(this.value)">'
                '<input type="button" value="Go" onclick="' + word + '(' + str(rng.randrange(9)) + ');">'
                '<img src="img/' + word + '.gif" alt="' + word + '" width="16" height="16" onmouseover="hi(this)"></form>')
    if r < 0.70:
        return '<div id="d' + str(n) + '" class="' + rng.choice(WORDS) + '"><h2>' + rng.choice(WORDS).title() + "</h2>" + html_paragraph(rng) + "</div>"
    return html_paragraph(rng)


def html_lines(text, width):
    """Breaks text into lines of at most width characters, between tags or at blanks only."""
    lines = []
    while len(text) > width:
        cut = max(text.rfind("><", 0, width) + 1, text.rfind(" ", 0, width))
        if cut <= 0:
            cut = width
        lines.append(text[:cut].rstrip())
        text = text[cut:].lstrip()
    lines.append(text)
    return lines


def write_html(out, size):
    rng = random.Random(20261226)
    head = ('<!DOCTYPE html><html lang="en"><head><meta charset="utf-8"><title>Benchmark page</title>'
            '<style type="text/css">body { font-family: sans-serif; } td { padding: 2px; } .value { color: #336699; }</style>'
            + html_script(rng, 0) + "</head><body onload=\"start()\"><h1>Benchmark page</h1>")
    parts = [head]
    total = len(head)
    n = 1
    while total < size:
        block = html_block(rng, 0, n)
        parts.append(block)
        total += len(block)
        n += 1
    parts.append("</body></html>")
    with open(out, "wb") as f:
        f.write(("\r\n".join(html_lines("".join(parts), 250)) + "\r\n").encode("ascii"))


def main():
    args = sys.argv[1:]
    if "--html" in args:
        args.remove("--html")
        write_html(args[0], int(args[1]) if len(args) > 1 else 1 << 20)
        return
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
