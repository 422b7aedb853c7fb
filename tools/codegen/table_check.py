"""Checks the table modules against their declarations and against one another."""

import re

from table_files import LANGUAGE_TABLE, LANGUAGES, DataError, read_module

# The wealth kinds of a cost entry whose sid is a row: items, treasures and heroes.
COST_TARGETS = {"20": "static_item", "2121": "static_item", "30": "static_npc"}
PLACEHOLDER = re.compile(r"@param\d+|@\{[^}]*\}")
NUMBER_LIMIT = 2**63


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


def references(table, column, cell):
    """Yields (table name, id) for every row that a cell names."""
    if column.target:
        yield from ((column.target, piece) for piece in re.split(r"[|,]", str(cell)) if piece != "0")
    elif table.read_by_client and column.form.name == "text_id" and isinstance(cell, int):
        yield LANGUAGE_TABLE, str(cell)
    elif table.read_by_client and column.form.name == "cost":
        for entry in cell.split("|"):
            kind, sid, _ = entry.split(":")
            if kind in COST_TARGETS:
                yield COST_TARGETS[kind], sid


def cell_faults(table, column, cell, ids):
    if cell == 0:
        return
    if isinstance(cell, int) and cell >= NUMBER_LIMIT:
        yield f"{cell} does not fit 64 bits"
    elif not column.form.pattern.fullmatch(str(cell)):
        yield f'"{cell}" does not have the form {column.form.name}'
    else:
        yield from (f"{target} has no row {key}" for target, key in references(table, column, cell)
                    if key not in ids.get(target, ()))


def module_faults(table, path, rows, ids):
    columns = [column for column in table.columns if path.parent.name == "TableCN" or not column.china_only]
    if not rows:
        yield f"{path.name}: has no rows"
    for key, row in rows.items():
        place = f"{path.name}:{row.line}: row {key}"
        if len(row.cells) > len(columns):
            yield f"{place}: has {len(row.cells)} cells for {len(columns)} fields"
        for column, cell in zip(columns, row.cells):
            yield from (f"{place}, field {column.name}: {fault}"
                        for fault in cell_faults(table, column, cell, ids))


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


def faults(data, tables):
    """Yields one line for each fault in the data."""
    expected = list(module_files(data, tables))
    declared = {path for _, path in expected}
    yield from (f"{path.name}: has no declaration" for path in sorted((data / "Stc").glob("*/*.tbl"))
                if path not in declared)

    modules = []
    for table, path in expected:
        try:
            modules.append((table, path, read_module(path)))
        except DataError as error:
            yield str(error)

    ids = {path.stem: rows for _, path, rows in modules}
    english = ids[LANGUAGE_TABLE] = ids.get(language_module("en"), {})
    for table, path, rows in modules:
        yield from module_faults(table, path, rows, ids)
        if table.name == LANGUAGE_TABLE:
            yield from translation_faults(path.stem, rows, english)
