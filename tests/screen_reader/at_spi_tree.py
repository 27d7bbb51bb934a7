"""Prints what a screen reader finds in the accessibility tree of one process.

Usage: at_spi_tree.py PID. Waits up to 30 s for the process to join the tree,
then prints one JSON object a line for every object below it (role, name,
description and, where it has one, its text), leaving out the cells of tables.
Exits 2 when the process never joins.
"""
import json
import sys
import time

import gi

gi.require_version("Atspi", "2.0")
from gi.repository import Atspi  # noqa: E402

SKIPPED_ROLES = {"table", "tree table"}


def application(pid):
    desktop = Atspi.get_desktop(0)
    for _ in range(300):
        for i in range(desktop.get_child_count()):
            app = desktop.get_child_at_index(i)
            if app is not None and app.get_process_id() == pid:
                return app
        time.sleep(0.1)
    return None


def walk(node):
    role = node.get_role_name()
    entry = {"role": role, "name": node.get_name(), "description": node.get_description()}
    if "Text" in node.get_interfaces():
        entry["text"] = Atspi.Text.get_text(node, 0, -1)
    print(json.dumps(entry, ensure_ascii=False), flush=True)
    if role in SKIPPED_ROLES:
        return
    for i in range(node.get_child_count()):
        child = node.get_child_at_index(i)
        if child is not None:
            walk(child)


def main():
    app = application(int(sys.argv[1]))
    if app is None:
        return 2
    walk(app)
    return 0


if __name__ == "__main__":
    sys.exit(main())
