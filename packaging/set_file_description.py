#!/usr/bin/env python3
"""Gives a Windows program's version block another FileDescription, in place.

    set_file_description.py PROGRAM TEXT

makensis writes the uninstaller from setup's own stub, version block and all,
so Uninstall.exe would describe itself as setup does (UAC's prompt and Task
Manager show that text). Run by makensis once it has written the
uninstaller (!uninstfinalize in packaging/installer.nsh.in), this writes
TEXT over the description's value in every language of the block. The
block shrinks by what the value does and stays where it is, zeros after it,
so no other part of the file moves; a TEXT longer than the old value, which
would need more room, is refused. An NSIS program checks itself against the
CRC-32 at the end of its data, taken from byte 512 (past the PE headers) up
to it; that is taken again. Exit status 0 done, 1 refused.
"""
import struct
import sys
import zlib


def fail(message):
    sys.exit(f"set_file_description.py: {message}")


def resource_data(pe, kind):
    """(file offset, size, file offset of its size) of the first resource of type KIND."""
    if pe[:2] != b"MZ":
        fail("not a Windows program")
    header = struct.unpack_from("<I", pe, 0x3C)[0]
    if pe[header:header + 4] != b"PE\0\0":
        fail("not a PE file")
    sections, optional_size = struct.unpack_from("<H12xH", pe, header + 6)
    optional = header + 24
    magic = struct.unpack_from("<H", pe, optional)[0]
    directories = optional + {0x10B: 96, 0x20B: 112}.get(magic, 0)
    if directories == optional:
        fail("unknown optional header")
    resources_rva = struct.unpack_from("<I", pe, directories + 2 * 8)[0]
    table = optional + optional_size

    def offset(rva):
        for i in range(sections):
            size, address, raw_size, raw = struct.unpack_from("<4I", pe, table + 40 * i + 8)
            if address <= rva < address + max(size, raw_size):
                return raw + rva - address
        fail(f"address {rva:#x} is in no section")

    base = offset(resources_rva)

    def entries(directory):
        named, ids = struct.unpack_from("<HH", pe, base + directory + 12)
        for i in range(named + ids):
            yield struct.unpack_from("<II", pe, base + directory + 16 + 8 * i)

    for name, target in entries(0):
        if name == kind and target & 0x80000000:
            directory = target & 0x7FFFFFFF
            while True:  # the first name, then the first language
                target = next(entries(directory))[1]
                if not target & 0x80000000:
                    break
                directory = target & 0x7FFFFFFF
            rva, size = struct.unpack_from("<II", pe, base + target)
            return offset(rva), size, base + target + 4
    fail("no version block")


def align(offset):
    return (offset + 3) & ~3


def node(block, at):
    """A node of the version block: its length, its key and where its value starts."""
    length = struct.unpack_from("<H", block, at)[0]
    key_end = at + 6
    while block[key_end:key_end + 2] != b"\0\0":
        key_end += 2
    return length, block[at + 6:key_end].decode("utf-16-le"), align(key_end + 2)


def children(block, at, first):
    length = node(block, at)[0]
    child = first
    while child < at + length:
        yield child
        child = align(child + node(block, child)[0])


def descriptions(block):
    """Each FileDescription's node and the nodes that hold it: VS_VERSION_INFO
    holds its fixed part, then StringFileInfo a table of strings per language."""
    key, value = node(block, 0)[1:]
    if key != "VS_VERSION_INFO":
        fail("the version block does not start with VS_VERSION_INFO")
    fixed_size = struct.unpack_from("<H", block, 2)[0]
    for info in children(block, 0, align(value + fixed_size)):
        key, value = node(block, info)[1:]
        if key == "StringFileInfo":
            for table in children(block, info, value):
                for string in children(block, table, node(block, table)[2]):
                    if node(block, string)[1] == "FileDescription":
                        yield string, (0, info, table)


def replace_value(block, at, holders, text):
    """The block with the String node at AT holding TEXT, the lengths of the
    nodes that hold it shortened to match."""
    length, key, value = node(block, at)
    new = (text + "\0").encode("utf-16-le")
    if len(new) > at + length - value:
        old = bytes(block[value:at + length]).decode("utf-16-le").rstrip("\0")
        fail(f'"{text}" is longer than "{old}", whose room it takes')
    new_length = value - at + len(new)
    # A node's length leaves out the zeros that align the node after it.
    old_end, new_end = at + length, at + new_length
    removed = align(old_end) - align(new_end)
    out = block[:value] + new + bytes(align(new_end) - new_end) + block[align(old_end):]
    struct.pack_into("<HH", out, at, new_length, len(new) // 2)  # the value in characters, its zero included
    for holder in holders:
        holder_length = node(out, holder)[0]
        if holder + holder_length >= align(old_end):
            holder_length -= removed
        else:  # it ended with this node, unaligned
            holder_length -= old_end - new_end
        struct.pack_into("<H", out, holder, holder_length)
    return out


def main():
    if len(sys.argv) != 3:
        fail("usage: set_file_description.py PROGRAM TEXT")
    path, text = sys.argv[1], sys.argv[2]
    pe = bytearray(open(path, "rb").read())
    start, size, size_at = resource_data(pe, 16)  # RT_VERSION
    block = pe[start:start + size]
    found = list(descriptions(block))
    if not found:
        fail("the version block has no FileDescription")
    for at, holders in reversed(found):  # the last first, so the others stay where they were found
        block = replace_value(block, at, holders, text)
    size_now = node(block, 0)[0]
    pe[start:start + size] = block[:size_now] + bytes(size - size_now)
    struct.pack_into("<I", pe, size_at, size_now)
    nsis_checksum(pe)
    open(path, "wb").write(pe)


def nsis_checksum(pe):
    """Takes the CRC-32 of an NSIS program again. Its data starts with a
    header at a multiple of 512 bytes: flags, 0xDEADBEEF, "NullsoftInst",
    the length of its own header, then that of the data from the header on,
    whose last four bytes are the CRC."""
    for at in range(512, len(pe), 512):
        if pe[at + 4:at + 20] == b"\xef\xbe\xad\xdeNullsoftInst":
            end = at + struct.unpack_from("<I", pe, at + 24)[0] - 4
            if end > len(pe) - 4:
                fail("the NSIS data runs past the end of the file")
            struct.pack_into("<I", pe, end, zlib.crc32(pe[512:end]))
            return


if __name__ == "__main__":
    main()
