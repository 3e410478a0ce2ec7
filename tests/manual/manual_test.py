#!/usr/bin/env python3
"""The programs' manuals as the build makes them, read back with pdfinfo and pdftotext:
each is a PDF of a few Letter pages that holds its program's sections in order. And the
maker itself: a manual comes out of Markdown, and a text it cannot read or write leaves no
PDF behind.

    manual_test.py <maker> <residential.pdf> <commercial.pdf>
"""

import os
import re
import subprocess
import sys
import tempfile
import unittest

MAKER = RESIDENTIAL = COMMERCIAL = None

# The sections every manual holds, then each program's own, in the order they come.
SECTIONS = {
    "residential": ["Quorvent Residential 4.0 User's Manual", "The main window",
                    "Starting a job", "The order of entry", "Entering areas", "The panels",
                    "Results and reports", "Airflow", "Duct sizing", "Hot-water baseboard",
                    "The job list and job files", "Help"],
    "commercial": ["Quorvent Commercial 4.0 User's Manual", "The main window",
                   "Starting a job", "The order of entry", "Entering areas", "The panels",
                   "Results and reports", "The job list and job files", "Help"],
}


def run(args, **kw):
    return subprocess.run(args, capture_output=True, text=True, **kw)


def info(pdf):
    out = run(["pdfinfo", pdf])
    if out.returncode != 0:
        raise AssertionError(f"pdfinfo cannot read {pdf}: {out.stderr}")
    return dict(line.split(":", 1) for line in out.stdout.splitlines() if ":" in line)


def text(pdf):
    out = run(["pdftotext", "-layout", pdf, "-"])
    if out.returncode != 0:
        raise AssertionError(f"pdftotext cannot read {pdf}: {out.stderr}")
    return re.sub(r"\s+", " ", out.stdout)


class BuiltManuals(unittest.TestCase):
    def check(self, program, pdf):
        self.assertTrue(os.path.isfile(pdf), f"no manual at {pdf}")
        fields = info(pdf)
        pages = int(fields["Pages"])
        self.assertGreaterEqual(pages, 2, "a manual of a few pages")
        self.assertLessEqual(pages, 12, "a manual of a few pages")
        self.assertIn("612 x 792 pts (letter)", fields["Page size"])
        self.assertEqual(fields["Title"].strip(), SECTIONS[program][0])
        body = text(pdf)
        at = 0
        for heading in SECTIONS[program]:
            found = body.find(heading, at)
            self.assertNotEqual(found, -1, f"'{heading}' missing or out of order")
            at = found + len(heading)
        # Numbered on each page.
        self.assertIn(f" {pages} ", body[-40:] + " ")

    def test_residential(self):
        self.check("residential", RESIDENTIAL)

    def test_commercial(self):
        self.check("commercial", COMMERCIAL)

    def test_each_program_has_its_own_sections(self):
        body = text(COMMERCIAL)
        for heading in ("Airflow", "Duct sizing", "Hot-water baseboard"):
            self.assertNotIn(heading, body)

    def test_each_says_what_a_second_click_in_the_tree_does(self):
        # A second click on the selected node turns the panel to adding the next type the
        # node owns; users met it by accident.
        for pdf in (RESIDENTIAL, COMMERCIAL):
            self.assertIn("A second click on the node already selected turns the panel to "
                          "adding a new component under it", text(pdf), pdf)

    def test_each_says_what_a_whole_save_does_to_a_second_name(self):
        # A whole save gives the job's name a new file: a hard-linked second name keeps the
        # version before, and the job list sets it aside.
        for pdf in (RESIDENTIAL, COMMERCIAL):
            body = text(pdf)
            self.assertIn("Another name you gave the old file (a hard link, ln) keeps the "
                          "version before that save, and the next time the job list is shown "
                          "it sets that name aside as an older copy of the job and says so.",
                          body, pdf)
            self.assertIn("every save writes the file the link leads to.", body, pdf)

    def test_each_says_how_set_job_folder_is_used(self):
        # The command opens a save window, where a folder is chosen by going into it; the
        # name typed is not used.
        for pdf in (RESIDENTIAL, COMMERCIAL):
            self.assertIn("Settings > Set Job Folder (with a job open) opens the save window: "
                          "go into the folder you want for your jobs and click Save; the file "
                          "name does not matter.", text(pdf), pdf)

    def test_the_commercial_says_what_the_first_start_imports_and_what_to_do_when_it_could_not(
            self):
        # The import runs once: a job it could not copy is brought in by hand.
        body = text(COMMERCIAL)
        self.assertIn("the first time the program starts for you, it copies the jobs and "
                      "archived jobs of an older installation", body)
        self.assertIn("copy those files (they end in .hdb) into the job folder yourself once "
                      "it may be written, and the job list shows them. The program does not "
                      "try again.", body)
        self.assertNotIn("older installation", text(RESIDENTIAL))

    def test_only_a_first_ceiling_is_offered_the_floor_area(self):
        # The job's first one in the commercial program, a room's first in the residential;
        # the sentence whole, so that its second half (a later one is not offered it) is
        # held to as well.
        for pdf, says in (
                (COMMERCIAL, "(the job's first ceiling is offered the area of all its floors; "
                             "a later ceiling is not);"),
                (RESIDENTIAL, "(a room's first ceiling is offered the area of the room's "
                              "floors; a later one is not);")):
            body = text(pdf)
            self.assertIn(says, body, pdf)
            self.assertNotIn("the floor's area is offered", body, pdf)


