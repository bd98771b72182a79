#!/usr/bin/env python3
# SPDX-License-Identifier: MIT
# SPDX-FileCopyrightText: 2026 The Corvane developers
#
# usage: check_accessible_names.py APP_NAME [FIELD_NAME...]
# Reads the windows of the running application APP_NAME through the
# accessibility bus, as a screen reader does, and checks that every text
# field and button has a name, that no two push buttons in a window share
# one, and that the text fields carry FIELD_NAME..., in window order.
import sys
import time

import pyatspi

TEXT_ROLES = {pyatspi.ROLE_TEXT, pyatspi.ROLE_ENTRY, pyatspi.ROLE_PASSWORD_TEXT}
BUTTON_ROLES = {pyatspi.ROLE_PUSH_BUTTON, pyatspi.ROLE_TOGGLE_BUTTON}


def find_app(name, timeout):
    deadline = time.monotonic() + timeout
    while time.monotonic() < deadline:
        desktop = pyatspi.Registry.getDesktop(0)
        for app in desktop:
            if app is not None and app.name == name and app.childCount > 0:
                return app
        time.sleep(0.2)
    return None


def walk(node):
    yield node
    for child in node:
        if child is not None:
            yield from walk(child)


def labelled_by(node):
    labels = []
    for relation in node.getRelationSet():
        if relation.getRelationType() == pyatspi.RELATION_LABELLED_BY:
            labels += [relation.getTarget(i).name for i in range(relation.getNTargets())]
    return labels


def main():
    app_name, want_fields = sys.argv[1], sys.argv[2:]
    app = find_app(app_name, 60)
    if app is None:
        print(f"FAIL: no application named {app_name} on the accessibility bus")
        return 1
    failures = []
    fields = []
    for window in app:
        buttons = {}
        for node in walk(window):
            role = node.getRole()
            if role not in TEXT_ROLES and role not in BUTTON_ROLES:
                continue
            name = node.name.strip()
            what = f"{window.name}: {node.getRoleName()} '{name}'"
            print(what, f"({node.description})" if node.description else "",
                  f"labelled by {labelled_by(node)}" if labelled_by(node) else "")
            if not name:
                failures.append(f"{window.name}: a {node.getRoleName()} without a name")
            if role in TEXT_ROLES:
                fields.append(name)
            elif role == pyatspi.ROLE_PUSH_BUTTON and name:
                if name in buttons:
                    failures.append(f"{window.name}: two push buttons named '{name}'")
                buttons[name] = True
        if not buttons:
            failures.append(f"{window.name}: no push buttons seen")
    if want_fields and fields != want_fields:
        failures.append(f"text fields {fields}, expected {want_fields}")
    for failure in failures:
        print("FAIL:", failure)
    return 1 if failures else 0


if __name__ == "__main__":
    sys.exit(main())
