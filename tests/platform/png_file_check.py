"""The demo's picture as VornSaveFrame writes it, read by Python's zlib
alone: the chunks and their CRCs, the IDAT stream inflated and unfiltered,
every pixel against the BMP of the same picture, and a file no bigger than
zlib's level 1 makes of the same scan lines.
  png_file_check.py VORNVIEW"""
import os
import struct
import subprocess
import sys
import tempfile
import zlib


def save(vornview, path):
    env = dict(os.environ, VORNVIEWER_HEADLESS="1")
    subprocess.run([vornview, "--save", path], env=env, check=True, stdout=subprocess.DEVNULL)
    with open(path, "rb") as f:
        return f.read()


def chunks(png):
    assert png[:8] == b"\x89PNG\r\n\x1a\n", "no PNG signature"
    at = 8
    while at < len(png):
        length, kind = struct.unpack(">I4s", png[at:at + 8])
        data = png[at + 8:at + 8 + length]
        (crc,) = struct.unpack(">I", png[at + 8 + length:at + 12 + length])
        assert crc == zlib.crc32(kind + data), "bad CRC in %r" % kind
        yield kind, data
        at += 12 + length


def paeth(a, b, c):
    p = a + b - c
    pa, pb, pc = abs(p - a), abs(p - b), abs(p - c)
    return a if pa <= pb and pa <= pc else b if pb <= pc else c


def unfiltered(lines, width, height):
    """The RGB rows of the scan lines, whatever filter each row uses."""
    stride = width * 3
    rows, above = [], bytearray(stride)
    for y in range(height):
        kind = lines[y * (stride + 1)]
        row = bytearray(lines[y * (stride + 1) + 1:(y + 1) * (stride + 1)])
        for i in range(stride):
            left = row[i - 3] if i >= 3 else 0
            corner = above[i - 3] if i >= 3 else 0
            predictor = (0, left, above[i], (left + above[i]) // 2,
                         paeth(left, above[i], corner))[kind]
            row[i] = (row[i] + predictor) & 0xFF
        rows.append(bytes(row))
        above = row
    return rows


def bmp_rows(bmp):
    """The top-down RGB rows of a 24- or 32-bit BMP."""
    offset, = struct.unpack("<I", bmp[10:14])
    width, height, _, bits = struct.unpack("<iiHH", bmp[18:30])
    step = bits // 8
    row_size = (width * bits + 31) // 32 * 4
    rows = []
    for y in range(abs(height)):
        line = bmp[offset + y * row_size:offset + y * row_size + width * step]
        rgb = bytearray()
        for x in range(width):
            b, g, r = line[x * step:x * step + 3]
            rgb += bytes((r, g, b))
        rows.append(bytes(rgb))
    return rows[::-1] if height > 0 else rows


def main():
    vornview = sys.argv[1]
    with tempfile.TemporaryDirectory() as folder:
        png = save(vornview, os.path.join(folder, "demo.png"))
        bmp = save(vornview, os.path.join(folder, "demo.bmp"))
    found = list(chunks(png))
    kinds = [kind for kind, _ in found]
    assert kinds[0] == b"IHDR" and kinds[-1] == b"IEND", kinds
    width, height, depth, colour, method, filters, interlace = struct.unpack(">IIBBBBB", found[0][1])
    assert (depth, colour, method, filters, interlace) == (8, 2, 0, 0, 0), found[0][1]
    lines = zlib.decompress(b"".join(data for kind, data in found if kind == b"IDAT"))
    assert len(lines) == (width * 3 + 1) * height, (len(lines), width, height)

    rows = unfiltered(lines, width, height)
    expected = bmp_rows(bmp)
    assert len(expected) == height and len(expected[0]) == width * 3, "BMP of another size"
    for y in range(height):
        assert rows[y] == expected[y], "row %d differs from the BMP" % y

    plain = b"".join(b"\0" + row for row in rows)
    fastest = len(zlib.compress(plain, 1))
    assert len(png) <= fastest + 57, "%d bytes, zlib level 1: %d" % (len(png), fastest)
    print("demo picture %d x %d: %d bytes (zlib level 1 of its lines: %d)"
          % (width, height, len(png), fastest))


if __name__ == "__main__":
    main()
