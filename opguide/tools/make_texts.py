#!/usr/bin/env python3
"""Generates the description texts of Opguide and the test table that checks them.

    python3 opguide/tools/make_texts.py CATALOGUE.md

CATALOGUE.md is the design document that lists the 72 entry points, the layout of every text
and its fixed lines (heading, format, register transfer, condition lists) in double quotes. The
quoted lines are copied from it character for character, never retyped. The explanation lines
are ours, in explanations.txt beside this script. Writes:

    opguide/description_texts.cpp        the texts as UTF-8 line arrays and the 72 entry points
    opguide/tests/expected_texts.cpp     per text: line count, layout and the fixed lines

Every text is checked on the way: its layout consumes exactly its lines, its line count matches
the entry-point table, each line fits its width and every character exists in code page 1251.
The script is not part of the build; run it again after editing explanations.txt (its output
needs no further formatting).
"""

import os
import re
import sys

HERE = os.path.dirname(os.path.abspath(__file__))
OPGUIDE = os.path.dirname(HERE)

MAX_VISIBLE = 64       # a line's characters up to its last visible one
MAX_EXPLANATION = 60   # an explanation line
TOTAL_LINES = 918


def fail(message):
    sys.exit("make_texts: " + message)


def quotes_of(rest, where):
    """The double-quoted texts of a list such as '"a"; "b"', checked to be nothing else."""
    found = re.findall(r'"([^"]*)"', rest)
    if not found or rest != "; ".join('"%s"' % q for q in found):
        fail("%s: cannot read the quoted lines of %r" % (where, rest))
    return found


def read_entry_table(lines):
    """The 72 entry points in the library's order: [(name, line count)]."""
    row = re.compile(r"^\| (\d+) \| `(_\w+)` \| (\d+) \| .* \| (\d+) \|$")
    table = []
    for line in lines:
        m = row.match(line)
        if m:
            if int(m.group(1)) != len(table) + 1:
                fail("entry table out of order at %s" % m.group(2))
            table.append((m.group(2), int(m.group(4))))
    if len(table) != 72:
        fail("entry table has %d rows, not 72" % len(table))
    return table


def read_texts(lines):
    """Every text's line count, layout and fixed lines, keyed by entry-point name."""
    head = re.compile(r"^\*\*`(_\w+)`\*\*: (\d+) lines, layout ([A-Z0-9 ]+)\.$")
    texts = {}
    i = 0
    while i < len(lines):
        m = head.match(lines[i])
        i += 1
        if not m:
            continue
        name = m.group(1)
        text = {"count": int(m.group(2)), "layout": m.group(3), "heading": [], "format": None,
                "transfer": []}
        while i < len(lines) and lines[i].startswith("- "):
            item = lines[i][2:]
            i += 1
            if item.startswith("Heading: "):
                text["heading"] = quotes_of(item[len("Heading: "):], name)
            elif item.startswith("Format: "):
                (text["format"],) = quotes_of(item[len("Format: "):], name)
            elif item.startswith("Transfer ("):
                t = re.match(r"Transfer \(indents? ([\d, ]+)\): (.*)$", item)
                if not t:
                    fail("%s: cannot read %r" % (name, item))
                indents = [int(n) for n in t.group(1).split(", ")]
                quoted = quotes_of(t.group(2), name)
                if len(indents) == 1:
                    indents *= len(quoted)
                if len(indents) != len(quoted):
                    fail("%s: %d indents for %d transfer lines" % (name, len(indents), len(quoted)))
                text["transfer"] = [" " * n + q for n, q in zip(indents, quoted)]
            elif not item.startswith("Explanation: "):
                fail("%s: unknown item %r" % (name, item))
        if name in texts:
            fail("%s described twice" % name)
        texts[name] = text
    return texts


