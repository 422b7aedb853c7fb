#!/usr/bin/env python3
"""Writes the table of code points that extend the letter before them, from the Unicode data of Python itself.

They are the marks of the kinds Mn, Mc and Me, whatever their combining class (an enclosing circle has class 0),
the two joiners and the variation selectors, which are marks already. The table is a sorted list of ranges.
"""

import argparse
import sys
import unicodedata
from pathlib import Path

MARK_KINDS = {"Mn", "Mc", "Me"}
JOINERS = {0x200C, 0x200D}
LAST_CODE_POINT = 0x10FFFF


def extends(code_point):
    return code_point in JOINERS or unicodedata.category(chr(code_point)) in MARK_KINDS


def ranges():
    found = []
    for code_point in range(LAST_CODE_POINT + 1):
        if not extends(code_point):
            continue
        if found and found[-1][1] == code_point - 1:
            found[-1][1] = code_point
        else:
            found.append([code_point, code_point])
    return found


def header(found):
    rows = [f"    {{0x{first:X}, 0x{last:X}}}," for first, last in found]
    return "\n".join([
        f"// Generated from the Unicode {unicodedata.unidata_version} data; do not edit.",
        "#pragma once",
        "",
        "#include <utility>",
        "",
        "namespace client::letters {",
        "",
        "inline constexpr std::pair<char32_t, char32_t> kExtendingRanges[] = {",
        *rows,
        "};",
        "",
        "}  // namespace client::letters",
        "",
    ])


def main():
    parser = argparse.ArgumentParser(description=__doc__)
    parser.add_argument("output", type=Path, help="the header to write")
    output = parser.parse_args().output
    output.parent.mkdir(parents=True, exist_ok=True)
    output.write_text(header(ranges()))
    return 0


if __name__ == "__main__":
    sys.exit(main())
