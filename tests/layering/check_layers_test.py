#!/usr/bin/env python3
"""The layering check on small fixture trees: each rule fails on a planted include or link, a
clean tree and an allowed include pass."""

import os
import subprocess
import sys
import tempfile
import textwrap
import unittest

CHECKER = os.path.join(os.path.dirname(os.path.abspath(__file__)), "..", "..", "scripts",
                       "check_layers.py")

TABLE = """
platform/core       0  shared       engine
platform/widgets    1  shared
model               1  shared       engine
calc                2  residential  engine
design              2  shared       engine
commercial/calc     2  commercial   engine
ui                  3  shared
app                 4  shared
programs/res        5  residential
programs/comm       5  commercial
"""


class LayeringCheck(unittest.TestCase):
    def setUp(self):
        self.tmp = tempfile.TemporaryDirectory()
        self.root = os.path.join(self.tmp.name, "repo")
        self.qt = os.path.join(self.tmp.name, "qt6")
        for module, header in (("QtCore", "QString"), ("QtGui", "QFont"),
                               ("QtWidgets", "QWidget")):
            self.write(os.path.join(self.qt, module, header), "")
        self.write(os.path.join(self.root, "cmake", "layers.txt"), TABLE)
        # A clean tree: every library includes only lower layers.
        self.source("platform/core/Numbers.h", "#include <QString>\n")
        self.source("platform/widgets/Form.h",
                    '#include "platform/core/Numbers.h"\n#include <QWidget>\n')
        self.source("model/CItem.h", '#include "platform/core/Numbers.h"\n#include <vector>\n')
        self.source("calc/CCalc.cpp", '#include "model/CItem.h"\n#include "CCalc.h"\n')
        self.source("ui/frmMain.cpp", '#include "platform/widgets/Form.h"\n')
        self.source("app/CProgram.cpp", '#include "ui/frmMain.h"\n#include "model/CItem.h"\n')
        self.source("commercial/calc/CCalcC.cpp", '#include "model/CItem.h"\n')
        self.source("programs/res/Kit.cpp", '#include "calc/CCalc.h"\n#include "app/CProgram.h"\n')
        self.source("programs/comm/Kit.cpp",
                    '#include "commercial/calc/CCalcC.h"\n#include "app/CProgram.h"\n')
        self.source("app/CMakeLists.txt", "qv_library(qv_app\n    SOURCES CProgram.cpp\n"
                    "    LIBS qv_ui qv_model)\n")
        self.source("calc/CMakeLists.txt", "qv_library(qv_calc SOURCES CCalc.cpp LIBS qv_model)\n")
        self.source("commercial/calc/CMakeLists.txt",
                    "qv_library(qv_calc_comm SOURCES CCalcC.cpp LIBS qv_model)\n")
        self.source("programs/res/CMakeLists.txt",
                    "qv_library(qv_res SOURCES Kit.cpp LIBS qv_app qv_calc)\n"
                    "add_executable(res main.cpp)\n"
                    "target_link_libraries(res PRIVATE qv_res)\n")
        self.source("tests/calc/CalcTest.cpp", '#include "ui/frmMain.h"\n')  # tests are free

    def tearDown(self):
        self.tmp.cleanup()

    @staticmethod
    def write(path, text):
        os.makedirs(os.path.dirname(path), exist_ok=True)
        with open(path, "w", encoding="utf-8") as f:
            f.write(text)

    def source(self, path, text):
        self.write(os.path.join(self.root, path), text)

    def run_check(self):
        result = subprocess.run(
            [sys.executable, CHECKER, "--root", self.root,
             "--qtcore", os.path.join(self.qt, "QtCore")],
            capture_output=True, text=True)
        return result.returncode, result.stdout

    def assertFails(self, expected):
        code, out = self.run_check()
        self.assertEqual(code, 1, out)
        self.assertIn(expected, out)

    def test_clean_tree_passes(self):
        code, out = self.run_check()
        self.assertEqual(code, 0, out)

    def test_upward_include_fails(self):
        self.source("model/CItem.cpp", '#include "model/CItem.h"\n#include "calc/CCalc.h"\n')
        self.assertFails('model/CItem.cpp:2: model includes "calc/CCalc.h": a higher layer')

    def test_sibling_include_fails(self):
        self.source("design/CDesign.cpp", '#include "calc/CCalc.h"\n')
        self.assertFails('design/CDesign.cpp:1: design includes "calc/CCalc.h": a sibling')

    def test_engine_including_a_library_that_draws_fails(self):
        self.source("calc/CList.cpp", '#include "platform/widgets/Form.h"\n')
        self.assertFails("calc/CList.cpp:1: calc includes \"platform/widgets/Form.h\": "
                         "an engine library includes a library that draws")

    def test_engine_including_qt_gui_or_widgets_fails(self):
        for header, module in (("QFont", "QtGui"), ("QtWidgets/QWidget", "QtWidgets")):
            with self.subTest(header=header):
                self.source("model/CFont.h", f"#include <{header}>\n")
                self.assertFails(f"model/CFont.h:1: model includes <{header}>: "
                                 f"an engine library includes {module}")

    def test_allowed_include_passes_and_only_that_one(self):
        self.source("model/CAppWide.cpp", '#include "platform/widgets/Form.h"\n')
        with open(os.path.join(self.root, "cmake", "layers.txt"), "a", encoding="utf-8") as f:
            f.write("allow model -> platform/widgets  # on its way out\n")
        code, out = self.run_check()
        self.assertEqual(code, 0, out)
        self.source("calc/CList.cpp", '#include "platform/widgets/Form.h"\n')
        self.assertFails("calc/CList.cpp:1")

    def test_include_into_an_edition_fails(self):
        cases = (
            ("app/CBrain.cpp", '#include "calc/CCalc.h"\n',
             'app/CBrain.cpp:1: app includes "calc/CCalc.h": '
             "a shared library uses the residential edition's library"),
            ("app/CBrainC.cpp", '#include "commercial/calc/CCalcC.h"\n',
             "a shared library uses the commercial edition's library"),
            ("programs/res/Kit2.cpp", '#include "commercial/calc/CCalcC.h"\n',
             'programs/res/Kit2.cpp:1: programs/res includes "commercial/calc/CCalcC.h": '
             "the residential edition uses the commercial edition's library"),
            ("programs/comm/Kit2.cpp", '#include "calc/CCalc.h"\n',
             "the commercial edition uses the residential edition's library"),
        )
        for path, text, expected in cases:
            with self.subTest(path=path):
                self.source(path, text)
                self.assertFails(expected)
                os.remove(os.path.join(self.root, path))

    def test_link_into_an_edition_fails(self):
        cases = (
            ("app/CMakeLists.txt",
             "qv_library(qv_app\n    SOURCES CProgram.cpp\n    LIBS qv_ui qv_calc qv_model)\n",
             "app/CMakeLists.txt:1: qv_app links qv_calc: "
             "a shared library uses the residential edition's library"),
            ("programs/res/CMakeLists.txt",
             "qv_library(qv_res SOURCES Kit.cpp LIBS qv_app)\n"
             "add_executable(res main.cpp)\n"
             "target_link_libraries(res PRIVATE qv_res qv_calc_comm)\n",
             "programs/res/CMakeLists.txt:3: res links qv_calc_comm: "
             "the residential edition uses the commercial edition's library"),
        )
        for path, text, expected in cases:
            with self.subTest(path=path):
                with open(os.path.join(self.root, path), encoding="utf-8") as f:
                    clean = f.read()
                self.source(path, text)
                self.assertFails(expected)
                self.source(path, clean)

    def test_allowed_pair_needs_its_reason(self):
        self.source("app/CBrain.cpp", '#include "calc/CCalc.h"\n')
        table = os.path.join(self.root, "cmake", "layers.txt")
        with open(table, "a", encoding="utf-8") as f:
            f.write("allow app -> calc  # the building options still live in the controller\n")
        code, out = self.run_check()
        self.assertEqual(code, 0, out)
        with open(table, "a", encoding="utf-8") as f:
            f.write("allow app -> commercial/calc\n")
        code, _ = self.run_check()
        self.assertNotEqual(code, 0)

    def test_folder_missing_from_the_table_fails(self):
        self.source("extras/Extra.cpp", '#include "model/CItem.h"\n')
        self.assertFails("extras/Extra.cpp: its folder is not in the layer table")

    def test_the_build_tools_are_no_library(self):
        self.source("tools/manual/Maker.cpp", '#include "ui/frmMain.h"\n')
        code, out = self.run_check()
        self.assertEqual(code, 0, out)


if __name__ == "__main__":
    unittest.main()
