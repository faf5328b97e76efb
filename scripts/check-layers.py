#!/usr/bin/env python3
# SPDX-License-Identifier: GPL-3.0-or-later
"""Fails when an include under src/ runs against the layer order of the folders.

The folders of src/ form layers; a file may include its own folder's layer and
the ones below it, never a higher one nor a peer on its own level:

    text -> core -> settings -> platform -> skin, browser -> player
         -> lyrics, tray, commandbox -> app, news

Qt Widgets belong to windows: only files in a ui/ folder, in src/app and a
program's main.cpp include them, and a rule file (outside ui/) never includes a
header from a ui/ folder.

Usage: check-layers.py [SOURCE-ROOT]   (default: the src folder beside this script)
"""
import os
import re
import sys

LEVELS = {
    "text": 0,
    "core": 1,
    "settings": 2,
    "platform": 3,
    "skin": 4,
    "browser": 4,
    "player": 5,
    "lyrics": 6,
    "tray": 6,
    "commandbox": 6,
    "app": 7,
    "news": 7,
}

# Qt's own modules whose headers are widgets; the header list of QtWidgets
# itself is read from the installed Qt when it can be found.
WIDGET_MODULES = ("QtWidgets", "QtWebEngineWidgets", "QtOpenGLWidgets")
FALLBACK_WIDGET_HEADERS = {
    "QAbstractButton", "QAction", "QApplication", "QBoxLayout", "QCheckBox", "QComboBox", "QDialog",
    "QFileDialog", "QFrame", "QGridLayout", "QHBoxLayout", "QLabel", "QLayout", "QLineEdit", "QMainWindow",
    "QMenu", "QMessageBox", "QPushButton", "QStyle", "QProxyStyle", "QStyleOption", "QSystemTrayIcon",
    "QToolTip", "QVBoxLayout", "QWidget", "QScrollArea", "QListView", "QSlider", "QStyleFactory",
}
# In Qt 6 these moved to Qt Gui; they are not widgets.
NOT_WIDGETS = {"QAction", "QActionGroup", "QShortcut", "QUndoCommand", "QUndoStack", "QFileSystemModel"}

INCLUDE = re.compile(r'^\s*#\s*include\s*([<"])([^>"]+)[>"]')


def widget_headers():
    for base in ("/usr/include/x86_64-linux-gnu/qt6", "/usr/include/aarch64-linux-gnu/qt6", "/usr/include/qt6"):
        folder = os.path.join(base, "QtWidgets")
        if os.path.isdir(folder):
            names = {n for n in os.listdir(folder) if not n.endswith(".h") and n.startswith("Q")}
            return names - NOT_WIDGETS
    return FALLBACK_WIDGET_HEADERS - NOT_WIDGETS


def is_widget_include(target, widgets):
    module, _, name = target.rpartition("/")
    if module in WIDGET_MODULES:
        return True
    return module == "" and name in widgets


def may_use_widgets(rel):
    parts = rel.split("/")
    return "ui" in parts[:-1] or parts[0] == "app" or parts[-1] == "main.cpp"


def check(root):
    widgets = widget_headers()
    problems = []
    for folder, _, names in os.walk(root):
        for name in sorted(names):
            if not name.endswith((".h", ".cpp")):
                continue
            path = os.path.join(folder, name)
            rel = os.path.relpath(path, root).replace(os.sep, "/")
            top = rel.split("/")[0]
            if top not in LEVELS:
                problems.append(f"{rel}: the folder '{top}' has no place in the layer order")
                continue
            with open(path, encoding="utf-8", errors="replace") as f:
                for number, line in enumerate(f, 1):
                    m = INCLUDE.match(line)
                    if not m:
                        continue
                    quote, target = m.groups()
                    where = f"{rel}:{number}"
                    if quote == "<":
                        if is_widget_include(target, widgets) and not may_use_widgets(rel):
                            problems.append(f"{where}: a widget include ({target}) outside a ui/ folder")
                        continue
                    other = target.split("/")[0]
                    if other not in LEVELS:
                        continue  # a generated header or one beside the file
                    if other != top and LEVELS[other] >= LEVELS[top]:
                        kind = "a peer" if LEVELS[other] == LEVELS[top] else "a higher layer"
                        problems.append(f"{where}: {top} includes {target}, {kind}")
                    if "ui" in target.split("/")[:-1] and not may_use_widgets(rel):
                        problems.append(f"{where}: a rule file includes the window header {target}")
    return problems


def main():
    here = os.path.dirname(os.path.abspath(__file__))
    root = sys.argv[1] if len(sys.argv) > 1 else os.path.join(here, "..", "src")
    problems = check(root)
    for p in problems:
        print(f"check-layers: {p}")
    if problems:
        print(f"check-layers: {len(problems)} include(s) against the layers")
        return 1
    return 0


if __name__ == "__main__":
    sys.exit(main())
