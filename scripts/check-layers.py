#!/usr/bin/env python3
"""Fails when a source file includes what docs/architecture.md does not allow.

The allowed edges are the table under "## Which folder may include which" in
docs/architecture.md: one row per folder of src/, lowest first, naming the
folders it may include. The rows must form layers (a folder may only name
folders of earlier rows), so no include cycle can pass either. The table
under "## Third-party headers" names the header prefixes only src/platform
and src/app may include.
"""
import os
import re
import sys

ROOT = os.path.dirname(os.path.dirname(os.path.abspath(__file__)))
DOC = os.path.join(ROOT, "docs", "architecture.md")
SRC = os.path.join(ROOT, "src")
HEADING = "## Which folder may include which"
THIRD_PARTY = "## Third-party headers"
ENGINE_FOLDERS = ("platform", "app")
INCLUDE = re.compile(r'^\s*#\s*include\s+"([^"/]+)/')
SYSTEM_INCLUDE = re.compile(r"^\s*#\s*include\s+<([^>]+)>")


def read_rows(text, heading, key_backticked):
    """The rows of the table under the heading as (first cell, [backticked names of the second])."""
    start = text.find(heading)
    if start < 0:
        sys.exit(f"{DOC}: no section '{heading}'")
    rows = []
    for line in text[start:].splitlines()[1:]:
        if line.startswith("## "):
            break
        cells = [c.strip() for c in line.strip().strip("|").split("|")]
        if len(cells) < 2 or not line.lstrip().startswith("|") or set(cells[0]) <= set("-: "):
            continue
        if key_backticked and not cells[0].startswith("`"):
            continue
        rows.append((cells[0].strip("`"), re.findall(r"`([^`]+)`", cells[1])))
    if not rows:
        sys.exit(f"{DOC}: the table under '{heading}' has no rows")
    return rows


def main():
    errors = []
    with open(DOC, encoding="utf-8") as f:
        text = f.read()
    rows = read_rows(text, HEADING, key_backticked=True)
    prefixes = tuple(p for _, names in read_rows(text, THIRD_PARTY, key_backticked=False) for p in names)
    allowed = {}
    for folder, names in rows:
        if folder in allowed:
            errors.append(f"{DOC}: `{folder}` has two rows")
        for name in names:
            if name not in allowed:
                errors.append(f"{DOC}: `{folder}` may include `{name}`, which is not a row above it")
        allowed[folder] = set(names)

    folders = sorted(d for d in os.listdir(SRC) if os.path.isdir(os.path.join(SRC, d)))
    for d in folders:
        if d not in allowed:
            errors.append(f"{DOC}: src/{d} has no row in the table")
    for d in allowed:
        if d not in folders:
            errors.append(f"{DOC}: `{d}` has a row but src/{d} does not exist")

    for d in folders:
        for dirpath, _, files in os.walk(os.path.join(SRC, d)):
            for name in sorted(files):
                if not name.endswith((".h", ".cpp")):
                    continue
                path = os.path.join(dirpath, name)
                with open(path, encoding="utf-8", errors="replace") as f:
                    for number, line in enumerate(f, 1):
                        system = SYSTEM_INCLUDE.match(line)
                        if system and d not in ENGINE_FOLDERS and system.group(1).startswith(prefixes):
                            rel = os.path.relpath(path, ROOT)
                            errors.append(f"{rel}:{number}: src/{d} may not include <{system.group(1)}>; "
                                          f"only platform and app include third-party headers")
                        m = INCLUDE.match(line)
                        if not m:
                            continue
                        target = m.group(1)
                        if target == d or target not in folders:
                            continue
                        if target not in allowed.get(d, ()):
                            rel = os.path.relpath(path, ROOT)
                            errors.append(f"{rel}:{number}: src/{d} may not include {target}/ "
                                          f"(docs/architecture.md)")
    for e in errors:
        print(e)
    if errors:
        print(f"{len(errors)} break(s) of the folder rules")
        return 1
    print(f"every include of src/ keeps the folder rules ({len(folders)} folders)")
    return 0


if __name__ == "__main__":
    sys.exit(main())
