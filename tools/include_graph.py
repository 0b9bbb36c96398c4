#!/usr/bin/env python3
"""Checks what the build cannot: the folders' includes draw no cycle, the rules see nothing of the
console but the number type, and of the console only the terminal's files see termios.

Usage: include_graph.py [SOURCE_FOLDER] [--graph]

A folder is a top folder, or a folder of console/ or tests/ (the console's libraries, the test
support, the end-to-end tests); a folder's own *_test.cpp files count as a folder of their own.
The build keeps every other include inside the libraries a file links: a header is included by
its bare name, and only a linked library's folder is searched. Exits 1 naming each include that
breaks this; --graph also prints the arrows between folders."""

import os
import re
import sys

INCLUDE = re.compile(r'^\s*#\s*include\s+"([^"]+)"', re.M)
NUMBER_TYPE = 'console/amount/amount.h'


def sources(root):
    for folder, subfolders, names in os.walk(root):
        subfolders[:] = [name for name in subfolders if not name.startswith(('build', '.'))]
        for name in names:
            if name.endswith(('.cpp', '.h')):
                yield os.path.relpath(os.path.join(folder, name), root)


def folder_of(path):
    parts = path.split('/')
    folder = '/'.join(parts[:2]) if parts[0] in ('console', 'tests') else parts[0]
    return folder + ' tests' if path.endswith('_test.cpp') and parts[0] != 'tests' else folder


def cycle_in(arrows):
    """A cycle of the arrows as the list of its nodes, or None."""
    done = set()

    def visit(node, path):
        if node in path:
            return path[path.index(node):] + [node]
        if node in done:
            return None
        for other in sorted(arrows.get(node, ())):
            found = visit(other, path + [node])
            if found:
                return found
        done.add(node)
        return None

    return next(filter(None, (visit(node, []) for node in sorted(arrows))), None)


def main():
    arguments = [word for word in sys.argv[1:] if word != '--graph']
    root = arguments[0] if arguments else os.path.join(os.path.dirname(__file__), '..')
    files = sorted(sources(root))
    header_of = {os.path.basename(path): path for path in files if path.endswith('.h')}
    problems, arrows = [], {}
    for path in files:
        with open(os.path.join(root, path), encoding='utf-8') as text:
            content = text.read()
        here = folder_of(path)
        if '<termios.h>' in content and path.startswith('console/') and \
                not path.startswith('console/terminal/'):
            problems.append(f'{path} sees termios')
        for name in INCLUDE.findall(content):
            target = header_of.get(name)
            if target is None:
                problems.append(f'{path}: "{name}" is no header of the tree')
                continue
            if here == 'rules' and folder_of(target) != 'rules' and target != NUMBER_TYPE:
                problems.append(f'{path} -> {target}: the rules see only the number type')
            if folder_of(target) != here:
                arrows.setdefault(here, set()).add(folder_of(target))
    found = cycle_in(arrows)
    if found:
        problems.append('folders in a cycle: ' + ' -> '.join(found))
    if '--graph' in sys.argv:
        for node in sorted(arrows):
            print(f'{node} -> {", ".join(sorted(arrows[node]))}')
    for problem in problems:
        print(problem)
    return 1 if problems else 0


if __name__ == '__main__':
    sys.exit(main())
