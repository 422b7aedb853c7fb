"""Checks the table modules against their declarations and against one another."""

import re

from table_files import LANGUAGE_TABLE, LANGUAGES, DataError, Target, read_module

# The wealth kinds of a cost entry whose sid is a row: items, treasures and heroes.
COST_TARGETS = {"20": Target("static_item"), "2121": Target("static_item"), "30": Target("static_npc")}
# A diamond or bound-diamond count from this one up is a price id, which the wealth record reads as the
# price's amount. The wealth record takes a count without its price row as the number itself; our own
# tables are held to more, and name a row for every such count.
DIAMONDS = {"3", "4"}
FIRST_PRICE_ID = 10000
PRICE_TARGET = Target("static_global_price")
# The event kind of a check point whose first parameter is a stage: a stage passed.
STAGE_PASSED = "2"
STAGE_TARGET = Target("static_stage")
COST_FORMS = {"cost", "cost_or_id", "weighted_drops", "conditions"}
# The texts of the tables that the client does not read were written for the browser game, and our
# language tables hold only some of them; there a text id is held to its form alone.
TEXT_ID_FORMS = {"text_id", "text_or_id"}
# The forms whose cells are decimals, or lists of them joined by |.
DECIMAL_FORMS = {"decimal", "ratios", "number_or_decimal", "decimal_or_null", "number_or_ratios"}
# An attribute id, perhaps followed by ":" and a decimal value.
ATTRIBUTE_FORM = "attr_or_id"
COST_ENTRY = re.compile(r"([0-9]+):([0-9]+):([0-9]+)")
PIECE = re.compile(r"[|,;]")
PLACEHOLDER = re.compile(r"@param\d+|@\{[^}]*\}")


def is_whole_number(text):
    """Whether a text is ASCII digits alone. Python's isdigit also takes "²" and the digits of other
    scripts, which the client reads as 0."""
    return text.isascii() and text.isdigit()


def language_module(code):
    return f"{LANGUAGE_TABLE}_{code}"


def module_files(data, tables):
    """Yields (table, file) for every module that the data holds or must hold."""
    for table in tables.values():
        china = data / "Stc" / "TableCN" / f"{table.name}.tbl"
        if table.china_only or china.exists():
            yield table, china
        if not table.china_only:
            names = map(language_module, LANGUAGES) if table.name == LANGUAGE_TABLE else [table.name]
            yield from ((table, data / "Stc" / "Table" / f"{name}.tbl") for name in names)


def cost_references(cell):
    for kind, sid, count in COST_ENTRY.findall(str(cell)):
        if kind in COST_TARGETS:
            yield COST_TARGETS[kind], sid
        elif kind in DIAMONDS and int(count) >= FIRST_PRICE_ID:
            yield PRICE_TARGET, count


def references(table, column, cell, row):
    """Yields (target, id) for every row that a cell names."""
    for target in column.targets:
        if target.when and str(row.cell(table.position(target.when))) not in target.values:
            continue
        if target.numbers_only and not isinstance(cell, int):
            continue
        for piece in PIECE.split(str(cell)):
            if target.place:
                parts = piece.split(":")
                piece = parts[target.place - 1] if target.place <= len(parts) else "0"
            if piece not in ("", "0"):  # an empty slot or none
                yield target, piece
    if column.form.name in COST_FORMS:
        yield from cost_references(cell)
    elif column.form.name == "check_point":
        _, event, stage, _ = str(cell).split(":")
        if event == STAGE_PASSED:
            yield STAGE_TARGET, stage
    elif column.form.name in TEXT_ID_FORMS and isinstance(cell, int) and table.read_by_client:
        yield Target(LANGUAGE_TABLE), str(cell)


def decimals(form, cell):
    """The decimals of a cell that has the form."""
    if form == ATTRIBUTE_FORM:
        return str(cell).split(":")[1:]
    if form in DECIMAL_FORMS:
        return [piece for piece in str(cell).split("|") if piece != "null"]
    return []


def longer_decimals(pieces):
    """Yields (piece, shortest form) for each decimal that is not written in its shortest form."""
    for piece in pieces:
        shortest = f"{float(piece) + 0:.14g}"  # which writes -0 as 0
        if shortest != piece:
            yield piece, shortest


