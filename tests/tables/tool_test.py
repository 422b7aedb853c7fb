"""Runs the table tool on a tiny data folder, spoiling one thing at a time."""

import subprocess
import sys
import tempfile
import unittest
from pathlib import Path

PROJECT = Path(__file__).resolve().parents[2]
sys.path.insert(0, str(PROJECT / "tools/codegen"))
from table_files import meaningful_lines, read_forms  # noqa: E402

SOUND_DATA = {
    "tables/forms.tables": (PROJECT / "data/tables/forms.tables").read_text(),
    "tables/game.tables": """
table static_language [client]
  id int
  text text
table static_item [client] [international]
  id int
  name text_id
  next int->static_item
  price cost
  part pairs->static_item@2
  group int->static_item.next
table static_global_price [client] [international]
  id int
  price int
table static_shop [international]
  id int
  goods cost
  label text
  share decimal
  kind int
  sid int->static_item?kind=20->static_global_price?kind=3
table static_signin_reward
  ID int
  month int
  levelPara range
  turn int [china]
table static_tips [international]
  id int
  name text_id
  spot widget->static_item?number
  owner int->static_item/static_global_price
  band int->static_signin_reward.levelPara:2
  rate number_or_decimal
  factors number_or_ratios
  shares ratios
  bonus attr_or_id
""",
    "Stc/Table/static_item.tbl":
        "return {\n\tkey_1 = {1,7,2,[[20:2:5|3:0:10001]],[[1:2]],2};\n\tkey_2 = {2};\n}\n",
    "Stc/Table/static_global_price.tbl": "return {\n\tkey_10001 = {10001,200};\n}\n",
    "Stc/Table/static_shop.tbl": "return {\n\tkey_1 = {1,[[20:1:1|3:0:300]],[[Shop]],[[0.25]],3,10001};\n"
                                 "\tkey_2 = {2,0,0,0,20,1};\n}\n",
    "Stc/Table/static_tips.tbl": "return {\n\tkey_1 = {1,8,[[list:0]],10001,64,[[1.5]],[[1.5|2]],[[0.5|1]],[[2:1.5]]};\n"
                                 "\tkey_2 = {2,0,2,1,120};\n}\n",
    "Stc/Table/static_signin_reward.tbl":
        "return {\n\tkey_1 = {1,3,[[1:64]]};\n\tkey_2 = {2,3,[[65:120]]};\n}\n",
    **{f"Stc/Table/static_language_{code}.tbl": f"return {{\n\tkey_7 = {{7,[[{code} @param0]]}};\n}}\n"
       for code in ("en", "cn", "tw", "de", "es", "fr")},
}


def run_tool(folder, files, *arguments):
    for name, text in files.items():
        Path(folder, name).parent.mkdir(parents=True, exist_ok=True)
        # A lone surrogate such as "\udce9" writes the byte 0xe9 alone, which is not UTF-8.
        Path(folder, name).write_text(text, encoding="utf-8", errors="surrogateescape")
    tool = PROJECT / "tools/codegen/tables.py"
    return subprocess.run([sys.executable, "-B", tool, "--data", folder, *arguments],
                          capture_output=True, text=True)


