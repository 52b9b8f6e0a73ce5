#!/usr/bin/env python3
"""The man page's examples print what the page says they print.

    man_examples.py MAN_PAGE BIN_DIR EXAMPLES_DIR

MAN_PAGE is the page as the build writes it (its examples come from
docs/command-line.md).

Every "$ command" in an .EX/.EE block of the page runs in bash, with BIN_DIR
(where mevrolt-calc is) first on PATH, in a scratch folder of the block's
own that starts empty, and EXAMPLES_DIR where the page names the package's
example files; the lines after it up to the next command or the block's end
are its expected output (standard output and standard error together). A
command that does not echo its exit status must exit 0.
"""
import os
import re
import subprocess
import sys
import tempfile

ESCAPES = [(r"\(dq", '"'), (r"\(aq", "'"), (r"\-", "-"), (r"\e", "\\")]
PACKAGE_EXAMPLES = "/usr/share/doc/mevrolt-calc/examples"


def unescape(line):
    for roff, text in ESCAPES:
        line = line.replace(roff, text)
    if re.search(r"\\[(*f]", line):
        sys.exit(f"man_examples.py: an escape this reader does not know: {line}")
    return line


def examples(page):
    """Each example block's (command, expected output) pairs."""
    blocks = []
    block = None
    for raw in open(page, encoding="utf-8").read().splitlines():
        if raw == ".EX":
            block = []
        elif raw == ".EE":
            blocks.append(split_block(block))
            block = None
        elif block is not None:
            block.append(unescape(raw))
    return blocks


def split_block(lines):
    pairs = []
    i = 0
    while i < len(lines):
        if not lines[i].startswith("$ "):
            sys.exit(f"man_examples.py: output without a command: {lines[i]}")
        command = lines[i][2:]
        # A command goes on while its line ends in a backslash or a pipe.
        while command.endswith("\\") or command.endswith("|"):
            i += 1
            command = (command[:-1] if command.endswith("\\") else command) + " " + lines[i].strip()
        i += 1
        output = []
        while i < len(lines) and not lines[i].startswith("$ "):
            output.append(lines[i])
            i += 1
        pairs.append((command, "".join(line + "\n" for line in output)))
    return pairs


def main():
    page, bin_dir, package_examples = sys.argv[1], os.path.abspath(sys.argv[2]), os.path.abspath(sys.argv[3])
    blocks = examples(page)
    if sum(len(pairs) for pairs in blocks) < 5:
        sys.exit(f"man_examples.py: only {sum(len(pairs) for pairs in blocks)} examples found in {page}")
    env = dict(os.environ, PATH=bin_dir + os.pathsep + os.environ["PATH"], LC_ALL="C.UTF-8")
    failed = 0
    for pairs in blocks:
        with tempfile.TemporaryDirectory() as scratch:
            for command, expected in pairs:
                run = subprocess.run(["bash", "-c", command.replace(PACKAGE_EXAMPLES, package_examples)],
                                     cwd=scratch, env=env, stdout=subprocess.PIPE, stderr=subprocess.STDOUT,
                                     text=True)
                # A command that does not print its status must succeed.
                if run.stdout != expected or ("echo $?" not in command and run.returncode != 0):
                    failed += 1
                    print(f"FAIL  {command}\n  expected:\n{expected}  actual:\n{run.stdout}")
                else:
                    print(f"ok    {command}")
    sys.exit(1 if failed else 0)


if __name__ == "__main__":
    main()
