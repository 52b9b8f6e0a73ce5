#!/usr/bin/env python3
"""mevrolt-calc's option texts and the man page's examples, read from
docs/command-line.md, so that the help, the man page and the reference
never say different things.

    command_line_doc.py DOC HEADER MAN_OPTIONS MAN_EXAMPLES

writes HEADER (the options' names, values and help lines for
cli/command_line.cpp), and the man page's OPTIONS and EXAMPLES sections in
roff. A file is written only when its text changes, so an edit elsewhere in
the reference rebuilds nothing.

The reference's "## Options" section holds one item per option,

    - `--name VALUE`: the line --help prints beside the option

      Further paragraphs, indented, for the man page.

and its "## Examples" section paragraphs and fenced blocks of "$ command"
lines with their output. Anything else this reader does not know (a list or
a block inside an option, a character roff would need spelt out) stops the
build with the line it is on, rather than coming out wrong.
"""
import re
import sys

ITEM = re.compile(r"^- `((?:-[-a-z]+)(?:, -[-a-z]+)*)(?: ([^`]+))?`: (.*)$")
# Characters that are not ASCII and their roff names.
ROFF_NAMES = {"\u00d7": r"\(mu", "\u2192": r"\(->"}


class DocError(Exception):
    pass


def sections(path):
    """{heading: [(line number, text)]} of the "## " sections."""
    out, current = {}, None
    for number, line in enumerate(open(path, encoding="utf-8").read().splitlines(), 1):
        if line.startswith("## "):
            current = out.setdefault(line[3:], [])
        elif current is not None:
            current.append((number, line))
    return out


def paragraphs(lines):
    """Runs of non-empty lines as [(line number of the first, [texts])]."""
    out, run = [], None
    for number, text in lines:
        if text.strip():
            if run is None:
                run = (number, [])
                out.append(run)
            run[1].append(text)
        else:
            run = None
    return out


class Option:
    def __init__(self, number, names, value, help_line, more):
        self.number = number
        self.names = names        # ["-h", "--help"]
        self.value = value or ""  # "MODEL", "[FILE]" or none
        self.help = help_line     # one line, as --help prints it
        self.more = more          # the man page's further paragraphs, each a list of lines

    @property
    def long_name(self):
        return self.names[-1]


def plain(text):
    """A line of the reference as --help prints it: no markup."""
    return text.replace("`", "").replace("**", "")


def options(path):
    """The options of the "## Options" section, in order."""
    found = sections(path).get("Options")
    if found is None:
        raise DocError(f"{path}: no \"## Options\" section")
    items = []
    for number, text in found:
        if text.startswith("- "):
            m = ITEM.match(text)
            if not m:
                raise DocError(f"{path}:{number}: an option is \"- `--name VALUE`: help\", not {text!r}")
            items.append((number, m, []))
        elif items and (not text or text.startswith("  ")):
            items[-1][2].append((number, text[2:]))
        elif text.strip() and items and not text.startswith("<!--"):
            raise DocError(f"{path}:{number}: text after the options' list: {text!r}")
    out = []
    for number, m, rest in items:
        runs = paragraphs([(number, m.group(3))] + rest)
        for first, lines in runs:
            if lines[0].startswith(("- ", "```", "|")):
                raise DocError(f"{path}:{first}: an option's entry holds paragraphs only")
        help_line = " ".join(line.strip() for line in runs[0][1])
        out.append(Option(number, m.group(1).split(", "), m.group(2), plain(help_line),
                          [lines for _, lines in runs[1:]]))
    names = [o.long_name for o in out]
    if len(set(names)) != len(names):
        raise DocError(f"{path}: an option is described twice")
    return out


# --- roff ---------------------------------------------------------------------

def roff_text(text, number):
    """Prose, its lines kept: `code` and **strong** bold, *emphasis* italic
    (a span may go on over a line's end, as in Markdown)."""
    text = text.replace("\\", r"\e").replace("-", r"\-")
    text = re.sub(r"`([^`]+)`", r"\\fB\1\\fR", text)
    text = re.sub(r"\*\*([^*]+)\*\*", r"\\fB\1\\fR", text)
    text = re.sub(r"\*([^*]+)\*", r"\\fI\1\\fR", text)
    return "\n".join(roff_characters(line, number) for line in text.split("\n"))


