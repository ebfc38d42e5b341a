#!/usr/bin/env python3
# SPDX-License-Identifier: GPL-3.0-or-later
"""Draws the project's include graph and reports the includes that run back up.

A unit is a source file without its extension (plot/curve.h and
plot/curve.cpp are one unit). A unit includes another when any of its
files has #include "that/unit.h". Includes that run back up are those inside a
cycle of units; folders are checked the same way, a folder being the set of
units under it (app/, app/press/, engine/, ...).

  scripts/include-graph.py             # the report; exit status 1 on any cycle
  scripts/include-graph.py --dot FILE  # also writes the unit graph for Graphviz
"""
import argparse
import os
import re
import sys

ROOTS = ["engine", "plot", "app", "screens", "tools", "practice", "practice_app"]
INCLUDE = re.compile(r'^\s*#\s*include\s+"([^"]+)"', re.MULTILINE)


def units(top):
    found = {}
    for root in ROOTS:
        for folder, _, files in os.walk(os.path.join(top, root)):
            for name in files:
                stem, ext = os.path.splitext(name)
                if ext in (".h", ".cpp"):
                    rel = os.path.relpath(os.path.join(folder, stem), top)
                    found.setdefault(rel, []).append(os.path.join(folder, name))
    return found


def edges(top, found):
    graph = {unit: set() for unit in found}
    for unit, paths in found.items():
        for path in paths:
            with open(path, encoding="utf-8", errors="replace") as source:
                for target in INCLUDE.findall(source.read()):
                    stem = os.path.splitext(target)[0]
                    if stem in found and stem != unit:
                        graph[unit].add(stem)
    return graph


def cycles(graph):
    """Strongly connected components of more than one node (Tarjan)."""
    index, low, stack, on_stack, result = {}, {}, [], set(), []
    counter = [0]

    def visit(node):
        index[node] = low[node] = counter[0]
        counter[0] += 1
        stack.append(node)
        on_stack.add(node)
        for nxt in sorted(graph[node]):
            if nxt not in index:
                visit(nxt)
                low[node] = min(low[node], low[nxt])
            elif nxt in on_stack:
                low[node] = min(low[node], index[nxt])
        if low[node] == index[node]:
            component = []
            while True:
                top = stack.pop()
                on_stack.discard(top)
                component.append(top)
                if top == node:
                    break
            if len(component) > 1:
                result.append(sorted(component))

    sys.setrecursionlimit(10000)
    for node in sorted(graph):
        if node not in index:
            visit(node)
    return result


def depth(graph):
    memo = {}

    def longest(node, seen):
        if node in memo:
            return memo[node]
        if node in seen:
            return 0
        seen.add(node)
        best = 1 + max((longest(n, seen) for n in graph[node]), default=0)
        seen.discard(node)
        memo[node] = best
        return best

    return max((longest(n, set()) for n in graph), default=0)


def folder_graph(graph):
    folders = {}
    for unit, targets in graph.items():
        here = os.path.dirname(unit)
        folders.setdefault(here, set())
        for target in targets:
            there = os.path.dirname(target)
            if there != here:
                folders[here].add(there)
                folders.setdefault(there, set())
    return folders


def main():
    parser = argparse.ArgumentParser(description=__doc__.splitlines()[0])
    parser.add_argument("--dot", help="write the unit graph in Graphviz form")
    args = parser.parse_args()
    top = os.path.dirname(os.path.dirname(os.path.abspath(__file__)))
    graph = edges(top, units(top))
    unit_cycles = cycles(graph)
    folder_cycles = cycles(folder_graph(graph))
    print(f"{len(graph)} units, {sum(len(t) for t in graph.values())} includes, "
          f"longest include chain {depth(graph)} units")
    for kind, found in (("unit", unit_cycles), ("folder", folder_cycles)):
        if not found:
            print(f"no {kind} cycle")
        for component in found:
            print(f"{kind} cycle: " + " <-> ".join(component))
    if args.dot:
        with open(args.dot, "w", encoding="utf-8") as out:
            out.write("digraph includes {\n  rankdir=LR;\n")
            for unit in sorted(graph):
                for target in sorted(graph[unit]):
                    out.write(f'  "{unit}" -> "{target}";\n')
            out.write("}\n")
    return 1 if unit_cycles or folder_cycles else 0


if __name__ == "__main__":
    sys.exit(main())
