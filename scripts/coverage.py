#!/usr/bin/env python3
"""What the game's code offers that its content never uses.

Lists every registered behaviour type of the game (outside src/platform and
src/app) that no scene or template places, and every operation that no
content binds (buttons, sliders, trigger and scene events, timeline signals,
animation events) and no code calls, by name or directly.

An unplaced type fails the run unless scripts/coverage-allow.txt names it
with a reason; an allow-list entry for a type that is placed (or no longer
exists) is reported, to be removed, so the list only ever shrinks. Operations are listed,
not failed: many are entry points kept for content still to come.

    python3 scripts/coverage.py            # the report; exit 1 on an unlisted unplaced type
    python3 scripts/coverage.py --summary  # one line of counts
"""
import glob
import json
import os
import re
import sys

ROOT = os.path.normpath(os.path.join(os.path.dirname(os.path.abspath(__file__)), ".."))
ALLOW = os.path.join(ROOT, "scripts", "coverage-allow.txt")
ENGINE_DIRS = ("platform", "app")

COMPONENT = re.compile(r"\bLH_COMPONENT\((\w+)\)")
REGISTERED = re.compile(r"\badd<(\w+)>\s*\(")
OPERATION = re.compile(r'\.op\("(\w+)"\s*,\s*&(\w+)::(\w+)')
ALIAS = re.compile(r"\busing\s+(\w+)\s*=\s*(\w+)\s*;")


def strip_comments(text):
    """Content files may carry // and /* */ comments outside strings."""
    out, i, n, in_string = [], 0, len(text), False
    while i < n:
        c = text[i]
        if in_string:
            out.append(c)
            if c == "\\" and i + 1 < n:
                out.append(text[i + 1])
                i += 1
            elif c == '"':
                in_string = False
        elif c == '"':
            in_string = True
            out.append(c)
        elif text.startswith("//", i):
            while i < n and text[i] != "\n":
                i += 1
            continue
        elif text.startswith("/*", i):
            end = text.find("*/", i + 2)
            i = n if end < 0 else end + 2
            continue
        else:
            out.append(c)
        i += 1
    return "".join(out)


def load_json(path):
    with open(path, encoding="utf-8") as f:
        return json.loads(strip_comments(f.read()))


def game_sources():
    for path in sorted(glob.glob(os.path.join(ROOT, "src", "**", "*.*"), recursive=True)):
        rel = os.path.relpath(path, os.path.join(ROOT, "src"))
        if rel.split(os.sep)[0] in ENGINE_DIRS or not path.endswith((".h", ".cpp")):
            continue
        with open(path, encoding="utf-8") as f:
            yield rel, f.read()


def all_sources():
    for path in sorted(glob.glob(os.path.join(ROOT, "src", "**", "*.*"), recursive=True)):
        if path.endswith((".h", ".cpp")):
            with open(path, encoding="utf-8") as f:
                yield os.path.relpath(path, os.path.join(ROOT, "src")), f.read()


def game_types():
    """Game component types that the game registers: name -> header."""
    declared, registered = {}, set()
    for rel, text in game_sources():
        for name in COMPONENT.findall(text):
            declared.setdefault(name, rel)
        registered.update(REGISTERED.findall(text))
    return {n: f for n, f in declared.items() if n in registered}


def operations():
    """(type, operation) for every operation a game type offers."""
    ops = []
    for rel, text in game_sources():
        aliases = dict(ALIAS.findall(text))  # using G = GameControllerScript;
        for op, cls, _ in OPERATION.findall(text):
            ops.append((aliases.get(cls, cls), op))
    return sorted(set(ops))


def walk_objects(node, visit):
    if isinstance(node, dict):
        if "name" in node and ("components" in node or "children" in node or "template" in node or "transform" in node):
            visit(node)
        for v in node.values():
            walk_objects(v, visit)
    elif isinstance(node, list):
        for v in node:
            walk_objects(v, visit)


