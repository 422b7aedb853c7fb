#!/usr/bin/env python3
"""Turns the declarations in data/tables into record classes, and lays out and checks the table modules."""

import argparse
import sys
from pathlib import Path

import table_check
import table_records
from table_files import (LANGUAGE_TABLE, LANGUAGES, DataError, module_text,
                         read_declarations, read_module)

SIGN_IN_TABLE = "static_signin_reward"


def write_if_changed(path, content):
    """Leaves an unchanged file alone, so that nothing is rebuilt for it."""
    path.parent.mkdir(parents=True, exist_ok=True)
    if not path.exists() or path.read_bytes() != content:
        path.write_bytes(content)


def generate(arguments, tables):
    declared = list(tables.values())
    write_if_changed(arguments.folder / "Records.h", table_records.header(declared).encode())
    write_if_changed(arguments.folder / "Records.cpp", table_records.source(declared).encode())


def china_sign_in(table, path):
    """China's rewards run in numbered cycles, the same for all levels: each month's lowest band is one."""
    month, levels, turn = map(table.position, ("month", "levelPara", "turn"))
    rows = [row for row in read_module(path).values() if str(row.cell(levels)).startswith(("0:", "1:"))]
    return module_text([row.cell(position) for position in range(turn)] + [row.cell(month)] for row in rows)


def read_folder(folder):
    return {path.stem: path.read_bytes() for path in folder.glob("*.tbl")}


def china_modules(data, tables, international):
    left_out = {name for name, table in tables.items() if table.international_only}
    left_out.update(map(table_check.language_module, LANGUAGES))
    modules = {name: content for name, content in international.items() if name not in left_out}
    if chinese := international.get(table_check.language_module("cn")):
        modules[LANGUAGE_TABLE] = chinese
    if SIGN_IN_TABLE in modules:
        path = data / "Stc" / "Table" / f"{SIGN_IN_TABLE}.tbl"
        modules[SIGN_IN_TABLE] = china_sign_in(tables[SIGN_IN_TABLE], path).encode()
    return modules | read_folder(data / "Stc" / "TableCN")


def write_folder(folder, modules):
    for stale in [path for path in folder.glob("*.tbl") if path.stem not in modules]:
        stale.unlink()
    for name, content in modules.items():
        write_if_changed(folder / f"{name}.tbl", content)


def install(arguments, tables):
    international = read_folder(arguments.data / "Stc" / "Table")
    write_folder(arguments.folder / "Table", international)
    write_folder(arguments.folder / "TableCN", china_modules(arguments.data, tables, international))


def check(arguments, tables):
    tally = []
    if faults := list(table_check.faults(arguments.data, tables, tally)):
        raise DataError("\n".join(faults))
    held, form_only = tally
    unread = sum(not table.read_by_client for table in tables.values())
    print(f"{len(tables)} tables are sound; {held} ids name rows that are there; {form_only} text ids "
          f"of the {unread} tables that the client does not read are checked for their form only")


def main():
    parser = argparse.ArgumentParser(description=__doc__)
    parser.add_argument("--data", type=Path, default=Path(__file__).resolve().parents[2] / "data",
                        help="the folder that holds tables/ and Stc/")
    commands = parser.add_subparsers(required=True)
    for run, about in ((generate, "write Records.h and Records.cpp into FOLDER"),
                       (install, "write Table/ and the derived TableCN/ into FOLDER")):
        command = commands.add_parser(run.__name__, help=about)
        command.add_argument("folder", type=Path)
        command.set_defaults(run=run)
    commands.add_parser("check", help="check forms, references and translations").set_defaults(run=check)
    arguments = parser.parse_args()
    try:
        arguments.run(arguments, read_declarations(arguments.data))
    except DataError as error:
        sys.exit(str(error))


if __name__ == "__main__":
    main()
