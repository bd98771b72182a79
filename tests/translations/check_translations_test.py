#!/usr/bin/env python3
# SPDX-License-Identifier: MIT
# SPDX-FileCopyrightText: 2026 The Corvane developers
"""The build's translation check fails on an unfinished file and on a text
the code has and the file lacks, and passes a finished one.

Usage: check_translations_test.py CHECK_SCRIPT LUPDATE
"""
import os
import subprocess
import sys
import tempfile
import unittest

HERE = os.path.dirname(os.path.abspath(__file__))
CHECK, LUPDATE = sys.argv[1], sys.argv[2]
with open(os.path.join(HERE, "complete.ts"), encoding="utf-8") as f:
    COMPLETE = f.read()


class CheckTranslations(unittest.TestCase):
    def run_check(self, ts_text, *options):
        with tempfile.TemporaryDirectory() as scratch:
            ts = os.path.join(scratch, "sample_zh_TW.ts")
            with open(ts, "w", encoding="utf-8") as f:
                f.write(ts_text)
            stamp = os.path.join(scratch, "stamp")
            result = subprocess.run([sys.executable, CHECK, *options, "--stamp", stamp, ts],
                                    capture_output=True, text=True)
            return result.returncode, result.stderr, os.path.exists(stamp)

    def test_finished_file_passes(self):
        self.assertEqual(self.run_check(COMPLETE), (0, "", True))

    def test_unfinished_texts_fail(self):
        cases = {
            "marked unfinished": ("<translation>存檔</translation>", '<translation type="unfinished">存檔</translation>'),
            "empty": ("<translation>存檔</translation>", "<translation></translation>"),
            "blank": ("<translation>存檔</translation>", "<translation>  </translation>"),
            "no translation element": ("<translation>存檔</translation>", ""),
            "place holder lost": ("找不到 %1。", "找不到檔案。"),
        }
        for case, (old, new) in cases.items():
            with self.subTest(case):
                self.assertIn(old, COMPLETE)
                status, errors, stamped = self.run_check(COMPLETE.replace(old, new))
                self.assertEqual(status, 1)
                self.assertFalse(stamped)
                self.assertIn("Sample", errors)
                self.assertIn("没有找到 %1。" if "holder" in case else "存盘", errors)

    def test_text_missing_from_the_file_fails(self):
        with tempfile.TemporaryDirectory() as root:
            os.mkdir(os.path.join(root, "src"))
            with open(os.path.join(root, "src", "sample.cpp"), "w", encoding="utf-8") as f:
                f.write('#include <QCoreApplication>\n'
                        'QString a() { return QCoreApplication::translate("Sample", "存盘"); }\n'
                        'QString b() { return QCoreApplication::translate("Sample", "没有找到 %1。"); }\n'
                        'QString c() { return QCoreApplication::translate("Sample", "载入"); }\n')
            lupdate = ["--lupdate", LUPDATE, "--root", root, "--dir", "src"]
            status, errors, _ = self.run_check(COMPLETE, *lupdate)
            self.assertEqual(status, 1)
            self.assertIn("载入", errors)
            self.assertNotIn("存盘", errors)
            with_it = COMPLETE.replace("</context>", "    <message>\n        <source>载入</source>\n"
                                       "        <translation>載入</translation>\n    </message>\n</context>")
            self.assertEqual(self.run_check(with_it, *lupdate)[:2], (0, ""))


if __name__ == "__main__":
    unittest.main(argv=sys.argv[:1])