def content_usage():
    """The component types placed and every string the content holds."""
    placed, strings = set(), set()

    def strings_of(v):
        if isinstance(v, str):
            strings.add(v)
            if "." in v:
                strings.add(v.rsplit(".", 1)[1])  # "Type.Operation" in timeline signals
        elif isinstance(v, dict):
            for x in v.values():
                strings_of(x)
        elif isinstance(v, list):
            for x in v:
                strings_of(x)

    def visit(o):
        for comp in o.get("components", []) or []:
            for key in comp:
                if key != "override":
                    placed.add(key)

    files = []
    for sub in ("scenes", "templates", "animations"):
        files += sorted(glob.glob(os.path.join(ROOT, "content", sub, "*.json")))
    for path in files:
        data = load_json(path)
        if "/animations/" not in path.replace(os.sep, "/"):
            walk_objects(data, visit)
        strings_of(data)
    return placed, strings


def called_in_code(op, sources):
    """The operation is reached from code: by name in a string, or by a call
    (not its own declaration or definition)."""
    by_name = re.compile(r'"' + re.escape(op) + r'"')
    call = re.compile(r"(?<![\w:&~])" + re.escape(op) + r"\s*\(")
    declaration = re.compile(r"^\s*(?:(?:static|virtual|inline|constexpr|explicit)\s+)*[\w:<>,*&]+[\s*&]+"
                             + re.escape(op) + r"\s*\(")
    for _, text in sources:
        for line in text.splitlines():
            code = line.split("//", 1)[0]
            if ".op(" in code:
                continue
            if by_name.search(code):
                return True
            if call.search(code) and (not declaration.search(code) or code.lstrip().startswith("return ")):
                return True
    return False


def read_allow():
    allow = {}
    if not os.path.exists(ALLOW):
        return allow
    with open(ALLOW, encoding="utf-8") as f:
        for n, line in enumerate(f, 1):
            line = line.strip()
            if not line or line.startswith("#"):
                continue
            name, _, reason = line.partition(" ")
            if not reason.strip():
                sys.exit("%s:%d: '%s' needs a reason" % (os.path.relpath(ALLOW, ROOT), n, name))
            allow[name] = reason.strip()
    return allow


def main():
    summary = "--summary" in sys.argv[1:]
    types = game_types()
    placed, strings = content_usage()
    allow = read_allow()
    unplaced = sorted(n for n in types if n not in placed)
    unlisted = [n for n in unplaced if n not in allow]
    stale = sorted(n for n in allow if n not in unplaced)

    sources = list(all_sources())
    unreached = []
    for cls, op in operations():
        if cls in types and cls not in placed:
            continue  # the whole type is listed above
        if op in strings or called_in_code(op, sources):
            continue
        unreached.append((cls, op))

    if not summary:
        print("Behaviour types no scene or template places (%d of %d):" % (len(unplaced), len(types)))
        for n in unplaced:
            print("  %-28s %s" % (n, allow.get(n, "NOT ALLOWED: place it, or add it to scripts/coverage-allow.txt with a reason")))
        print("Operations of placed types that no content binds and no code calls (%d):" % len(unreached))
        for cls, op in unreached:
            print("  %s.%s" % (cls, op))
    print("coverage: %d of %d game behaviour types placed, %d unplaced (%d allowed), %d operations unreached"
          % (len(types) - len(unplaced), len(types), len(unplaced), len(unplaced) - len(unlisted), len(unreached)))
    # A stale entry only warns: the modes built in parallel place their types
    # on their own branches, and the list is trimmed as they come in.
    for n in stale:
        print("warning: the allow-list names %s, which %s: remove it" % (n, "is placed now" if n in types else "does not exist"))
    for n in unlisted:
        print("error: %s (%s) is placed by no content and not on the allow-list" % (n, types[n]))
    return 1 if unlisted else 0


if __name__ == "__main__":
    sys.exit(main())