def read_condition_lists(lines, source):
    """The 14 condition lines of _J, and those of _C and _R derived from them."""
    row = re.compile(r'^\| (\d+) \| ([LBE]) \| (.*) \|$')
    jump = []
    for line in lines:
        m = row.match(line)
        if m and m.group(2) == "L":
            jump.append(quotes_of(m.group(3), "condition list")[0])
    if len(jump) != 14:
        fail("the condition list of _J has %d lines, not 14" % len(jump))

    def parity_line(prefix):
        found = re.findall(r'"(%s[^"]*)"' % re.escape(prefix), source)
        if len(found) != 1:
            fail("no single parity line %s" % prefix)
        return found[0]

    def derive(letter, english, russian):
        derived = []
        for line in jump:
            if line.startswith(("JPE ", "JPO ")):
                derived.append(parity_line(letter + line[1:4]))
            elif line.startswith("J"):
                if line.count("(jump on") != 1 or line.count("переход") != 1:
                    fail("cannot derive a condition line from %r" % line)
                derived.append(letter + line[1:].replace("(jump on", "(%s on" % english)
                               .replace("переход", russian))
            else:
                derived.append(line)   # the flag test on its own line is the same in all lists
        return derived

    return {"_J": jump, "_C": derive("C", "call", "вызов"), "_R": derive("R", "return", "возврат")}


def read_explanations(path):
    """Our explanation blocks, keyed by name; a block ends at '--' or at the next '== name'."""
    result = {}
    name = None
    for raw in open(path, encoding="utf-8").read().split("\n"):
        line = raw.rstrip()
        if line.startswith("#") and name is None:
            continue
        if line.startswith("== "):
            name = line[3:].strip()
            result[name] = [[]]
        elif line == "--":
            result[name].append([])
        elif line:
            result[name][-1].append(line)
    return result


def layout_tokens(layout):
    for token in layout.split():
        m = re.fullmatch(r"([HBEFTLP])(\d*)", token)
        if not m:
            fail("bad layout token %r" % token)
        yield m.group(1), int(m.group(2) or 1)


def assemble(name, text, conditions, explanation):
    """The text's lines in order; a blank separator is None, an empty line is ''."""
    pools = {"H": list(text["heading"]), "F": [text["format"]], "T": list(text["transfer"]),
             "L": list(conditions)}
    blocks = list(explanation)
    out = []
    for kind, n in layout_tokens(text["layout"]):
        if kind == "B":
            out += [None] * n
        elif kind == "E":
            out += [""] * n
        elif kind == "P":
            if not blocks or len(blocks[0]) != n:
                fail("%s: explanation block of %d lines expected, found %s"
                     % (name, n, len(blocks[0]) if blocks else "none"))
            block = blocks.pop(0)
            for line in block:
                if len(line) > MAX_EXPLANATION:
                    fail("%s: explanation line longer than %d: %r" % (name, MAX_EXPLANATION, line))
            out += block
        else:
            pool = pools[kind]
            if len(pool) < n:
                fail("%s: layout asks for %d %s lines, %d left" % (name, n, kind, len(pool)))
            out += pool[:n]
            del pool[:n]
    for kind, pool in pools.items():
        if pool:
            fail("%s: %d %s lines not placed by the layout" % (name, len(pool), kind))
    if blocks:
        fail("%s: %d explanation blocks not placed by the layout" % (name, len(blocks)))
    if len(out) != text["count"]:
        fail("%s: layout gives %d lines, text has %d" % (name, len(out), text["count"]))
    for line in out:
        if line is None:
            continue
        if len(line) > MAX_VISIBLE or line != line.rstrip():
            fail("%s: line too long or ending in a blank: %r" % (name, line))
        if any(ord(c) < 0x20 for c in line):
            fail("%s: control character in %r" % (name, line))
        try:
            line.encode("cp1251")
        except UnicodeEncodeError:
            fail("%s: character outside code page 1251 in %r" % (name, line))
    return out


def cpp_string(s):
    return '"' + s.replace("\\", "\\\\").replace('"', '\\"') + '"'