def roff_code(text, number):
    """A line of an example, as typed: quotes spelt out so none is curled."""
    text = text.replace("\\", r"\e").replace("-", r"\-").replace('"', r"\(dq").replace("'", r"\(aq")
    return roff_characters(text, number)


def roff_characters(text, number):
    for character, name in ROFF_NAMES.items():
        text = text.replace(character, name)
    if any(ord(c) > 126 for c in text):
        raise DocError(f"line {number}: a character the man page cannot take as it is: {text!r}")
    # A line that begins with a dot or a quote would be read as a request.
    return "\\&" + text if text.startswith((".", "'")) else text


def roff_paragraph(lines, number):
    return roff_text("\n".join(line.strip() for line in lines), number).split("\n")


def man_options(items):
    out = []
    for o in items:
        head = ", ".join(r"\fB" + roff_text(name, o.number) + r"\fR" for name in o.names)
        if o.value:
            head += r" \fI" + roff_text(o.value, o.number) + r"\fR"
        out += [".TP", head]
        out += roff_paragraph([o.help.rstrip(".") + "."], o.number)
        for lines in o.more:
            out += [".IP"] + roff_paragraph(lines, o.number)
    return out


def man_examples(path):
    found = sections(path).get("Examples")
    if found is None:
        raise DocError(f"{path}: no \"## Examples\" section")
    out = []
    block = None
    prose = []

    def end_prose():
        if prose:
            out.extend(([".PP"] if out else []) + roff_paragraph([t for _, t in prose], prose[0][0]))
            prose.clear()

    for number, text in found:
        if text.startswith("```"):
            if block is None:
                end_prose()
                block = []
            else:
                if not block or not block[0][1].startswith("$ "):
                    raise DocError(f"{path}:{number}: an example begins with \"$ \"")
                out += [".PP", ".RS", ".EX"] + [roff_code(t, n) for n, t in block] + [".EE", ".RE"]
                block = None
        elif block is not None:
            block.append((number, text))
        elif text.strip():
            prose.append((number, text))
        else:
            end_prose()
    end_prose()
    if block is not None:
        raise DocError(f"{path}: an example block is not closed")
    return out


# --- C++ ----------------------------------------------------------------------

def cpp_string(text):
    return '"' + text.replace("\\", "\\\\").replace('"', '\\"') + '"'


def header(items):
    rows = [f"    {{{cpp_string(o.long_name)}, {cpp_string(','.join(o.names))}, {cpp_string(o.value)},\n"
            f"     {cpp_string(o.help)}}}," for o in items]
    return "\n".join([
        "// mevrolt-calc's options as docs/command-line.md describes them: written by",
        "// cli/command_line_doc.py when the build is configured. Edit the reference.",
        "#pragma once",
        "",
        "#include <string_view>",
        "",
        "namespace mevrolt::cli {",
        "",
        "struct DocumentedOption {",
        "    std::string_view name;   // the long name, \"--model\"",
        "    std::string_view flags;  // every name as the parser takes them, \"-h,--help\"",
        "    std::string_view value;  // what follows it in the help, \"MODEL\"",
        "    std::string_view help;   // the help's line",
        "};",
        "",
        "inline constexpr DocumentedOption kDocumentedOptions[] = {",
        *rows,
        "};",
        "",
        "}  // namespace mevrolt::cli",
        "",
    ])


def write_if_changed(path, text):
    try:
        if open(path, encoding="utf-8").read() == text:
            return
    except FileNotFoundError:
        pass
    with open(path, "w", encoding="utf-8") as f:
        f.write(text)


def main():
    if len(sys.argv) != 5:
        sys.exit("usage: command_line_doc.py DOC HEADER MAN_OPTIONS MAN_EXAMPLES")
    doc, header_path, options_path, examples_path = sys.argv[1:]
    try:
        items = options(doc)
        write_if_changed(header_path, header(items))
        write_if_changed(options_path, "\n".join(man_options(items)) + "\n")
        write_if_changed(examples_path, "\n".join(man_examples(doc)) + "\n")
    except DocError as e:
        sys.exit(f"command_line_doc.py: {e}")


if __name__ == "__main__":
    main()
