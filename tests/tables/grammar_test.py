"""Holds the check's reader of table modules and the client's loader to one grammar: both are given the
same spoiled copies of a small module, and each must accept or refuse it as the case says, at the same
line, and read the same rows from those that they accept."""

import json
import subprocess
import sys
import tempfile
import unittest
from pathlib import Path

sys.path.insert(0, str(Path(__file__).resolve().parents[2] / "tools/codegen"))
from table_files import DataError, parse_module  # noqa: E402

LOADER = sys.argv.pop(1) if len(sys.argv) > 1 else None

GOOD = b"return {\n\tkey_1 = {1,[[a,b]],0};\n\tkey_2 = {2,[[x]]};\n}\n"
SOUND = None

# (what is spoiled, the module's bytes, None when it is sound or else the line that breaks it)
CASES = [
    ("nothing", GOOD, SOUND),
    ("lines end in CR LF", GOOD.replace(b"\n", b"\r\n"), SOUND),
    ("a byte order mark and CR LF", b"\xef\xbb\xbf" + GOOD.replace(b"\n", b"\r\n"), SOUND),
    ("no line feed after the last line", GOOD.rstrip(b"\n"), SOUND),
    ("blank lines between rows and after the end",
     GOOD.replace(b"};\n", b"};\n\n").replace(b"\n}\n", b"\n}\n\n \t\n"), SOUND),
    ("a key stored twice", GOOD.replace(b"{2,[[x]]}", b"{2,[[x]]};\n\tkey_1 = {1,[[later]]}"), SOUND),
    ("a row without cells", GOOD.replace(b"key_2 = {2,[[x]]}", b"key_0 = {}"), SOUND),
    ("a comma after the last cell", GOOD.replace(b"[[x]]}", b"[[x]],}"), SOUND),
    ("a text key", GOOD.replace(b"key_2 = {2,", b"key_MAX_LV = {[[MAX_LV]],"), SOUND),
    ("letters of two, three and four bytes", GOOD.replace(b"[[x]]", "[[é金币🙂]]".encode()), SOUND),
    ("the largest whole number", GOOD.replace(b"[[x]]", b"9223372036854775807"), SOUND),
    ("markup that ends a text with ]", GOOD.replace(b"[[x]]", b"[[[ff0000]red[-]]]"), SOUND),
    ("a key that is not the first cell", GOOD.replace(b"key_2 = {2,", b"key_2 = {3,"), 3),
    ("a key with a leading zero", GOOD.replace(b"key_2 = {2,", b"key_02 = {02,"), 3),
    ("a text key that is not the first cell", GOOD.replace(b"key_2 = {2,", b"key_A = {[[B]],"), 3),
    ("a key for a row without cells", GOOD.replace(b"key_2 = {2,[[x]]}", b"key_2 = {}"), 3),
    ("a carriage return inside a text", GOOD.replace(b"[[x]]", b"[[x\ry]]"), 3),
    ("two carriage returns before a line feed", GOOD.replace(b"[[x]]};\n", b"[[x]]};\r\r\n"), 3),
    ("a text over two lines", GOOD.replace(b"[[x]]", b"[[x\ny]]"), 3),
    ("a byte that is not UTF-8", GOOD.replace(b"[[x]]", b"[[x\xff]]"), 3),
    ("an overlong slash", GOOD.replace(b"[[x]]", b"[[\xc0\xaf]]"), 3),
    ("a surrogate", GOOD.replace(b"[[x]]", b"[[\xed\xa0\x80]]"), 3),
    ("a letter cut short", GOOD.replace(b"[[x]]", "[[金]]".encode()[:-3] + b"]]"), 3),
    ("beyond U+10FFFF", GOOD.replace(b"[[x]]", b"[[\xf4\x90\x80\x80]]"), 3),
    ("a negative number", GOOD.replace(b"[[x]]", b"-5"), 3),
    ("a decimal number", GOOD.replace(b"[[x]]", b"0.5"), 3),
    ("a number beyond 64 bits", GOOD.replace(b"[[x]]", b"9223372036854775808"), 3),
    ("an empty cell", GOOD.replace(b"{2,[[x]]}", b"{2,,[[x]]}"), 3),
    ("a text that is not closed", GOOD.replace(b"[[x]]", b"[[x"), 3),
    ("a row that is not closed", GOOD.replace(b"[[x]]};", b"[[x]]}"), 3),
    ("a row indented with blanks", GOOD.replace(b"\tkey_2", b"    key_2"), 3),
    ("blanks after the closing brace", GOOD.replace(b"\n}\n", b"\n}  \n"), 4),
    ("text after the end", GOOD + b"\tkey_3 = {3};\n", 4),
    ("no end", GOOD.replace(b"}\n", b""), 3),
    ("another first line", GOOD.replace(b"return {", b"return  {"), 1),
    ("an empty file", b"", 1),
]


def check_verdict(content):
    try:
        return {"rows": [[key, row.cells] for key, row in parse_module(content, "t.tbl").items()]}
    except DataError as error:
        return {"line": int(str(error).split(":")[1])}


def loader_verdicts(files):
    lines = subprocess.run([LOADER, *map(str, files)], capture_output=True, text=True, check=True).stdout
    verdicts = [json.loads(line) for line in lines.splitlines()]
    return [{"line": int(verdict["error"].split(":")[1])} if "error" in verdict else verdict
            for verdict in verdicts]


@unittest.skipUnless(LOADER, "give the path of the loader's verdict program")
class ModuleGrammar(unittest.TestCase):
    def test_the_check_and_the_loader_give_one_verdict(self):
        with tempfile.TemporaryDirectory() as folder:
            files = []
            for number, (_, content, _) in enumerate(CASES):
                files.append(Path(folder, f"{number}.tbl"))
                files[-1].write_bytes(content)
            by_loader = loader_verdicts(files)
        for (spoiled, content, line), loaded in zip(CASES, by_loader, strict=True):
            with self.subTest(spoiled):
                checked = check_verdict(content)
                self.assertEqual(checked, loaded)
                self.assertEqual(checked.get("line"), line)


if __name__ == "__main__":
    unittest.main()