class Maker(unittest.TestCase):
    def setUp(self):
        self.tmp = tempfile.TemporaryDirectory()
        self.env = dict(os.environ, QT_QPA_PLATFORM="offscreen")

    def tearDown(self):
        self.tmp.cleanup()

    def path(self, name):
        return os.path.join(self.tmp.name, name)

    def write(self, name, content):
        with open(self.path(name), "w", encoding="utf-8") as f:
            f.write(content)
        return self.path(name)

    def make(self, source, target):
        return run([MAKER, source, target], env=self.env)

    def test_markdown_becomes_a_pdf(self):
        source = self.write("m.md", "# A Manual\n\nSome **text**.\n\n## 1. A section\n\n"
                                    "- an item\n- another item\n")
        out = self.make(source, self.path("m.pdf"))
        self.assertEqual(out.returncode, 0, out.stderr)
        self.assertEqual(info(self.path("m.pdf"))["Title"].strip(), "A Manual")
        self.assertIn("1. A section an item another item", text(self.path("m.pdf")))

    def test_what_it_cannot_read_or_write_leaves_no_pdf(self):
        empty = self.write("empty.md", " \n\n")
        good = self.write("good.md", "# A Manual\n")
        cases = [
            ("missing text", self.path("none.md"), self.path("a.pdf"), "cannot read"),
            ("empty text", empty, self.path("b.pdf"), "holds no text"),
            ("no such folder", good, self.path("no/such/folder/c.pdf"), "cannot write"),
        ]
        for name, source, target, why in cases:
            with self.subTest(name):
                out = self.make(source, target)
                self.assertEqual(out.returncode, 1)
                self.assertIn(why, out.stderr)
                self.assertFalse(os.path.exists(target))

    def test_a_failed_run_keeps_the_manual_made_before(self):
        target = self.path("kept.pdf")
        self.assertEqual(self.make(self.write("ok.md", "# Kept\n"), target).returncode, 0)
        before = open(target, "rb").read()
        self.assertEqual(self.make(self.write("blank.md", ""), target).returncode, 1)
        self.assertEqual(open(target, "rb").read(), before)


if __name__ == "__main__":
    if len(sys.argv) < 4:
        sys.exit(__doc__)
    MAKER, RESIDENTIAL, COMMERCIAL = sys.argv[1:4]
    unittest.main(argv=[sys.argv[0]] + sys.argv[4:])
