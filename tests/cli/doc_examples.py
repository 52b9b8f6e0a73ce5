#!/usr/bin/env python3
"""mevrolt-calc's help and examples say what the program does, and what
docs/command-line.md says.

    doc_examples.py MEVROLT_CALC EXAMPLES_DIR [COMMAND_LINE_DOC [README]]

EXAMPLES_DIR is the folder of example files the downloads ship
(packaging/examples, or a package's own copy).

--help: the commands under "Examples:" run in a writable copy of
EXAMPLES_DIR, as a user runs them, and must exit 0 with nothing on standard
error; the help shows no output for them. With COMMAND_LINE_DOC, the help
lists exactly the options the reference's "## Options" describes, each with
the reference's line.

COMMAND_LINE_DOC and README: every fenced block whose first line begins
with "$ " is an example. Each "$ command" runs in bash in the block's own
scratch folder, with "mevrolt-calc" (and "scripts/run.sh", which passes its
arguments on to it) replaced by MEVROLT_CALC, and the Debian package's
example folder by EXAMPLES_DIR; a command goes on while its line ends in a
backslash or a pipe. The lines after it, up to the next command, are its
output (standard output and standard error together), which must match in
order, where
  - a line "..." stands for any number of lines,
  - a line ending in "..." stands for a line that begins with what is before,
  - an output shown as JSON (its first line "{") is matched as JSON whose
    "..." in an array or an object stands for any number of elements or
    members ("[ ... ]" for any array), numbers compared as written.
"$ cat FILE" shows a file: its lines are written to FILE before the command
runs, for the commands after it; a file of the name that ships as an example
must be shown as it ships. Every command must exit 0. Each of the README's
examples is also one of the reference's, word for word.

Each failure names the example and the line of its file that differs.
"""
import json
import os
import re
import shlex
import shutil
import subprocess
import sys
import tempfile

sys.path.insert(0, os.path.join(os.path.dirname(os.path.abspath(__file__)), "..", "..", "cli"))
import command_line_doc  # noqa: E402  (the reader the build uses)

ELLIPSIS = "..."
PACKAGE_EXAMPLES = "/usr/share/doc/mevrolt-calc/examples"
PROGRAM = re.compile(r"(^|[|;&(]\s*)(mevrolt-calc|scripts/run\.sh)(?=\s|$)")


class Mismatch(Exception):
    pass


# --- a document's example blocks ---------------------------------------------

def example_blocks(readme):
    """Each block as a list of (line number, text)."""
    blocks, block = [], None
    for number, line in enumerate(open(readme, encoding="utf-8").read().splitlines(), 1):
        if line.startswith("```"):
            if block is None:
                block = []
            else:
                if block and block[0][1].startswith("$ "):
                    blocks.append(block)
                block = None
        elif block is not None:
            block.append((number, line))
    return blocks


def commands(block):
    """(line, command, [(line, expected output line)]) of a block."""
    out = []
    i = 0
    while i < len(block):
        number, command = block[i][0], block[i][1][2:]
        while command.endswith("\\") or command.endswith("|"):
            i += 1
            command = (command[:-1] if command.endswith("\\") else command) + " " + block[i][1].strip()
        i += 1
        output = []
        while i < len(block) and not block[i][1].startswith("$ "):
            output.append(block[i])
            i += 1
        out.append((number, command, output))
    return out


# --- matching text ------------------------------------------------------------

def line_matches(expected, actual):
    if expected.endswith(ELLIPSIS) and expected.strip() != ELLIPSIS:
        return actual.startswith(expected[:-len(ELLIPSIS)])
    return expected == actual


def match_lines(expected, actual):
    """Raises Mismatch naming the line that differs."""
    j = 0
    i = 0
    while i < len(expected):
        number, line = expected[i]
        if line.strip() == ELLIPSIS:
            if i + 1 == len(expected):
                return
            nxt_number, nxt = expected[i + 1]
            while j < len(actual) and not line_matches(nxt, actual[j]):
                j += 1
            if j == len(actual):
                raise Mismatch(f"line {nxt_number}: {nxt!r} is not in the output after line {number}'s ...")
            i += 1
            continue
        if j == len(actual):
            raise Mismatch(f"line {number}: {line!r} expected, the output has ended")
        if not line_matches(line, actual[j]):
            raise Mismatch(f"line {number}: expected {line!r}\n    the output's line {j + 1}: {actual[j]!r}")
        i += 1
        j += 1
    if j < len(actual):
        raise Mismatch(f"the output goes on after line {expected[-1][0]}: {actual[j]!r}")


# --- matching JSON with elisions ---------------------------------------------

TOKEN = re.compile(r'\s*(\.\.\.|[{}\[\]:,]|"(?:[^"\\]|\\.)*"|-?[0-9][0-9.eE+-]*|true|false|null)')


