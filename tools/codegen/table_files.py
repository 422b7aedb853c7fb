"""Reads the table declarations (data/tables) and the table modules (.tbl)."""

import re
from dataclasses import dataclass, field

LANGUAGE_TABLE = "static_language"
LANGUAGES = ("en", "cn", "tw", "de", "es", "fr")
KINDS = ("int", "decimal", "text", "cell")

FLAGS = r"(?P<flags>(?:\s+\[(?:china|client|international|unordered)\])*)"
FORM_LINE = re.compile(rf"form\s+(?P<name>\w+)\s+(?P<kind>{'|'.join(KINDS)})\s+(?P<pattern>.+)")
TABLE_LINE = re.compile(rf"table\s+(?P<name>static_[a-z0-9_]+){FLAGS}(?:\s+(?P<about>.*))?")
COLUMN_LINE = re.compile(
    rf"\s+(?P<name>[A-Za-z_]\w*)\s+(?P<form>\w+)(?P<targets>(?:->[\w.:/@?=|]+)*){FLAGS}(?:\s+(?P<about>.*))?")
HOLDER = r"\w+(?:\.\w+(?::[1-9])?)?"
TARGET = re.compile(rf"->(?P<holders>{HOLDER}(?:/{HOLDER})*)(?:@(?P<place>[1-9]))?"
                    r"(?:\?(?:(?P<when>\w+)=(?P<values>\d+(?:\|\d+)*)|(?P<number>number)))?")
HOLDER_PARTS = re.compile(r"(?P<table>\w+)(?:\.(?P<by>\w+)(?::(?P<at>[1-9]))?)?")
ROW_START = "\tkey_"
CELLS_START = " = {"
ROW_END = "};"
CELL = re.compile(r"(?:(?P<number>[0-9]+)|\[\[(?P<text>.*?)\]\])(?:,|$)")
BYTE_ORDER_MARK = b"\xef\xbb\xbf"
NUMBER_LIMIT = 2**63


class DataError(Exception):
    """A fault in a data file; the message names the place."""


@dataclass
class Form:
    name: str
    kind: str
    pattern: re.Pattern


@dataclass
class Target:
    """What the ids of a column name: rows of a table by their key, or by the values of one of its columns."""
    table: str
    column: str = ""  # empty for the row key
    column_place: int = 0  # in that column's a:b entries, the position of the id, from 1; 0 for whole pieces
    place: int = 0  # in a cell of a:b entries, the position of the id, from 1; 0 when each piece is an id
    when: str = ""  # a field of the same row that decides whether its ids name this table
    values: tuple = ()  # the values of that field for which they do
    numbers_only: bool = False  # only a cell stored as a number holds an id; a text is something else
    others: tuple = ()  # further Targets, any of which may hold the id instead

    def choices(self):
        return (self, *self.others)

    def __str__(self):
        return " or ".join(choice.table + (f".{choice.column}" if choice.column else "")
                           for choice in self.choices())


@dataclass
class Column:
    name: str
    form: Form
    targets: list  # of Target
    china_only: bool
    about: str


@dataclass
class Table:
    name: str
    china_only: bool
    read_by_client: bool
    about: str
    international_only: bool = False  # the China edition neither registers it nor ships it
    unordered: bool = False  # its rows do not stand in id order
    columns: list = field(default_factory=list)

    @property
    def word(self):
        """static_14_day_task gives 14DayTask."""
        return "".join(piece[:1].upper() + piece[1:] for piece in self.name.split("_")[1:])

    def position(self, column_name):
        return [column.name for column in self.columns].index(column_name)


@dataclass
class Row:
    line: int
    cells: list  # of int and str

    def cell(self, position):
        return self.cells[position] if position < len(self.cells) else 0


def meaningful_lines(path):
    """Yields (place, line) for each line that is neither blank nor a comment."""
    content = path.read_bytes()
    try:
        text = content.decode("utf-8")
    except UnicodeDecodeError as error:
        # The bytes before the first bad one are sound; the bad one stands on the line that they end in.
        number = len((content[:error.start].decode("utf-8") + "-").splitlines())
        raise DataError(f"{path.name}:{number}: is not UTF-8") from None
    for number, line in enumerate(text.splitlines(), 1):
        if line.strip() and not line.lstrip().startswith("#"):
            yield f"{path.name}:{number}", line.rstrip()


def read_forms(lines):
    forms = {}
    for place, line in lines:
        match = FORM_LINE.fullmatch(line)
        if not match:
            raise DataError(f"{place}: expected: form NAME {'|'.join(KINDS)} PATTERN")
        try:
            form = Form(match["name"], match["kind"], re.compile(match["pattern"]))
        except re.error as error:
            raise DataError(f"{place}: bad pattern: {error}") from error
        if forms.setdefault(form.name, form) != form:
            raise DataError(f"{place}: the form {form.name} is already declared otherwise")
    return forms


def read_target(match):
    first, *others = [Target(holder["table"], holder["by"] or "", int(holder["at"] or 0))
                      for holder in HOLDER_PARTS.finditer(match["holders"])]
    first.place = int(match["place"] or 0)
    first.when = match["when"] or ""
    first.values = tuple(match["values"].split("|")) if match["when"] else ()
    first.numbers_only = bool(match["number"])
    first.others = tuple(others)
    return first


