#!/usr/bin/env python3
# SPDX-License-Identifier: MIT
# SPDX-FileCopyrightText: 2026 The Corvane developers
"""The layout check fails on a circle between folders, however long, on two
files that include each other, and on a library free of Qt that includes or
links Qt, directly or through a header; and passes a tree that has none.

Usage: check_layout_test.py CHECK_SCRIPT
"""
import os
import subprocess
import sys
import tempfile
import unittest

CHECK = sys.argv[1]

# A small tree: core/ is free of Qt, gui/ uses it and core/.
CLEAN = {
    "core/core.h": "#pragma once\n#include <string>\n",
    "core/core.cpp": '#include "core/core.h"\n#include "helper.h"\n',
    "core/helper.h": "#pragma once\n",
    "gui/window.h": '#pragma once\n#include <QWidget>\n#include "core/core.h"\n',
    "gui/window.cpp": '#include "gui/window.h"\n',
    "tools/gen.cpp": '#include "gui/window.h"\n',
}
CORE = ("core", "core", "core.cpp", "")


class CheckLayout(unittest.TestCase):
    def run_check(self, changes, *targets):
        with tempfile.TemporaryDirectory() as root:
            for path, text in {**CLEAN, **changes}.items():
                os.makedirs(os.path.join(root, os.path.dirname(path)), exist_ok=True)
                with open(os.path.join(root, path), "w", encoding="utf-8") as f:
                    f.write(text)
            arguments = [sys.executable, CHECK, "--root", root]
            for name, source_dir, sources, links in targets:
                arguments += ["--qt-free", name, os.path.join(root, source_dir), sources, links]
            result = subprocess.run(arguments, capture_output=True, text=True)
            return result.returncode, result.stderr

    def test_clean_tree_passes(self):
        self.assertEqual(self.run_check({}, CORE), (0, ""))

    def test_circles_fail(self):
        cases = {
            "two folders": {"core/core.cpp": '#include "core/core.h"\n#include "gui/window.h"\n'},
            "three folders": {"core/helper.h": '#pragma once\n#include "tools/gen.h"\n',
                              "tools/gen.h": '#pragma once\n#include "gui/window.h"\n'},
            "beside the file": {"gui/window.cpp": '#include "gui/window.h"\n#include "../tools/gen.h"\n',
                                "tools/gen.h": '#pragma once\n#include "gui/window.h"\n'},
        }
        for case, changes in cases.items():
            with self.subTest(case):
                status, errors = self.run_check(changes)
                self.assertEqual(status, 1)
                self.assertIn("include each other", errors)
                self.assertIn("gui", errors)

    def test_files_that_include_each_other_fail(self):
        menu = {"gui/menu.h": "#pragma once\n"}
        cases = {
            "sources": {**menu, "gui/menu.cpp": '#include "gui/menu.h"\n#include "gui/window.h"\n',
                        "gui/window.cpp": '#include "gui/window.h"\n#include "gui/menu.h"\n'},
            "headers": {"gui/menu.h": '#pragma once\n#include "gui/window.h"\n',
                        "gui/window.h": '#pragma once\n#include "gui/menu.h"\n'},
        }
        for case, changes in cases.items():
            with self.subTest(case):
                status, errors = self.run_check(changes)
                self.assertEqual(status, 1)
                self.assertIn("gui/menu and gui/window include each other", errors)

    def test_qt_in_a_library_free_of_it_fails(self):
        cases = {
            "in its source": ({"core/core.cpp": '#include "core/core.h"\n#include <QString>\n'}, "", "<QString>"),
            "through a header": ({"core/helper.h": "#pragma once\n#include <QtCore/QList>\n"}, "",
                                 "core/core.cpp -> core/helper.h"),
            "linked": ({}, "corvane_translate|Qt6::Core", "links Qt6::Core"),
            "a library that is not free of it": ({}, "corvane_gui", "links corvane_gui"),
        }
        for case, (changes, links, said) in cases.items():
            with self.subTest(case):
                status, errors = self.run_check(changes, CORE[:3] + (links,), ("corvane_translate", "core", "", ""))
                self.assertEqual(status, 1)
                self.assertIn(said, errors)


if __name__ == "__main__":
    unittest.main(argv=sys.argv[:1])
