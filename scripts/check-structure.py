#!/usr/bin/env python3
"""Fails when an include goes against the library table (cmake/libraries.txt) or the libraries include each other
in a cycle, naming the file and line of each such include; also when the list of libraries in docs/libraries.md
strays from the table.

Every C++ file belongs to the library of the deepest listed folder holding it; the programs (apps/, bench/, fuzz/)
sit above every library. A library may include its own headers and those of the libraries listed before it. Tests
(*_test.cpp, *_test_support.h, files under integration/) are left out: they may include the fixtures they link.
Usage: scripts/check-structure.py [<source root>]
"""

import os
import re
import subprocess
import sys

PROGRAMS = ("apps", "bench", "fuzz")
INCLUDE = re.compile(r'^\s*#\s*include\s*"([^"]+)"')


def read_table(path):
    """The listed folders in order, and the tier of each."""
    order, tiers, tier = [], {}, None
    with open(path, encoding="utf-8") as table:
        for number, line in enumerate(table, 1):
            text = line.rstrip()
            if not text or text.startswith("#"):
                continue
            if not text.startswith(" ") and text.endswith(":"):
                tier = text[:-1]
            elif text.startswith("  ") and tier is not None:
                folder = text.strip()
                if folder in tiers:
                    sys.exit(f"{path}:{number}: {folder} is listed twice")
                order.append(folder)
                tiers[folder] = tier
            else:
                sys.exit(f"{path}:{number}: neither a tier heading nor an indented folder")
    return order, tiers


def listed_order(path):
    """The libraries docs/libraries.md lists one a line after "One line per library", in its order."""
    listed, inside = [], False
    with open(path, encoding="utf-8") as readme:
        for line in readme:
            if line.startswith("One line per library"):
                inside = True
            elif inside and line.startswith("    "):
                listed.append(line.split()[0])
            elif inside and listed and line.strip():
                break
    return listed


def is_test(path):
    name = os.path.basename(path)
    return name.endswith("_test.cpp") or name.endswith("_test_support.h") or "/integration/" in f"/{path}"


def main():
    root = os.path.abspath(sys.argv[1] if len(sys.argv) > 1 else os.path.join(os.path.dirname(__file__), ".."))
    order, tiers = read_table(os.path.join(root, "cmake", "libraries.txt"))
    rank = {folder: index for index, folder in enumerate(order)}
    deepest_first = sorted(order, key=len, reverse=True)

    def library_of(path):
        for folder in deepest_first:
            if path.startswith(folder + "/"):
                return folder
        if path.split("/")[0] in PROGRAMS:
            return path.split("/")[0]
        return None

    def describe(library):
        return f"{library} ({tiers[library]})" if library in tiers else library

    files = subprocess.run(
        ["git", "ls-files", "--cached", "--others", "--exclude-standard", "*.h", "*.cpp"],
        cwd=root, check=True, capture_output=True, text=True).stdout.split()
    faults = []
    edges = {}  # (from library, to library) -> first (file, line) of a library file
    for path in files:
        source = os.path.join(root, path)
        if not os.path.exists(source):
            continue
        owner = library_of(path)
        if owner is None:
            faults.append(f"{path}: lies in no library of cmake/libraries.txt")
            continue
        if is_test(path):
            continue
        with open(source, encoding="utf-8", errors="replace") as text:
            for number, line in enumerate(text, 1):
                match = INCLUDE.match(line)
                if not match:
                    continue
                name = match.group(1)
                beside = os.path.normpath(os.path.join(os.path.dirname(path), name))
                target = library_of(beside if os.path.exists(os.path.join(root, beside)) else name)
                if target is None:
                    faults.append(f'{path}:{number}: includes "{name}", which lies in no library of the table')
                    continue
                if target == owner or owner in PROGRAMS:
                    continue
                edges.setdefault((owner, target), (path, number, name))
                if target in PROGRAMS or rank[target] > rank[owner]:
                    faults.append(f'{path}:{number}: includes "{name}" of {describe(target)}, '
                                  f"listed after {describe(owner)}")

    # Cycles of the include graph folded by library: one line per include along each.
    graph = {}
    for owner, target in edges:
        graph.setdefault(owner, set()).add(target)
    for cycle in strongly_connected(graph):
        faults.append("cycle: " + " -> ".join(cycle + [cycle[0]]))
        for owner, target in zip(cycle, cycle[1:] + cycle[:1]):
            path, number, name = edges[(owner, target)]
            faults.append(f'  {path}:{number}: includes "{name}" of {target}')

    for folder in order:
        if os.path.exists(os.path.join(root, folder)) and not os.path.isdir(os.path.join(root, folder)):
            faults.append(f"cmake/libraries.txt: {folder} is not a folder")
    listed = set(order)
    for path in subprocess.run(["git", "ls-files", "*CMakeLists.txt"], cwd=root, check=True, capture_output=True,
                               text=True).stdout.split():
        folder = os.path.dirname(path)
        with open(os.path.join(root, path), encoding="utf-8") as text:
            if "dp_library(" in text.read() and folder not in listed:
                faults.append(f"{path}: a library missing from cmake/libraries.txt")

    # The documented map of the libraries follows the table.
    documented = listed_order(os.path.join(root, "docs", "libraries.md"))
    if documented != order:
        at = next(i for i in range(max(len(documented), len(order))) if i >= len(documented) or i >= len(order)
                  or documented[i] != order[i])
        faults.append(f"docs/libraries.md: its list of libraries has {documented[at] if at < len(documented) else 'nothing'} "
                      f"where cmake/libraries.txt has {order[at] if at < len(order) else 'nothing'} (entry {at + 1})")

    for fault in faults:
        print(fault)
    if faults:
        count = sum(not fault.startswith(" ") for fault in faults)
        print(f"structure: {count} fault{'' if count == 1 else 's'} against cmake/libraries.txt")
        return 1
    print(f"structure: {len(order)} libraries in order, {len(edges)} library edges, 0 upward includes, 0 cycles")
    return 0


def strongly_connected(graph):
    """Each cycle of the graph as a path of nodes, one per strongly connected component of more than one node."""
    index, low, stack, on_stack, cycles = {}, {}, [], set(), []
    counter = [0]

    def visit(node):  # the graph has a few dozen nodes: recursion stays shallow
        index[node] = low[node] = counter[0]
        counter[0] += 1
        stack.append(node)
        on_stack.add(node)
        for successor in sorted(graph.get(node, ())):
            if successor not in index:
                visit(successor)
                low[node] = min(low[node], low[successor])
            elif successor in on_stack:
                low[node] = min(low[node], index[successor])
        if low[node] == index[node]:
            component = []
            while True:
                member = stack.pop()
                on_stack.discard(member)
                component.append(member)
                if member == node:
                    break
            if len(component) > 1:
                cycles.append(path_within(graph, set(component), node))

    for node in sorted(graph):
        if node not in index:
            visit(node)
    return cycles


def path_within(graph, component, start):
    """A cycle through start that stays inside the component (breadth-first back to start)."""
    previous, frontier = {start: None}, [start]
    while frontier:
        following = []
        for node in frontier:
            for successor in sorted(graph.get(node, ())):
                if successor == start:
                    path = [node]
                    while previous[path[-1]] is not None:
                        path.append(previous[path[-1]])
                    return path[::-1]
                if successor in component and successor not in previous:
                    previous[successor] = node
                    following.append(successor)
        frontier = following
    return [start]


if __name__ == "__main__":
    sys.exit(main())