def add_column(table, match, forms, place):
    if match["form"] not in forms:
        raise DataError(f"{place}: no form is named {match['form']}")
    targets = [read_target(target) for target in TARGET.finditer(match["targets"])]
    if "".join(target[0] for target in TARGET.finditer(match["targets"])) != match["targets"]:
        raise DataError(f"{place}: expected ->TABLE[.FIELD[:PLACE]][/TABLE...][@PLACE][?FIELD=VALUE|VALUE|?number]")
    column = Column(match["name"], forms[match["form"]], targets, "china" in match["flags"], match["about"] or "")
    if any(other.name == column.name for other in table.columns):
        raise DataError(f"{place}: {table.name} already has a field {column.name}")
    if table.columns and table.columns[-1].china_only and not column.china_only:
        raise DataError(f"{place}: [china] fields must come last")
    table.columns.append(column)


def check_targets(tables, placed):
    for place, table, column in placed:
        for target in column.targets:
            for choice in target.choices():
                if choice.table not in tables:
                    raise DataError(f"{place}: no table is named {choice.table}")
                for name, holder in ((choice.column, tables[choice.table]), (target.when, table)):
                    if name and name not in (other.name for other in holder.columns):
                        raise DataError(f"{place}: {holder.name} has no field {name}")


def read_declarations(data):
    """Every declared table, by name and in name order."""
    lines = [line for path in sorted((data / "tables").glob("*.tables")) for line in meaningful_lines(path)]
    forms = read_forms((place, line) for place, line in lines if line.startswith("form "))
    tables = {}
    table = None
    placed = []
    for place, line in lines:
        if match := TABLE_LINE.fullmatch(line):
            if match["name"] in tables:
                raise DataError(f"{place}: {match['name']} is declared twice")
            flags = match["flags"]
            table = Table(match["name"], "[china]" in flags, "[client]" in flags, match["about"] or "",
                          "[international]" in flags, "[unordered]" in flags)
            tables[table.name] = table
        elif table and (match := COLUMN_LINE.fullmatch(line)):
            add_column(table, match, forms, place)
            placed.append((place, table, table.columns[-1]))
        elif not line.startswith("form "):
            raise DataError(f"{place}: expected a form, a table or an indented field")
    check_targets(tables, placed)
    return dict(sorted(tables.items()))


def read_cells(text, place):
    cells = []
    position = 0
    while position < len(text):
        match = CELL.match(text, position)
        if not match:
            raise DataError(f"{place}: cell {len(cells) + 1} is neither digits nor a text in [[ ]]")
        if match["number"] and int(match["number"]) >= NUMBER_LIMIT:
            raise DataError(f"{place}: cell {len(cells) + 1} does not fit 64 bits")
        cells.append(int(match["number"]) if match["number"] else match["text"])
        position = match.end()
    return cells


def read_row(line, place):
    """A row line: a tab, key_<id> = {, the cells, and };"""
    key, found, cells = line.removeprefix(ROW_START).partition(CELLS_START)
    if not line.startswith(ROW_START) or not found:
        raise DataError(f"{place}: expected a tab and key_<id> = {{<cells>}};")
    closed = cells.endswith(ROW_END)
    row = read_cells(cells.removesuffix(ROW_END), place)
    if not closed:
        raise DataError(f"{place}: the row is not closed with }};")
    if key != str(row[0] if row else 0):
        raise DataError(f"{place}: key_{key} differs from the row's first cell")
    return key, row


def parse_module(content, name):
    """The rows of a module's bytes by id (as text); of a repeated id, the later row.

    The client's loader holds a module to the same rules, line for line."""
    lines = content.removeprefix(BYTE_ORDER_MARK).split(b"\n")
    if len(lines) > 1 and lines[-1] == b"":
        lines.pop()  # the line feed that ends the last line
    rows = {}
    for number, raw in enumerate(lines, 1):
        place = f"{name}:{number}"
        try:
            line = raw.removesuffix(b"\r").decode("utf-8")
        except UnicodeDecodeError:
            raise DataError(f"{place}: is not UTF-8") from None
        if number == 1:
            if line != "return {":
                raise DataError(f'{place}: the first line must be "return {{"')
        elif line == "}":
            if any(later.strip(b" \t\r") for later in lines[number:]):
                raise DataError(f"{place}: text follows the closing }}")
            return rows
        elif "\r" in line:
            raise DataError(f"{place}: a carriage return stands inside the line")
        elif line:
            key, cells = read_row(line, place)
            rows[key] = Row(number, cells)
    raise DataError(f'{name}:{max(len(lines), 1)}: the file ends without the line "}}"')


def read_module(path):
    if not path.is_file():
        raise DataError(f"{path.name}: is missing from {path.parent.name}")
    return parse_module(path.read_bytes(), path.name)


def module_text(rows):
    """The text form of rows given as lists of cells."""
    def written(cell):
        return f"[[{cell}]]" if isinstance(cell, str) else str(cell)

    lines = (f"\tkey_{cells[0]} = {{{','.join(map(written, cells))}}};\n" for cells in rows)
    return f"return {{\n{''.join(lines)}}}\n"