def cell_faults(table, column, cell, row, ids):
    if cell == 0:
        return
    if isinstance(cell, str) and is_whole_number(cell):
        yield f'"{cell}" is a whole number, which a row stores bare'
    elif not column.form.pattern.fullmatch(str(cell)):
        yield f'"{cell}" does not have the form {column.form.name}'
    elif isinstance(cell, str) and column.form.kind == "int":
        # The record keeps such a field as a number, and would lose the text that the row stores.
        yield f'holds the text "{cell}", which an int field would turn into a number; give it a mixed form'
    elif isinstance(cell, int) and column.form.kind in ("text", "decimal"):
        # Readers of a text column expect texts; a column whose rows differ in kind says so.
        yield f"holds the number {cell}, which a {column.form.kind} field does not expect; give it a mixed form"
    elif longer := next(longer_decimals(decimals(column.form.name, cell)), None):
        # Decimals are compared as they are stored, so one value has one way of being written.
        yield '"{}" would read back as "{}"; write it so'.format(*longer)
    else:
        if column.form.name in TEXT_ID_FORMS and isinstance(cell, int) and not table.read_by_client:
            ids.form_only += 1
        for target, key in references(table, column, cell, row):
            ids.tally += 1
            if not any(key in ids.of(choice) for choice in target.choices()):
                by_key = not any(choice.column for choice in target.choices())
                yield f"{target} has no row {key}" if by_key else f"no row of {target} is {key}"


class Ids:
    """The ids of every module, and of the columns that references name, for one edition's folder."""

    def __init__(self, modules, tables, folder):
        self.rows = {}
        for _, path, rows in modules:
            if path.parent.name == "Table" or path.parent.name == folder:
                if path.parent.name == folder or path.stem not in self.rows:
                    self.rows[path.stem] = rows
        self.tables = tables
        self.columns = {}
        self.tally = 0
        self.form_only = 0  # text ids of the tables that the client does not read

    def of(self, target):
        rows = self.rows.get(target.table, {})
        if not target.column:
            return rows
        name = f"{target.table}.{target.column}:{target.column_place}"
        if name not in self.columns:
            position = self.tables[target.table].position(target.column)
            pieces = (piece for row in rows.values() for piece in PIECE.split(str(row.cell(position))))
            if target.column_place:
                pieces = (entry[target.column_place - 1] for entry in (piece.split(":") for piece in pieces)
                          if target.column_place <= len(entry))
            self.columns[name] = set(pieces)
        return self.columns[name]


def order_faults(table, path, rows):
    """The tables that the client does not read keep their rows in rising id order, unless they say not."""
    if table.read_by_client or table.unordered or not all(map(is_whole_number, rows)):
        return  # keys of words follow no order of ids
    stored = sorted(rows.items(), key=lambda entry: entry[1].line)
    for (before, _), (key, row) in zip(stored, stored[1:]):
        if int(key) < int(before):
            yield f"{path.name}:{row.line}: row {key} stands after row {before}, out of id order"


def module_faults(table, path, rows, ids):
    columns = [column for column in table.columns if path.parent.name == "TableCN" or not column.china_only]
    if not rows:
        yield f"{path.name}: has no rows"
    yield from order_faults(table, path, rows)
    for key, row in rows.items():
        place = f"{path.name}:{row.line}: row {key}"
        if len(row.cells) > len(columns):
            yield f"{place}: has {len(row.cells)} cells for {len(columns)} fields"
        for column, cell in zip(columns, row.cells):
            yield from (f"{place}, field {column.name}: {fault}"
                        for fault in cell_faults(table, column, cell, row, ids))


def placeholders(row):
    return sorted(PLACEHOLDER.findall(str(row.cell(1))))


def translation_faults(name, rows, english):
    yield from (f"{name}.tbl: row {key}: is missing" for key in english if key not in rows)
    for key, row in rows.items():
        place = f"{name}.tbl:{row.line}: row {key}"
        if key not in english:
            yield f"{place}: has no English text"
        elif placeholders(row) != placeholders(english[key]):
            yield f"{place}, field text: has {placeholders(row)}, English has {placeholders(english[key])}"


def faults(data, tables, tally=None):
    """Yields one line for each fault in the data. Appends to tally the number of ids held against their
    rows, then the number of text ids held to their form alone."""
    expected = list(module_files(data, tables))
    declared = {path for _, path in expected}
    yield from (f"{path.name}: has no declaration" for path in sorted((data / "Stc").glob("*/*.tbl"))
                if path not in declared)
    yield from (f"{path.parent.name}/{path.name}: is a table that the China edition does not register"
                for table, path in expected if table.international_only and path.parent.name == "TableCN")

    modules = []
    for table, path in expected:
        try:
            modules.append((table, path, read_module(path)))
        except DataError as error:
            yield str(error)

    editions = {folder: Ids(modules, tables, folder) for folder in ("Table", "TableCN")}
    english = {}
    for edition in editions.values():
        english = edition.rows.get(language_module("en"), english)
        edition.rows.setdefault(LANGUAGE_TABLE, english)
    for table, path, rows in modules:
        yield from module_faults(table, path, rows, editions[path.parent.name])
        if table.name == LANGUAGE_TABLE and path.parent.name == "Table":
            yield from translation_faults(path.stem, rows, english)
    if tally is not None:
        tally.append(sum(edition.tally for edition in editions.values()))
        tally.append(sum(edition.form_only for edition in editions.values()))
