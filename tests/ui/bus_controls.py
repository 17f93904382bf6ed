#!/usr/bin/python3
# SPDX-License-Identifier: MIT
# What a screen reader reads of a program over the AT-SPI bus: every object
# showing in its windows, as JSON on standard output, one object a line.
#   bus_controls.py process-id
import json
import sys
import time

import pyatspi


def application(pid):
    # The program registers with the bus as it starts; give it a moment.
    for _ in range(100):
        for app in pyatspi.Registry.getDesktop(0):
            try:
                if app is not None and app.get_process_id() == pid:
                    return app
            except Exception:
                pass
        time.sleep(0.1)
    sys.exit("no application of process %d on the bus" % pid)


def describe(o):
    states = o.getState()
    x, y, w, h = o.queryComponent().getExtents(pyatspi.DESKTOP_COORDS)
    d = {"role": o.getRoleName(), "name": o.name or "", "rect": [x, y, w, h],
         "checked": states.contains(pyatspi.STATE_CHECKED)}
    try:
        d["value"] = o.queryValue().currentValue
    except NotImplementedError:
        pass
    try:
        t = o.queryText()
        d["text"] = t.getText(0, t.characterCount)
    except NotImplementedError:
        pass
    # A list box's items sit in a list under it, whether it is open or not.
    if d["role"] == "combo box":
        d["items"] = [item.name for child in o if child is not None for item in child if item is not None]
    else:
        d["children"] = [c.name for c in o if c is not None and c.getRoleName() == "table cell"]
    return d


def walk(o, out):
    if o is None:
        return
    try:
        if not o.getState().contains(pyatspi.STATE_SHOWING):
            return
        out.append(describe(o))
    except Exception:
        # An object that is gone by now, or does not answer: not shown.
        return
    # A list box's items and a table's cells are read with it.
    if o.getRoleName() in ("combo box", "list", "tree", "table", "tree table"):
        return
    for child in o:
        walk(child, out)


out = []
for window in application(int(sys.argv[1])):
    walk(window, out)
for d in out:
    print(json.dumps(d, ensure_ascii=False))