def cpp_name(export):
    # Identifiers with a leading underscore and a capital, or with two underscores, are reserved
    # in C++: the function is Opguide_NAME and carries its export name as an asm label.
    return "Opguide_" + export.lstrip("_")


def write(path, content):
    with open(path, "w", encoding="utf-8") as f:
        f.write(content)


def library_source(table, assembled):
    out = ["// The 72 description texts in UTF-8, one array of lines per entry point, and the entry",
           "// points that hand them out. Generated by tools/make_texts.py from the catalogue of texts",
           "// and tools/explanations.txt: edit those and run the script again, not this file.",
           "",
           '#include "opguide.h"',
           "",
           '#include "list_builder.h"',
           "",
           "namespace {",
           "",
           "using opguide::kBlank;",
           "using opguide::kEmpty;",
           ""]
    for name, _ in table:
        out.append("constexpr std::string_view k%s[] = {" % name.lstrip("_"))
        for line in assembled[name]:
            out.append("    %s," % ("kBlank" if line is None else "kEmpty" if line == ""
                                    else cpp_string(line)))
        out += ["};", ""]
    out += ["}  // namespace", "", 'extern "C" {', ""]
    for name, _ in table:
        out.append("TStringList* %s() { return opguide::buildList(k%s); }"
                   % (cpp_name(name), name.lstrip("_")))
    out += ["", '}  // extern "C"', ""]
    return "\n".join(out)


def test_source(table, texts, conditions):
    out = ["// What every description must hold: line count, layout and the fixed lines, copied from",
           "// the catalogue of texts. Generated by tools/make_texts.py; do not edit by hand.",
           "",
           '#include "expected_texts.h"',
           "",
           "// One text per block, its fields in the order of ExpectedText.",
           "// clang-format off",
           "const std::vector<ExpectedText>& expectedTexts() {",
           "    static const std::vector<ExpectedText> texts = {"]

    def strings(items):
        return "{" + ", ".join(cpp_string(s) for s in items) + "}"

    for name, count in table:
        t = texts[name]
        out.append("        {%s, %d, %s," % (cpp_string(name), count, cpp_string(t["layout"])))
        out.append("         %s," % strings(t["heading"]))
        out.append("         %s," % cpp_string(t["format"]))
        out.append("         %s," % strings(t["transfer"]))
        out.append("         %s}," % strings(conditions.get(name, [])))
    out += ["    };", "    return texts;", "}", "// clang-format on", ""]
    return "\n".join(out)


def main():
    if len(sys.argv) != 2:
        fail("usage: make_texts.py CATALOGUE.md")
    source = open(sys.argv[1], encoding="utf-8").read()
    lines = source.split("\n")
    table = read_entry_table(lines)
    texts = read_texts(lines)
    conditions = read_condition_lists(lines, source)
    explanations = read_explanations(os.path.join(HERE, "explanations.txt"))

    names = [name for name, _ in table]
    if sorted(texts) != sorted(names):
        fail("texts and entry table differ: %s" % sorted(set(texts) ^ set(names)))
    unknown = set(explanations) - set(names)
    if unknown:
        fail("explanations for unknown entry points: %s" % sorted(unknown))

    assembled = {}
    for name, count in table:
        if texts[name]["count"] != count:
            fail("%s: %d lines in the entry table, %d in the text" % (name, count,
                                                                       texts[name]["count"]))
        blocks = [b for b in explanations.get(name, []) if b] if name in explanations else []
        assembled[name] = assemble(name, texts[name], conditions.get(name, []), blocks)
    total = sum(len(a) for a in assembled.values())
    if total != TOTAL_LINES:
        fail("%d lines in all, not %d" % (total, TOTAL_LINES))

    write(os.path.join(OPGUIDE, "description_texts.cpp"), library_source(table, assembled))
    write(os.path.join(OPGUIDE, "tests", "expected_texts.cpp"),
          test_source(table, texts, conditions))
    print("make_texts: %d texts, %d lines" % (len(table), total))


if __name__ == "__main__":
    main()
