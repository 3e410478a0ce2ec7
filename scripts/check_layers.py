#!/usr/bin/env python3
"""Checks the include structure of the libraries against the layer table.

Every #include of every source file of the library folders named in the table is read,
and every library a folder's CMakeLists.txt links. It fails (exit 1, one line per fault)
when a library includes one of a higher layer or a sibling of its own layer, when an
engine library includes a library that is not an engine library, or a Qt header outside
QtCore, when a shared library includes or links a library of one edition (residential,
commercial), when one edition's library includes or links the other edition's, and when
a folder holding sources is missing from the table. An allowed pair carries its reason.
With --qtcore-only it instead checks that the programs given link no Qt library but
QtCore (read from their dynamic section).
"""

import argparse
import os
import re
import subprocess
import sys

SOURCE_ENDINGS = (".h", ".hpp", ".cpp", ".cc")
# Folders that hold no library: tests, benchmarks, tools and build output.
NOT_LIBRARIES = ("tests", "bench", "scripts", "tools", "cmake", "docs", ".git", ".ci")
INCLUDE = re.compile(r'^\s*#\s*include\s*([<"])([^>"]+)[>"]')
EDITIONS = ("shared", "residential", "commercial")
# A library defined in a folder's CMakeLists.txt, and the libraries a target links.
LIBRARY = re.compile(r"\bqv_library\s*\(\s*(\w+)")
LINKS = re.compile(r"\b(?:qv_library\s*\(\s*(\w+)[^)]*?\bLIBS\b|"
                   r"target_link_libraries\s*\(\s*([\w-]+))([^)]*)\)", re.S)


class Table:
    def __init__(self):
        self.layer = {}  # folder -> layer number
        self.edition = {}  # folder -> "shared", "residential" or "commercial"
        self.engine = set()
        self.allowed = set()  # (folder, folder or Qt module)


def read_table(path):
    table = Table()
    with open(path, encoding="utf-8") as f:
        for number, line in enumerate(f, 1):
            text, _, reason = line.partition("#")
            words = text.split()
            if not words:
                continue
            if words[0] == "allow":
                if len(words) != 4 or words[2] != "->":
                    sys.exit(f"{path}:{number}: expected 'allow <folder> -> <folder or Qt module>'")
                if not reason.strip():
                    sys.exit(f"{path}:{number}: an allowed pair needs its reason after '#'")
                table.allowed.add((words[1], words[3]))
                continue
            if len(words) not in (3, 4) or not words[1].isdigit():
                sys.exit(f"{path}:{number}: expected '<folder> <layer> <edition> [engine]'")
            if words[2] not in EDITIONS:
                sys.exit(f"{path}:{number}: unknown edition '{words[2]}'")
            table.layer[words[0]] = int(words[1])
            table.edition[words[0]] = words[2]
            if len(words) == 4:
                if words[3] != "engine":
                    sys.exit(f"{path}:{number}: unknown kind '{words[3]}'")
                table.engine.add(words[0])
    return table


def folder_of(path, table):
    """The table folder that holds a repository path (the longest match), or None."""
    best = None
    for folder in table.layer:
        if path == folder or path.startswith(folder + "/"):
            if best is None or len(folder) > len(best):
                best = folder
    return best


def qt_module(header, qtcore_dir):
    """'QtCore' for a Qt header that QtCore holds, else the module that holds it."""
    if "/" in header:
        return header.split("/", 1)[0]
    if os.path.exists(os.path.join(qtcore_dir, header)):
        return "QtCore"
    qt_root = os.path.dirname(os.path.normpath(qtcore_dir))
    for module in sorted(os.listdir(qt_root)) if os.path.isdir(qt_root) else []:
        if os.path.exists(os.path.join(qt_root, module, header)):
            return module
    return "an unknown Qt module"


def source_files(root):
    for directory, subdirs, files in os.walk(root):
        relative = os.path.relpath(directory, root)
        if relative == ".":
            subdirs[:] = [d for d in subdirs if d not in NOT_LIBRARIES and
                          not d.startswith("build")]
            continue
        for name in sorted(files):
            if name.endswith(SOURCE_ENDINGS):
                yield os.path.join(relative, name).replace(os.sep, "/")


