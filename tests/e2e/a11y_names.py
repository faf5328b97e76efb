#!/usr/bin/env python3
# SPDX-License-Identifier: GPL-3.0-or-later
# Run with the system interpreter, which has the python3-pyatspi package.
# Prints "role<TAB>name" for every node of the named application's
# accessibility tree, as a screen reader reads it over AT-SPI, and
# "focused<TAB>name" for the node that has the keyboard.
import sys

import pyatspi


def walk(node, depth=0):
    if node is None or depth > 40:
        return
    try:
        print(f"{node.getRoleName()}\t{node.name}")
        if node.getState().contains(pyatspi.STATE_FOCUSED):
            print(f"focused\t{node.name}")
        for i in range(node.childCount):
            walk(node.getChildAtIndex(i), depth + 1)
    except Exception as error:  # a node that went away while being read
        print(f"gone\t{error}", file=sys.stderr)


desktop = pyatspi.Registry.getDesktop(0)
for index in range(desktop.childCount):
    app = desktop.getChildAtIndex(index)
    if app is not None and app.name == sys.argv[1]:
        walk(app)