class TableTool(unittest.TestCase):
    def setUp(self):
        self.folder = Path(self.enterContext(tempfile.TemporaryDirectory()))

    def test_check_names_the_place_of_each_fault(self):
        sound = run_tool(self.folder, SOUND_DATA, "check")
        self.assertEqual(sound.returncode, 0, sound.stderr)
        self.assertIn("; 14 ids name rows that are there; 1 text ids of the 3 tables that", sound.stdout)
        for name, good, bad, message in [
            ("static_item.tbl", "20:2:5", "20:2", 'static_item.tbl:2: row 1, field price: "20:2|3:0:10001" does not'),
            ("static_item.tbl", "20:2:5", "20:9:5", "field price: static_item has no row 9"),
            ("static_item.tbl", "1,7,2", "1,7,3", "field next: static_item has no row 3"),
            ("static_item.tbl", "[[1:2]]", "[[1:9]]", "row 1, field part: static_item has no row 9"),
            ("static_item.tbl", "]],2}", "]],3}", "row 1, field group: no row of static_item.next is 3"),
            ("static_item.tbl", "3:0:10001", "3:0:10002", "field price: static_global_price has no row 10002"),
            ("static_item.tbl", "3:0:10001", "4:0:10002", "field price: static_global_price has no row 10002"),
            ("static_shop.tbl", "20:1:1", "20:8:1", "static_shop.tbl:2: row 1, field goods: static_item has no row 8"),
            ("static_shop.tbl", "[[Shop]]", "5", "row 1, field label: holds the number 5"),
            ("static_shop.tbl", ",3,10001}", ",[[-3]],10001}", 'row 1, field kind: holds the text "-3"'),
            ("static_shop.tbl", "[[0.25]]", "[[0.250]]", 'field share: "0.250" would read back as "0.25"'),
            ("static_shop.tbl", ",3,10001}", ",3,2}", "row 1, field sid: static_global_price has no row 2"),
            ("static_shop.tbl", ",3,10001}", ",20,10001}", "row 1, field sid: static_item has no row 10001"),
            ("static_item.tbl", "{1,7,", "{1,[[7x]],", 'field name: "7x" does not have the form text_id'),
            ("static_item.tbl", "{1,7,", "{1,[[7]],", 'field name: "7" is a whole number, which a row stores bare'),
            ("game.tables", "next int->static_item", "next int->static_items", "no table is named static_items"),
            ("game.tables", "static_item.next", "static_item.nest", "static_item has no field nest"),
            ("static_item.tbl", "1,7,2", "1,8,2", "field name: static_language has no row 8"),
            ("static_item.tbl", "{2}", "{3}", "static_item.tbl:3: key_2 differs"),
            ("static_language_de.tbl", "@param0", "@param1", "static_language_de.tbl:2: row 7, field text"),
            ("static_language_fr.tbl", "7", "8", "static_language_fr.tbl: row 7: is missing"),
            ("game.tables", "price cost", "price money", "game.tables:9: no form is named money"),
            ("static_shop.tbl", "key_1 = {1,", "key_3 = {3,", "static_shop.tbl:3: row 2 stands after row 3, out of id"),
            ("static_tips.tbl", "{2,0,2,", "{2,0,9,", "row 2, field spot: static_item has no row 9"),
            ("static_tips.tbl", "10001,64", "10002,64",
             "field owner: static_item or static_global_price has no row 10002"),
            ("static_tips.tbl", "1,120}", "1,121}", "field band: no row of static_signin_reward.levelPara is 121"),
            ("static_tips.tbl", "[[1.5]]", "[[2.0]]", 'field rate: "2.0" would read back as "2"'),
            ("static_tips.tbl", "[[1.5]]", "[[-0]]", 'field rate: "-0" would read back as "0"'),
            ("static_tips.tbl", "[[1.5|2]]", "[[1.50|2]]", 'field factors: "1.50" would read back as "1.5"'),
            ("static_tips.tbl", "[[0.5|1]]", "[[0.5|1.0]]", 'field shares: "1.0" would read back as "1"'),
            ("static_tips.tbl", "[[2:1.5]]", "[[2:1.50]]", 'field bonus: "1.50" would read back as "1.5"'),
            ("static_tips.tbl", "[[2:1.5]]", "[[2:-0]]", 'field bonus: "-0" would read back as "0"'),
            # The client reads digits of other scripts as 0.
            ("static_item.tbl", "20:2:5", "٢٠:2:5", 'row 1, field price: "٢٠:2:5|3:0:10001" does not have the form cost'),
            ("static_item.tbl", "3:0:10001", "٣:0:10001", 'field price: "20:2:5|٣:0:10001" does not have the form cost'),
            ("static_signin_reward.tbl", "1:64", "1:٦٤", 'row 1, field levelPara: "1:٦٤" does not have the form range'),
            ("static_shop.tbl", "[[0.25]]", "[[٠.٢٥]]", 'field share: "٠.٢٥" does not have the form decimal'),
            # Python counts "²" a digit, and took such a key for a number to put in order.
            ("static_shop.tbl", "key_2 = {2,", "key_² = {[[²]],", 'row ², field id: "²" does not have the form int'),
            ("game.tables", "  label text", "  label text caf\udce9", "game.tables:18: is not UTF-8"),
        ]:
            with self.subTest(message):
                files = {path: text.replace(good, bad) if path.endswith(name) else text
                         for path, text in SOUND_DATA.items()}
                result = run_tool(self.folder, files, "check")
                self.assertNotEqual(result.returncode, 0)
                self.assertIn(message, result.stderr)

    def test_check_takes_what_the_client_reads_as_stored(self):
        for name, good, sound in [
            ("static_shop.tbl", "[[Shop]]", "[[²]]"),  # a text, though Python counts it a digit
            ("static_shop.tbl", "[[Shop]]", "[[٢٠]]"),
            ("static_tips.tbl", "[[2:1.5]]", "[[2:-0.06]]"),
            ("static_tips.tbl", "[[2:1.5]]", "3"),
        ]:
            with self.subTest(sound):
                files = {path: text.replace(good, sound) if path.endswith(name) else text
                         for path, text in SOUND_DATA.items()}
                result = run_tool(self.folder, files, "check")
                self.assertEqual(result.returncode, 0, result.stderr)

    def test_a_table_of_one_edition_has_no_rows_in_the_other(self):
        files = SOUND_DATA | {"Stc/TableCN/static_tips.tbl": SOUND_DATA["Stc/Table/static_tips.tbl"]}
        result = run_tool(self.folder, files, "check")
        self.assertIn("TableCN/static_tips.tbl: is a table that the China edition does not register", result.stderr)

    def test_the_china_edition_is_derived(self):
        run_tool(self.folder, SOUND_DATA, "install", self.folder / "out")
        self.assertEqual({path.name: path.read_text() for path in (self.folder / "out/TableCN").iterdir()}, {
            "static_language.tbl": SOUND_DATA["Stc/Table/static_language_cn.tbl"],
            "static_signin_reward.tbl": "return {\n\tkey_1 = {1,3,[[1:64]],3};\n}\n",
        })


class Forms(unittest.TestCase):
    def test_a_placement_may_have_blanks_around_each_number(self):
        placement = read_forms(meaningful_lines(PROJECT / "data/tables/forms.tables"))["placement"].pattern
        for cell, sound in [
            ("3054,304:-45", True),
            ("300,400", True),
            ("2566,1062:0|769,1629", True),
            ("0|591,640", True),
            ("1580,1630 :30|1110,380", True),
            (" 1580 , 1630 : -30 | 1110 , 380 ", True),
            (" 0 | 591 ,640", True),
            ("15 80,1630:30", False),
            ("1580,1630:- 30", False),
            ("1580,1630 30", False),
            ("1580,1630:30|", False),
            ("0|591", False),
            ("1580,1630:30:5", False),
            ("0:30", False),
        ]:
            with self.subTest(cell):
                self.assertEqual(bool(placement.fullmatch(cell)), sound)


if __name__ == "__main__":
    unittest.main()