def check_includes(root, table, qtcore_dir):
    faults = []
    for path in source_files(root):
        source = folder_of(path, table)
        if source is None:
            faults.append(f"{path}: its folder is not in the layer table")
            continue
        with open(os.path.join(root, path), encoding="utf-8", errors="replace") as f:
            for number, line in enumerate(f, 1):
                match = INCLUDE.match(line)
                if not match:
                    continue
                kind, header = match.groups()
                where = f"{path}:{number}: {source} includes {kind}{header}{'>' if kind == '<' else kind}"
                if kind == "<":
                    if source in table.engine and header.startswith("Q"):
                        module = qt_module(header, qtcore_dir)
                        if module != "QtCore" and (source, module) not in table.allowed:
                            faults.append(f"{where}: an engine library includes {module}")
                    continue
                target = folder_of(header, table)
                if target is None or target == source or (source, target) in table.allowed:
                    continue
                crossing = edition_fault(source, target, table)
                if crossing:
                    faults.append(f"{where}: {crossing}")
                if source in table.engine and target not in table.engine:
                    faults.append(f"{where}: an engine library includes a library that draws")
                elif table.layer[target] > table.layer[source]:
                    faults.append(f"{where}: a higher layer ({table.layer[target]} over "
                                  f"{table.layer[source]})")
                elif table.layer[target] == table.layer[source]:
                    faults.append(f"{where}: a sibling of the same layer "
                                  f"({table.layer[source]})")
    return faults


def edition_fault(source, target, table):
    """Why a library of folder source may not use one of folder target, or None."""
    have, want = table.edition[source], table.edition[target]
    if want == "shared" or have == want:
        return None
    if have == "shared":
        return f"a shared library uses the {want} edition's library"
    return f"the {have} edition uses the {want} edition's library"


def check_cmake_links(root, table):
    """Every library a table folder's CMakeLists.txt links, against the editions."""
    defined = {}  # library name -> folder
    texts = {}
    for folder in table.layer:
        path = os.path.join(root, folder, "CMakeLists.txt")
        if os.path.exists(path):
            with open(path, encoding="utf-8") as f:
                texts[folder] = f.read()
            for name in LIBRARY.findall(texts[folder]):
                defined[name] = folder
    faults = []
    for source, text in texts.items():
        for match in LINKS.finditer(text):
            target_name = match.group(1) or match.group(2)
            line = text.count("\n", 0, match.start()) + 1
            for name in match.group(3).split():
                target = defined.get(name)
                if target is None or target == source or (source, target) in table.allowed:
                    continue
                crossing = edition_fault(source, target, table)
                if crossing:
                    faults.append(f"{source}/CMakeLists.txt:{line}: {target_name} links "
                                  f"{name}: {crossing}")
    return faults


def check_links(programs):
    faults = []
    for program in programs:
        out = subprocess.run(["readelf", "-d", program], capture_output=True, text=True,
                             check=True).stdout
        for library in re.findall(r"\(NEEDED\).*\[(libQt6\w+)", out):
            if library != "libQt6Core":
                faults.append(f"{program}: links {library}")
    return faults


def main():
    parser = argparse.ArgumentParser(description=__doc__.splitlines()[0])
    parser.add_argument("--root", help="the repository root")
    parser.add_argument("--table", help="the layer table (default: <root>/cmake/layers.txt)")
    parser.add_argument("--qtcore", help="the folder of the QtCore headers")
    parser.add_argument("--qtcore-only", nargs="+", metavar="PROGRAM",
                        help="check the programs' Qt libraries instead of the includes")
    args = parser.parse_args()
    if args.qtcore_only:
        faults = check_links(args.qtcore_only)
    else:
        if not args.root or not args.qtcore:
            parser.error("--root and --qtcore are needed to check the includes")
        table = read_table(args.table or os.path.join(args.root, "cmake", "layers.txt"))
        faults = check_includes(args.root, table, args.qtcore)
        faults += check_cmake_links(args.root, table)
    for fault in faults:
        print(fault)
    if faults:
        print(f"{len(faults)} layering fault(s)")
        return 1
    print("layering: no faults")
    return 0


if __name__ == "__main__":
    sys.exit(main())
