#!/usr/bin/env python3
"""Writes a view class for each screen asset: one handle for each named widget, one struct for each item template.

A widget is bound when its `name`, or a property of its component that ends in `Name`, is a literal with one of
the prefixes below. Its handle has the kind of its QML type, which must be able to serve as the prefix says.
"""

import argparse
import re
import sys
from dataclasses import dataclass, field
from pathlib import Path

BASE_OF = {
    "Widget": None, "Sprite": "Widget", "Label": "Widget", "Input": "Widget", "Grid": "Widget", "Table": "Widget",
    "ScrollView": "Widget", "Texture": "Sprite", "Slider": "Sprite", "Button": "Sprite", "Toggle": "Button",
}
KIND_OF_PREFIX = {kind: kind for kind in BASE_OF if kind != "Table"} | {"Trans": "Widget"}
TOKEN = re.compile(r'//[^\n]*|/\*.*?\*/|"(?:\\.|[^"\\])*"|\'(?:\\.|[^\'\\])*\'|[\w.]+|\S', re.S)


class AssetError(Exception):
    pass


@dataclass
class QmlObject:
    type: str
    place: str
    literals: dict = field(default_factory=dict)
    children: list = field(default_factory=list)


@dataclass
class Scope:
    """A screen or an item template, with its widgets' kinds by name."""
    name: str
    root_kind: str
    widgets: dict = field(default_factory=dict)


def parse(path):
    source = path.read_text(encoding="utf-8")
    tokens = [match for match in TOKEN.finditer(source) if not match[0].startswith(("//", "/*"))]
    document = QmlObject("", path.name)
    open_blocks = [document]
    for index, token in enumerate(tokens):
        place = f"{path.name}:{source.count(chr(10), 0, token.start()) + 1}"
        if token[0] == "{":
            before = tokens[index - 1][0]
            if before[0].isupper():
                open_blocks[-1].children.append(QmlObject(before, place))
                open_blocks.append(open_blocks[-1].children[-1])
            else:
                open_blocks.append(open_blocks[-1])
        elif token[0] == "}":
            open_blocks.pop()
            if not open_blocks:
                raise AssetError(f"{place}: this brace closes nothing")
        elif token[0][0] == '"' and tokens[index - 1][0] == ":":
            open_blocks[-1].literals[tokens[index - 2][0]] = token[0][1:-1]
    if len(open_blocks) != 1 or len(document.children) != 1:
        raise AssetError(f"{path.name}: expected one root object with all its braces closed")
    return document.children[0]


def serves_as(kind, wanted):
    return kind is not None and (kind == wanted or serves_as(BASE_OF[kind], wanted))


class View:
    def __init__(self, path, components):
        self.components = components
        self.items = {}
        self.screen = Scope(path.stem, "Widget")
        self.collect(parse(path), self.screen)

    def expanded(self, instance):
        """The object with everything that its component brings, down to a type of the host's."""
        if instance.type not in self.components:
            return instance
        base = self.expanded(parse(self.components[instance.type]))
        return QmlObject(base.type, instance.place, base.literals | instance.literals,
                         base.children + instance.children)

    def kind_of(self, instance):
        host_type = self.expanded(instance).type
        return host_type if host_type in BASE_OF else "Widget"

    def collect(self, instance, scope):
        widget = self.expanded(instance)
        if widget.type == "Template":
            self.collect_item(widget)
            return
        for key, name in widget.literals.items():
            wanted = KIND_OF_PREFIX.get(name.partition("_")[0]) if "_" in name else None
            if wanted and key == "name":
                if not serves_as(self.kind_of(widget), wanted):
                    raise AssetError(f"{widget.place}: {name} is a {widget.type}, not a {wanted}")
                scope.widgets.setdefault(name, self.kind_of(widget))
            elif wanted and key.endswith("Name"):
                scope.widgets.setdefault(name, wanted)
        for child in widget.children:
            self.collect(child, scope)

    def collect_item(self, template):
        name = template.literals.get("name", "")
        if not name.startswith("Item_") or len(template.children) != 1:
            raise AssetError(f"{template.place}: a Template is named Item_… and holds one object")
        item = Scope(name, self.kind_of(template.children[0]))
        self.items.setdefault(name, item)
        self.collect(template.children[0], item)

    def members(self, scope, root, indent):
        fields = [f"{indent}host::{kind} {name};" for name, kind in scope.widgets.items()]
        bindings = [f'{indent}  {name} = boundChild({root}, "{self.screen.name}", "{name}").as<host::{kind}>();'
                    for name, kind in scope.widgets.items()]
        return fields, bindings

    def item_struct(self, item):
        fields, bindings = self.members(item, "m_OPLogicBase", "    ")
        return [
            f"  struct {item.name} : UIItemBase<host::{item.root_kind}> {{",
            f'    static constexpr std::string_view kName = "{item.name}";',
            f'    static constexpr std::string_view kUIName = "{self.screen.name}";',
            f"    {item.name}() = default;",
            f"    explicit {item.name}(const host::Object& clone) {{ m_OPLogicBase = clone.as<host::{item.root_kind}>(); }}",
            "    void Init(std::string_view uiName, std::string_view itemName) {",
            "      UIItemBase::Init(uiName, itemName);", "      BindWidgets();", "    }",
            "    // Inside the clone.", "    void BindWidgets() {", *bindings, "    }", *fields, "  };", "",
        ]

    def header(self):
        name = self.screen.name
        fields, bindings = self.members(self.screen, "GetSelfGameObj()", "  ")
        return "\n".join([
            f"// Generated from {name}.qml; do not edit.", "#pragma once", "",
            '#include "client/View/Base/UIBase.h"', "", "namespace client {", "",
            f"class {name} : public UIBase {{", " public:",
            *(line for item in self.items.values() for line in self.item_struct(item)), *fields, "",
            " protected:", f'  {name}() : UIBase("{name}") {{}}', "",
            " private:", "  void BindWidgets() final {", *bindings, "  }", "};", "", "}  // namespace client", "",
        ])


def main():
    parser = argparse.ArgumentParser(description=__doc__)
    parser.add_argument("assets", type=Path)
    parser.add_argument("output", type=Path)
    options = parser.parse_args()

    shared = [*options.assets.glob("theme/*.qml"), *options.assets.glob("screens/*/*.qml")]
    components = {path.stem: path for path in shared}
    options.output.mkdir(parents=True, exist_ok=True)
    try:
        for screen in sorted(options.assets.glob("screens/*.qml")):
            header = View(screen, components).header()
            target = options.output / f"{screen.stem}.h"
            # A change of layout alone then recompiles nothing.
            if not target.exists() or target.read_text(encoding="utf-8") != header:
                target.write_text(header, encoding="utf-8")
    except AssetError as error:
        sys.exit(str(error))


if __name__ == "__main__":
    main()