def tokens(lines):
    out = []
    for number, line in lines:
        pos = 0
        while pos < len(line):
            if not line[pos:].strip():
                break
            m = TOKEN.match(line, pos)
            if not m:
                raise Mismatch(f"line {number}: cannot read {line[pos:]!r} as JSON")
            out.append((number, m.group(1)))
            pos = m.end()
    return out


class Pattern:
    """JSON with "..." for elided elements and members; numbers kept as texts."""

    def __init__(self, lines):
        self.tokens = tokens(lines)
        self.pos = 0
        self.value = self.parse()
        if self.pos != len(self.tokens):
            raise Mismatch(f"line {self.tokens[self.pos][0]}: more after the JSON value")

    def take(self, wanted=None):
        number, text = self.tokens[self.pos]
        if wanted is not None and text != wanted:
            raise Mismatch(f"line {number}: {wanted!r} expected in the JSON, not {text!r}")
        self.pos += 1
        return number, text

    def peek(self):
        return self.tokens[self.pos][1]

    def items(self, close, item):
        out = []
        if self.peek() != close:
            while True:
                if self.peek() == ELLIPSIS:
                    out.append((self.take()[0], ELLIPSIS))
                else:
                    out.append(item())
                if self.peek() != ",":
                    break
                self.take(",")
        self.take(close)
        return out

    def parse(self):
        number, text = self.take()
        if text == "{":
            def member():
                key_number, key = self.take()
                self.take(":")
                return key_number, (json.loads(key), self.parse())
            return ("object", number, self.items("}", member))
        if text == "[":
            return ("array", number, self.items("]", lambda: (self.tokens[self.pos][0], self.parse())))
        return ("scalar", number, json.loads(text, parse_float=str, parse_int=str))


def match_json(pattern, actual, path="the document"):
    kind, number, body = pattern
    if kind == "scalar":
        if body != actual:
            raise Mismatch(f"line {number}: {path} is {json.dumps(actual)}, the document says {json.dumps(body)}")
        return
    if kind == "object" and not isinstance(actual, dict):
        raise Mismatch(f"line {number}: {path} is no object")
    if kind == "array" and not isinstance(actual, list):
        raise Mismatch(f"line {number}: {path} is no array")
    items = list(actual.items()) if kind == "object" else list(enumerate(actual))
    j = 0
    skipping = False
    for item_number, item in body:
        if item == ELLIPSIS:
            skipping = True
            continue
        if kind == "object":
            key, value = item
            k = j
            while k < len(items) and items[k][0] != key and skipping:
                k += 1
            if k == len(items) or items[k][0] != key:
                found = items[k][0] if k < len(items) else "the end"
                raise Mismatch(f"line {item_number}: {path} has {found!r} where the document shows {key!r}")
            match_json(value, items[k][1], f"{path}.{key}")
        else:
            k = j
            while skipping and k < len(items):
                try:
                    match_json(item, items[k][1], f"{path}[{k}]")
                    break
                except Mismatch:
                    k += 1
            if k == len(items):
                raise Mismatch(f"line {item_number}: {path} has no element [{k}] that matches the document's")
            if not skipping:
                match_json(item, items[k][1], f"{path}[{k}]")
        j = k + 1
        skipping = False
    if not skipping and j < len(items):
        raise Mismatch(f"line {number}: {path} goes on past what the document shows: {items[j][0]!r}")


# --- running ------------------------------------------------------------------

def run(command, calc, cwd, examples=None, merged=False):
    """Runs a command as typed; merged: standard error into standard output,
    in the order written, as a terminal shows them."""
    command = PROGRAM.sub(lambda m: m.group(1) + shlex.quote(calc), command)
    if examples is not None:
        command = command.replace(PACKAGE_EXAMPLES, shlex.quote(examples))
    env = dict(os.environ, LC_ALL="C.UTF-8")
    return subprocess.run(["bash", "-c", command], cwd=cwd, env=env, stdout=subprocess.PIPE,
                          stderr=subprocess.STDOUT if merged else subprocess.PIPE, text=True)


