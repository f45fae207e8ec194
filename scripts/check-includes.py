#!/usr/bin/env python3
"""Checks the include rules of the tree.

    check-includes.py ROOT LAYER... [--qt-widgets DIR]

Each LAYER is `name=folder[,folder...]`, in the order of the libraries: a file may include only
files of its own layer or of layers before it. A folder belongs to the layer that names its
longest prefix, so `fiscal/nfe/component` can be a layer apart from `fiscal`.

Inside the layer named `business` the order is by kind (see kind_of):
  - a model or a DAO includes no business object and no screen;
  - a business object includes no screen.
A Qt Widgets header counts as a screen. Prints one line per broken rule and ends with 1 when
there is any.
"""
import argparse
import os
import re
import sys

EXTENSIONS = ('.h', '.cpp')
INCLUDE = re.compile(r'^\s*#\s*include\s*([<"])([^>"]+)[>"]')
BUSINESS = 'business'

MODEL, DAO, BO, SCREEN = 'model', 'DAO', 'business object', 'screen'


def kind_by_name(unit):
    """The kind a unit's name says, or None when the name says nothing."""
    if re.search(r'(?i)dao(impl)?$', unit) or re.match(r'(?i)dao\.', unit):
        return DAO
    if (re.search(r'(BO|BC|Controller)$', unit)
            or re.match(r'(BO|Controller|Service)\.', unit)):
        return BO
    if unit.endswith('View') or unit.startswith('View.'):
        return SCREEN
    return None


class Tree:
    def __init__(self, root, layers, widgets):
        self.root = root
        self.layers = layers  # [(name, [folders])] in order
        self.widgets = widgets
        self.includes = {}  # relative path -> [(line, quoted, target)]
        for name, folders in layers:
            for folder in folders:
                self._read(folder)

    def _read(self, folder):
        base = os.path.join(self.root, folder)
        for top, _, files in os.walk(base):
            for file in files:
                if not file.endswith(EXTENSIONS):
                    continue
                path = os.path.join(top, file)
                relative = os.path.relpath(path, self.root).replace(os.sep, '/')
                found = []
                with open(path, encoding='utf-8', errors='replace') as text:
                    for number, line in enumerate(text, 1):
                        match = INCLUDE.match(line)
                        if match:
                            found.append((number, match.group(1) == '"', match.group(2)))
                self.includes[relative] = found

    def layer_of(self, relative):
        """Index of the layer of a path from the root, or None outside every layer."""
        best, length = None, -1
        for index, (_, folders) in enumerate(self.layers):
            for folder in folders:
                prefix = folder.rstrip('/') + '/'
                if relative.startswith(prefix) and len(prefix) > length:
                    best, length = index, len(prefix)
        return best

    def is_widget(self, header):
        return (header.startswith('QtWidgets/')
                or (self.widgets is not None and re.fullmatch(r'Q\w+', header) is not None
                    and os.path.isfile(os.path.join(self.widgets, header))))

    def unit_files(self, relative):
        stem = os.path.splitext(relative)[0]
        return [stem + ext for ext in EXTENSIONS if stem + ext in self.includes]

    def kind_of(self, relative):
        """Kind of a business file: its unit's name, else a screen when the unit (its .h or .cpp)
        includes a Qt Widgets header, else a model (models, collections and plain classes)."""
        unit = os.path.splitext(os.path.basename(relative))[0]
        named = kind_by_name(unit)
        if named:
            return named
        for file in self.unit_files(relative):
            for _, quoted, target in self.includes[file]:
                if not quoted and self.is_widget(target):
                    return SCREEN
        return MODEL


FORBIDDEN = {MODEL: (BO, SCREEN), DAO: (BO, SCREEN), BO: (SCREEN,)}


def check(tree):
    faults = []
    business = next((i for i, (name, _) in enumerate(tree.layers) if name == BUSINESS), None)
    for relative in sorted(tree.includes):
        layer = tree.layer_of(relative)
        name = tree.layers[layer][0]
        kind = tree.kind_of(relative) if layer == business else None
        for number, quoted, target in tree.includes[relative]:
            where = f'{relative}:{number}: '
            if not quoted:
                if kind in FORBIDDEN and SCREEN in FORBIDDEN[kind] and tree.is_widget(target):
                    faults.append(f'{where}a {kind} includes <{target}>, a screen header')
                continue
            other = tree.layer_of(target)
            if other is None:
                continue
            if other > layer:
                faults.append(f'{where}{name} includes {target} of {tree.layers[other][0]}, '
                              f'a library after it')
            elif kind in FORBIDDEN and other == layer and target in tree.includes:
                target_kind = tree.kind_of(target)
                if target_kind in FORBIDDEN[kind]:
                    faults.append(f'{where}a {kind} includes {target}, a {target_kind}')
    return faults


def default_widgets():
    for top in ('/usr/include/x86_64-linux-gnu/qt6', '/usr/include/aarch64-linux-gnu/qt6',
                '/usr/include/qt6'):
        folder = os.path.join(top, 'QtWidgets')
        if os.path.isdir(folder):
            return folder
    return None


def main():
    parser = argparse.ArgumentParser(description=__doc__.splitlines()[0])
    parser.add_argument('root')
    parser.add_argument('layers', nargs='+', metavar='name=folder[,folder...]')
    parser.add_argument('--qt-widgets', help='folder of the Qt Widgets headers')
    args = parser.parse_args()
    layers = []
    for camada in args.layers:
        name, _, folders = camada.partition('=')
        layers.append((name, [f for f in folders.split(',') if f] or [name]))
    widgets = args.qt_widgets or default_widgets()
    faults = check(Tree(args.root, layers, widgets))
    for fault in faults:
        print(fault)
    if faults:
        print(f'{len(faults)} include(s) break the order of the libraries or of the kinds')
        return 1
    print('the includes keep the order of the libraries and of the kinds')
    return 0


if __name__ == '__main__':
    sys.exit(main())
