#!/usr/bin/env python3
"""Fails when a source includes a header of a layer above its own, or
declares the namespace of another layer.

The layers stand on one another in one direction: what a folder may
include is its own headers and those of the layers below it. A header
without a folder (the generated mevrolt_version.h) belongs to no layer.
A folder's names live in its own namespace (mevrolt::io in io/), or in
mevrolt itself or one of no folder's name (mevrolt::ids); never in
another folder's, so that where a name is declared says where it lives.
Usage: check_includes.py SOURCE_DIR
"""
import pathlib
import re
import sys

BELOW = {
    "engine": set(),
    "form": {"engine"},
    "io": {"engine"},
    "session": {"engine", "form", "io"},
    "quote": {"engine", "form", "io", "session"},
    "cli": {"engine", "form", "io", "session", "quote"},
    "web": {"engine", "form", "io", "session", "quote"},
    "shell": {"engine", "form", "res"},
}
INCLUDE = re.compile(r'^\s*#\s*include\s*"(([^"/]+)/[^"]*)"', re.MULTILINE)
# Headers a layer may see but only some folders may include: the in-memory
# view is the form's recording fake for its own tests, and everything else
# asks the recorder's form directly.
KEPT_FOR = {"form/memory_view.h": {"form"}}
# "namespace mevrolt::session {", "namespace mevrolt::session::detail {" and
# "namespace mevrolt { namespace session {"; a using-directive declares
# nothing and is left to the compiler.
NAMESPACE = re.compile(r'(\busing\s+)?\bnamespace\s+mevrolt\s*(?:::\s*|\{\s*namespace\s+)(\w+)')
COMMENT = re.compile(r'//[^\n]*|/\*.*?\*/', re.DOTALL)


def without_comments(text: str) -> str:
    """The text with its comments blanked, its line breaks kept."""
    return COMMENT.sub(lambda m: re.sub(r'[^\n]', ' ', m.group(0)), text)


def main() -> int:
    root = pathlib.Path(sys.argv[1])
    wrong = []
    checked = 0
    for layer, below in BELOW.items():
        allowed = below | {layer}
        for source in sorted((root / layer).rglob("*")):
            if source.suffix not in {".h", ".cpp", ".rc"}:
                continue
            checked += 1
            text = source.read_text(encoding="utf-8", errors="replace")
            for match in INCLUDE.finditer(text):
                line = text.count("\n", 0, match.start()) + 1
                if match.group(2) not in allowed:
                    wrong.append(f"{source.relative_to(root)}:{line}: {layer}/ includes "
                                 f"\"{match.group(2)}/...\", above it or beside it")
                elif layer not in KEPT_FOR.get(match.group(1), {layer}):
                    wrong.append(f"{source.relative_to(root)}:{line}: {layer}/ includes "
                                 f"\"{match.group(1)}\", which only the form's own tests use")
            code = without_comments(text)
            for match in NAMESPACE.finditer(code):
                declared = match.group(2)
                if match.group(1) or declared == layer or declared not in BELOW:
                    continue
                line = code.count("\n", 0, match.start()) + 1
                wrong.append(f"{source.relative_to(root)}:{line}: {layer}/ declares namespace "
                             f"mevrolt::{declared}, which is {declared}/'s")
    if checked == 0:
        print(f"no sources under {root}", file=sys.stderr)
        return 1
    for message in wrong:
        print(message, file=sys.stderr)
    return 1 if wrong else 0


if __name__ == "__main__":
    sys.exit(main())