def check_examples(readme, calc, examples, least):
    failed = 0
    count = 0
    name = os.path.basename(readme)
    for block in example_blocks(readme):
        with tempfile.TemporaryDirectory() as scratch:
            for number, command, output in commands(block):
                count += 1
                cat = re.fullmatch(r"cat (\S+)", command)
                shipped = None
                if cat:
                    text = "".join(line + "\n" for _, line in output)
                    with open(os.path.join(scratch, cat.group(1)), "w", encoding="utf-8") as f:
                        f.write(text)
                    if os.path.exists(os.path.join(examples, cat.group(1))):
                        with open(os.path.join(examples, cat.group(1)), encoding="utf-8") as f:
                            shipped = f.read()
                result = run(command, calc, scratch, examples, merged=True)
                actual = result.stdout
                try:
                    if shipped is not None and shipped != text:
                        raise Mismatch(f"{cat.group(1)} is not shown as it ships in {examples}")
                    if result.returncode != 0:
                        raise Mismatch(f"exit status {result.returncode}: {actual.strip()}")
                    if output and output[0][1] == "{" and actual.startswith("{"):
                        try:
                            document = json.loads(actual, parse_float=str, parse_int=str)
                        except ValueError as e:
                            raise Mismatch(f"the output is no JSON: {e}")
                        match_json(Pattern(output).value, document)
                    else:
                        match_lines(output, actual.splitlines())
                    print(f"ok    {name}:{number}  $ {command}")
                except Mismatch as e:
                    failed += 1
                    print(f"FAIL  {name}:{number}  $ {command}\n  {e}")
    if count < least:
        print(f"FAIL  only {count} examples found in {readme}")
        failed += 1
    return failed


def check_help(calc, examples):
    result = subprocess.run([calc, "--help"], stdout=subprocess.PIPE, text=True, check=True)
    lines = result.stdout.splitlines()
    try:
        start = lines.index("Examples:") + 1
    except ValueError:
        print("FAIL  --help has no Examples:")
        return 1
    commands = []
    for line in lines[start:]:
        if not line.strip():
            break
        commands.append(line.strip())
    failed = 0 if len(commands) >= 5 else 1
    for command in commands:
        with tempfile.TemporaryDirectory() as scratch:
            copy = os.path.join(scratch, "examples")
            shutil.copytree(examples, copy)
            os.chmod(copy, 0o755)
            result = run(command, calc, copy)
        if result.returncode != 0 or result.stderr:
            failed += 1
            print(f"FAIL  --help  $ {command}\n  exit status {result.returncode}: {result.stderr.strip()}")
        else:
            print(f"ok    --help  $ {command}")
    return failed


def help_options(calc):
    """{long name: (every name, value, description)} of --help's options."""
    text = subprocess.run([calc, "--help"], stdout=subprocess.PIPE, text=True, check=True).stdout
    options, current = {}, None
    for line in text.splitlines():
        if line.startswith("  -"):
            # The names and value in the first 24 columns, the description
            # after them, or on the lines below where the names are longer.
            head, description = (line[:24], line[24:]) if len(line) > 24 and line[23] == " " else (line, "")
            names, _, value = head.strip().partition(" ")
            current = [names.split(","), value, description.strip()]
            options[current[0][-1]] = current
        elif current is not None and line.startswith(" " * 24) and line.strip():
            current[2] = (current[2] + " " + line.strip()).strip()
        else:
            current = None
    return options


def check_options(calc, doc):
    """The help's options are the reference's, each with the reference's line."""
    documented = {o.long_name: o for o in command_line_doc.options(doc)}
    shown = help_options(calc)
    failed = 0
    for name in sorted(set(documented) | set(shown)):
        if name not in shown:
            problem = f"{doc} describes it; --help does not list it"
        elif name not in documented:
            problem = f"--help lists it; {doc} does not describe it"
        else:
            o, (names, value, description) = documented[name], shown[name]
            wanted = (o.names, o.value, o.help)
            problem = None if (names, value, description) == wanted else \
                f"--help shows {(names, value, description)!r}\n  the reference {wanted!r}"
        if problem:
            failed += 1
            print(f"FAIL  option {name}: {problem}")
        else:
            print(f"ok    option {name}")
    return failed


def check_quoted(readme, doc):
    """Each of the README's examples is one of the reference's, word for word."""
    reference = [line for block in example_blocks(doc) for _, line in block]
    failed = 0
    for block in example_blocks(readme):
        lines = [line for _, line in block]
        if not any(reference[i:i + len(lines)] == lines for i in range(len(reference))):
            failed += 1
            print(f"FAIL  {os.path.basename(readme)}:{block[0][0]}  {lines[0]}\n"
                  f"  is not an example of {doc} as it stands there")
    return failed


def main():
    if len(sys.argv) not in (3, 4, 5):
        sys.exit("usage: doc_examples.py MEVROLT_CALC EXAMPLES_DIR [COMMAND_LINE_DOC [README]]")
    calc, examples = os.path.abspath(sys.argv[1]), os.path.abspath(sys.argv[2])
    failed = check_help(calc, examples)
    if len(sys.argv) >= 4:
        failed += check_options(calc, sys.argv[3]) + check_examples(sys.argv[3], calc, examples, 10)
    if len(sys.argv) == 5:
        failed += check_examples(sys.argv[4], calc, examples, 1) + check_quoted(sys.argv[4], sys.argv[3])
    sys.exit(1 if failed else 0)


if __name__ == "__main__":
    main()
