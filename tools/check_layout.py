#!/usr/bin/env python3
# SPDX-License-Identifier: MIT
# SPDX-FileCopyrightText: 2026 The Corvane developers
"""Fails when the folders include each other in a circle (a folder's code
includes a header from a folder whose code, directly or through others,
includes the first one's), when two files call each other (each of a pair
of files, a header with its source, includes the other's header), and when
a library meant to be free of Qt
includes a Qt header, in its sources or in any project header they include,
or links a library that is not free of Qt itself.

A quoted include is looked for beside the including file, then from the
root, as the build's include paths find them; one found in neither (a
generated file, a system header) is no folder's.

Usage: check_layout.py --root DIR [--qt-free NAME SOURCE_DIR SOURCES LINKS]...
SOURCES and LINKS are lists joined with '|', as CMake's target properties
SOURCES and LINK_LIBRARIES give them.
"""
import argparse
import os
import re
import sys

INCLUDE = re.compile(r'^\s*#\s*include\s*([<"])([^>"]+)[>"]', re.MULTILINE)
QT_HEADER = re.compile(r"^Q[A-Za-z0-9]*(/|$)|^Qt[A-Za-z0-9]*/")
QT_LIBRARY = re.compile(r"^Qt[0-9]*::")
# The project's own libraries, by their names' starts; any other name is a
# system library.
OUR_LIBRARY = re.compile(r"^(corvane|telecode|brannic)_")
SOURCE = re.compile(r"\.(h|hpp|cpp|cc)$")
# Build trees beside the sources (build/, build-*) hold no sources.
SKIPPED_AT_ROOT = re.compile(r"^(\.git|build.*)$")


def includes(path):
    """Each include of the file: (quoted, name)."""
    try:
        with open(path, encoding="utf-8", errors="replace") as f:
            text = f.read()
    except OSError:
        return []
    return [(kind == '"', name) for kind, name in INCLUDE.findall(text)]


def resolve(root, including, name):
    for base in (os.path.dirname(including), root):
        candidate = os.path.normpath(os.path.join(base, name))
        if os.path.isfile(candidate):
            return candidate
    return None


def folder(root, path):
    return os.path.relpath(os.path.dirname(path), root)


def sources(root):
    for top, dirs, files in os.walk(root):
        dirs[:] = sorted(d for d in dirs if top != root or not SKIPPED_AT_ROOT.match(d))
        for name in sorted(files):
            if SOURCE.search(name):
                yield os.path.join(top, name)


def folder_circles(root):
    # For each pair of folders, the first include seen that links them.
    edges = {}
    for path in sources(root):
        here = folder(root, path)
        for quoted, name in includes(path):
            target = resolve(root, path, name) if quoted else None
            if target is None or not target.startswith(root + os.sep):
                continue
            there = folder(root, target)
            if there != here:
                edges.setdefault((here, there), (os.path.relpath(path, root), name))
    graph = {}
    for a, b in edges:
        graph.setdefault(a, set()).add(b)
        graph.setdefault(b, set())

    # Tarjan's strongly connected components: a component of two or more
    # folders is a circle.
    index, low, on_stack, stack, circles = {}, {}, set(), [], []

    def visit(v):
        index[v] = low[v] = len(index)
        stack.append(v)
        on_stack.add(v)
        for w in sorted(graph[v]):
            if w not in index:
                visit(w)
                low[v] = min(low[v], low[w])
            elif w in on_stack:
                low[v] = min(low[v], index[w])
        if low[v] == index[v]:
            component = []
            while True:
                w = stack.pop()
                on_stack.discard(w)
                component.append(w)
                if w == v:
                    break
            if len(component) > 1:
                circles.append(sorted(component))

    sys.setrecursionlimit(10000)
    for v in sorted(graph):
        if v not in index:
            visit(v)
    found = []
    for component in circles:
        members = set(component)
        lines = [f"folders {', '.join(component)} include each other:"]
        for (a, b), (path, name) in sorted(edges.items()):
            if a in members and b in members:
                lines.append(f"  {path} includes \"{name}\" ({b}/)")
        found.append("\n".join(lines))
    return found


def files_calling_each_other(root):
    # A header and its source are one file here: what the pair includes.
    uses = {}
    for path in sources(root):
        unit = os.path.splitext(os.path.relpath(path, root))[0]
        for quoted, name in includes(path):
            target = resolve(root, path, name) if quoted else None
            if target is None or not target.startswith(root + os.sep):
                continue
            other = os.path.splitext(os.path.relpath(target, root))[0]
            if other != unit:
                uses.setdefault(unit, set()).add(other)
    return [f"{a} and {b} include each other" for a in sorted(uses) for b in sorted(uses[a])
            if a < b and a in uses.get(b, ())]


def qt_in(root, name, source_dir, source_list, link_list, qt_free_names):
    found = []
    for link in filter(None, link_list.split("|")):
        if QT_LIBRARY.match(link) or (OUR_LIBRARY.match(link) and link not in qt_free_names):
            found.append(f"{name} is free of Qt but links {link}")
    seen = set()
    todo = []
    for source in filter(None, source_list.split("|")):
        path = os.path.normpath(os.path.join(source_dir, source))
        if path.startswith(root + os.sep) and SOURCE.search(path):
            todo.append((path, [os.path.relpath(path, root)]))
    while todo:
        path, chain = todo.pop()
        if path in seen:
            continue
        seen.add(path)
        for quoted, header in includes(path):
            if not quoted and QT_HEADER.search(header):
                found.append(f"{name} is free of Qt but includes <{header}>: {' -> '.join(chain)}")
                continue
            target = resolve(root, path, header) if quoted else None
            if target is not None and target.startswith(root + os.sep):
                todo.append((target, chain + [os.path.relpath(target, root)]))
    return found


def main():
    parser = argparse.ArgumentParser()
    parser.add_argument("--root", required=True)
    parser.add_argument("--qt-free", nargs=4, action="append", default=[],
                        metavar=("NAME", "SOURCE_DIR", "SOURCES", "LINKS"))
    args = parser.parse_args()
    root = os.path.realpath(args.root)

    problems = folder_circles(root) + files_calling_each_other(root)
    names = {target[0] for target in args.qt_free}
    for name, source_dir, source_list, link_list in args.qt_free:
        problems += qt_in(root, name, os.path.realpath(source_dir), source_list, link_list, names)
    for problem in problems:
        print(problem, file=sys.stderr)
    if problems:
        return 1
    print(f"no circle between folders, no two files that include each other; {len(args.qt_free)} libraries free of Qt")
    return 0


if __name__ == "__main__":
    sys.exit(main())
