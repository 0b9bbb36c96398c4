#!/usr/bin/env python3
"""Checks the house the quoted includes draw: no cycle and no arrow back up.

Usage: include_graph.py [SOURCE_FOLDER] [--graph]

Folders stand in layers: console/ at the bottom; rules/ beside estimate_files/, the rules seeing
nothing of the console but the number type amount.h; shell/ above them; the programs' folders
above the shell, none including another's files; then suite/, the one program image over all six
programs, beside the test support; and every folder's tests at the top. An include may only go down. Inside console/, whose libraries share one folder, each
file may include only headers of its own library or of the libraries it links, as
console/CMakeLists.txt lists them; the links have no cycle, and only the terminal's files see
termios. Exits 1 naming each include that breaks this; --graph also prints the arrows."""

import collections
import os
import re
import sys

LAYERS = {
    'console': 0,
    'rules': 1, 'estimate_files': 1,
    'shell': 2,
    'start': 3, 'menu': 3, 'guide': 3, 'income': 3, 'printsum': 3, 'withhold': 3,
    'suite': 4, 'tests/support': 4,
    'tests/e2e': 5, 'fuzz': 5, 'bench': 5,
}
PROGRAMS = {name for name, layer in LAYERS.items() if layer == 3}
TOP = 5
# The console's headers without a .cpp of their own, and the library each belongs to.
CONSOLE_HEADERS = {
    'amount': 'morvane_amount',
    'joined': 'morvane_text',
    'line_end': 'morvane_text',
    'variables': 'morvane_system',
    'file_value': 'morvane_storage',
    'printer_setting': 'morvane_printer',
}
INCLUDE = re.compile(r'^\s*#\s*include\s+"([^"]+)"', re.M)


def sources(root):
    found = []
    for folder, subfolders, names in os.walk(root):
        subfolders[:] = [name for name in subfolders if name not in ('build', '.git')]
        found += [os.path.relpath(os.path.join(folder, name), root)
                  for name in names if name.endswith(('.cpp', '.h'))]
    return sorted(found)


def folder_of(path):
    """The layer's folder; a folder's own tests count as a folder of their own at the top."""
    parts = path.split('/')
    name = '/'.join(parts[:2]) if parts[0] == 'tests' else parts[0]
    return name + ' tests' if path.endswith('_test.cpp') and parts[0] != 'tests' else name


def layer_of(folder):
    return TOP if folder.endswith(' tests') else LAYERS.get(folder)


def includes(root, files, problems):
    """Each file's quoted includes, as files of the tree."""
    by_name = collections.defaultdict(list)
    for path in files:
        by_name[os.path.basename(path)].append(path)
    found = {}
    for path in files:
        with open(os.path.join(root, path), encoding='utf-8') as text:
            named = INCLUDE.findall(text.read())
        found[path] = []
        for name in named:
            beside = os.path.normpath(os.path.join(os.path.dirname(path), name))
            candidates = [beside] if beside in files else by_name.get(os.path.basename(name), [])
            if len(candidates) != 1:
                problems.append(f'{path}: "{name}" is {candidates or "no file of the tree"}')
            else:
                found[path].append(candidates[0])
    return found


def cycle_in(arrows):
    state = {}

    def visit(node, path):
        state[node] = 'open'
        for other in sorted(arrows.get(node, ())):
            if state.get(other) == 'open':
                return path + [node, other]
            if other not in state:
                found = visit(other, path + [node])
                if found:
                    return found
        state[node] = 'done'
        return None

    for node in sorted(arrows):
        if node not in state:
            found = visit(node, [])
            if found:
                return found
    return None


def check_folders(included, problems):
    arrows = collections.defaultdict(set)
    for path, targets in included.items():
        here = folder_of(path)
        for target in targets:
            there = folder_of(target)
            if there == here:
                continue
            arrows[here].add(there)
            if layer_of(here) is None or layer_of(there) is None:
                problems.append(f'{path} -> {target}: a folder of no layer')
            elif layer_of(there) > layer_of(here) or layer_of(there) == layer_of(here) < TOP:
                problems.append(f'{path} -> {target}: an arrow back up or sideways')
            if here == 'rules' and target != 'console/amount/amount.h':
                problems.append(f'{path} -> {target}: the rules see only the number type')
    found = cycle_in(arrows)
    if found:
        problems.append('folders in a cycle: ' + ' -> '.join(found))
    return arrows


def console_libraries(root):
    listing = ''
    for folder in sorted(os.listdir(os.path.join(root, 'console'))):
        path = os.path.join(root, 'console', folder, 'CMakeLists.txt')
        if os.path.isfile(path):
            with open(path, encoding='utf-8') as text:
                listing += text.read()
    library_of = {}
    for kind in ('add_library', 'add_executable'):
        for match in re.finditer(kind + r'\((\w+)\s+([^)]*)\)', listing):
            for source in match.group(2).split():
                if source.endswith('.cpp'):
                    library_of[source[:-len('.cpp')]] = match.group(1)
    links = collections.defaultdict(set)
    for match in re.finditer(r'target_link_libraries\((\w+)\s+([^)]*)\)', listing):
        links[match.group(1)] |= {word for word in match.group(2).split()
                                  if word.startswith('morvane_')}
    return library_of, links


def check_console(root, files, included, problems):
    library_of, links = console_libraries(root)

    def library(path):
        stem = os.path.basename(path).rsplit('.', 1)[0]
        return library_of.get(stem) or CONSOLE_HEADERS.get(stem)

    def reached(start):
        seen, todo = {start}, [start]
        while todo:
            for other in links[todo.pop()]:
                if other not in seen:
                    seen.add(other)
                    todo.append(other)
        return seen

    arrows = collections.defaultdict(set)
    for path in files:
        if not path.startswith('console/'):
            continue
        own = library(path)
        if own is None:
            problems.append(f'{path} is in no console library')
            continue
        with open(os.path.join(root, path), encoding='utf-8') as text:
            if '<termios.h>' in text.read() and own not in ('morvane_terminal', 'terminal_tests'):
                problems.append(f'{path} ({own}) sees termios')
        for target in included[path]:
            other = library(target) if target.startswith('console/') else None
            if other is None or other == own:
                continue
            arrows[own].add(other)
            if other not in reached(own):
                problems.append(f'{path} ({own}) includes {target} of {other}, not linked')
    found = cycle_in(links)
    if found:
        problems.append('console libraries linked in a cycle: ' + ' -> '.join(found))
    return arrows


def main():
    arguments = [word for word in sys.argv[1:] if word != '--graph']
    root = arguments[0] if arguments else os.path.join(os.path.dirname(__file__), '..')
    problems = []
    files = sources(root)
    included = includes(root, files, problems)
    folder_arrows = check_folders(included, problems)
    library_arrows = check_console(root, files, included, problems)
    if '--graph' in sys.argv:
        for title, arrows in (('folders', folder_arrows), ('console libraries', library_arrows)):
            print(title + ':')
            for node in sorted(arrows):
                print(f'  {node} -> {", ".join(sorted(arrows[node]))}')
    for problem in problems:
        print(problem)
    return 1 if problems else 0


if __name__ == '__main__':
    sys.exit(main())
