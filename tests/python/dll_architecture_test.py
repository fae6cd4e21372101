"""The Windows DLL's architecture as the loader reads it from the PE header,
and the reason it gives for a DLL the interpreter cannot load, on small
images made here (no Windows needed)."""
import os
import struct
import sys
import tempfile

from vornviewer import _loader


def image(machine, pe_offset=0x80, signature=b"PE\0\0"):
    dos = bytearray(pe_offset)
    dos[0:2] = b"MZ"
    struct.pack_into("<I", dos, 0x3C, pe_offset)
    return bytes(dos) + signature + struct.pack("<H", machine) + bytes(18)


CASES = [
    ("PE32 for i386", image(0x014C), "x86"),
    ("PE32+ for x86-64", image(0x8664), "x64"),
    ("PE32+ for ARM64", image(0xAA64), "0xAA64"),
    ("an ELF library", b"\x7fELF" + bytes(60), None),
    ("a DOS stub without PE header", image(0x014C, signature=b"NE\0\0"), None),
    ("cut off before the machine", image(0x8664)[:0x80 + 5], None),
    ("empty", b"", None),
]


def main():
    failures = []
    with tempfile.TemporaryDirectory() as folder:
        for what, data, expected in CASES:
            path = os.path.join(folder, "VornViewer.dll")
            with open(path, "wb") as f:
                f.write(data)
            found = _loader.dll_architecture(path)
            if found != expected:
                failures.append("%s: read %r, expected %r" % (what, found, expected))
            mismatch = _loader.architecture_mismatch(path)
            other = expected in ("x86", "x64") and expected != _loader.INTERPRETER_ARCHITECTURE
            if other and not (mismatch and _loader.INTERPRETER_ARCHITECTURE in mismatch):
                failures.append("%s: no reason given for the other architecture" % what)
            if not other and expected in ("x86", "x64") and mismatch is not None:
                failures.append("%s: refused the interpreter's own architecture" % what)
        if _loader.dll_architecture(os.path.join(folder, "missing.dll")) is not None:
            failures.append("a missing file has an architecture")
    for failure in failures:
        print("FAIL:", failure)
    print("%d cases, %d failures" % (len(CASES), len(failures)))
    return 1 if failures else 0


if __name__ == "__main__":
    sys.exit(main())
