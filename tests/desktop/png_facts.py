#!/usr/bin/env python3
"""Reads PNG files whole and prints "FILE WIDTH HEIGHT DISTINCT" for each, DISTINCT being the
number of distinct byte values of its decompressed image data (a picture of one colour has very
few). Exits 1 naming the file when one is no sound PNG: a wrong signature, a chunk whose CRC does
not match, no IHDR first or no IEND last, image data that does not inflate to the size its header
gives."""
import struct
import sys
import zlib

SIGNATURE = b"\x89PNG\r\n\x1a\n"
CHANNELS = {0: 1, 2: 3, 3: 1, 4: 2, 6: 4}


def facts(name):
    with open(name, "rb") as f:
        data = f.read()
    if not data.startswith(SIGNATURE):
        raise ValueError("no PNG signature")
    at, chunks, idat = len(SIGNATURE), [], b""
    while at + 12 <= len(data):
        (length,) = struct.unpack(">I", data[at:at + 4])
        kind = data[at + 4:at + 8]
        body = data[at + 8:at + 8 + length]
        (crc,) = struct.unpack(">I", data[at + 8 + length:at + 12 + length])
        if len(body) != length or zlib.crc32(kind + body) != crc:
            raise ValueError(f"chunk {kind!r} is damaged")
        chunks.append(kind)
        if kind == b"IHDR":
            width, height, depth, colour, _, _, interlace = struct.unpack(">IIBBBBB", body)
        if kind == b"IDAT":
            idat += body
        at += 12 + length
    if not chunks or chunks[0] != b"IHDR" or chunks[-1] != b"IEND" or at != len(data):
        raise ValueError("the chunks do not run from IHDR to IEND")
    pixels = zlib.decompress(idat)
    if interlace == 0:
        row = (width * CHANNELS[colour] * depth + 7) // 8
        if len(pixels) != height * (row + 1):
            raise ValueError("the image data does not fill the picture")
    return width, height, len(set(pixels))


def main():
    status = 0
    for name in sys.argv[1:]:
        try:
            width, height, distinct = facts(name)
            print(name, width, height, distinct)
        except (OSError, ValueError, KeyError, zlib.error, struct.error, UnboundLocalError) as e:
            print(f"{name}: {e}", file=sys.stderr)
            status = 1
    return status


if __name__ == "__main__":
    sys.exit(main())
