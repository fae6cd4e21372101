"""The package's ctypes prototypes and numbers against the C header: every
export of the header is bound, with its result and each parameter's type,
every export has a wrapper that calls it by a bound name, and every VORN_
number of the header has the same value in the package.

Usage: bindings_match_header_test.py HEADER (the package on PYTHONPATH)."""
import ctypes
import os
import re
import sys

import vornviewer
from vornviewer import _prototypes, constants
from vornviewer._prototypes import PROTOTYPES, VornErrorCallback, VornFace3, VornFace4, VornPoint3D

C_TYPES = {
    "void": None,
    "int": ctypes.c_int,
    "int32_t": ctypes.c_int32,
    "uint32_t": ctypes.c_uint32,
    "uint8_t": ctypes.c_uint8,
    "double": ctypes.c_double,
    "VornFace3": VornFace3,
    "VornFace4": VornFace4,
    "VornErrorCallback": VornErrorCallback,
    "const char *": ctypes.c_char_p,
    "const char **": ctypes.POINTER(ctypes.c_char_p),
    "const VornPoint3D *": ctypes.POINTER(VornPoint3D),
    "const double *": ctypes.POINTER(ctypes.c_double),
    "int *": ctypes.POINTER(ctypes.c_int),
}

DECLARATION = re.compile(r"VORN_API\s+([\w ]+?)\s+VORN_CALL\s+(\w+)\s*\(([^)]*)\)\s*;")


def parameter_type(parameter):
    """The type of "const VornPoint3D *Points": "const VornPoint3D *"."""
    match = re.fullmatch(r"(.*?[\s*])(\w+)", parameter.strip())
    spelled = match.group(1) if match else parameter
    return re.sub(r"\s*(\*+)\s*$", r" \1", " ".join(spelled.split())).strip()


def header_exports(text):
    exports = {}
    for result, name, parameters in DECLARATION.findall(text):
        parameters = " ".join(parameters.split())
        types = [] if parameters == "void" else [parameter_type(p) for p in parameters.split(",")]
        exports[name] = (result.strip(), types)
    return exports


def main(header):
    text = open(header, encoding="utf-8").read()
    exports = header_exports(text)
    problems = []
    assert len(exports) >= 35, sorted(exports)
    for name, (result, types) in sorted(exports.items()):
        if name not in PROTOTYPES:
            problems.append("%s is not bound" % name)
            continue
        bound_result, bound_types = PROTOTYPES[name]
        if C_TYPES.get(result, "?") is not bound_result:
            problems.append("%s returns %s, bound as %r" % (name, result, bound_result))
        expected = [C_TYPES.get(t, t) for t in types]
        if len(expected) != len(bound_types) or any(
            e is not b for e, b in zip(expected, bound_types)
        ):
            problems.append("%s takes (%s), bound as %r" % (name, ", ".join(types), bound_types))
    for name in sorted(set(PROTOTYPES) - set(exports)):
        problems.append("%s is bound but not in the header" % name)
    for name in sorted(_prototypes.NEWER_EXPORTS - set(exports)):
        problems.append("%s is a newer export but not in the header" % name)

    # Each wrapper calls an export by its name: a bound one, and every bound
    # export has its wrapper.
    folder = os.path.dirname(vornviewer.__file__)
    called = set()
    for file_name in ("_host.py", "_viewer.py", "_primitives.py"):
        source = open(os.path.join(folder, file_name), encoding="utf-8").read()
        called |= set(re.findall(r'"([A-Z]\w+)"', source))
        called |= set(re.findall(r"\braw\.([A-Z]\w+)", source))
    for name in sorted(called - set(PROTOTYPES)):
        problems.append("a wrapper calls %s, which is not bound" % name)
    for name in sorted(set(PROTOTYPES) - called):
        problems.append("%s has no wrapper" % name)

    # The numbers: VORN_NOTHING_OPEN is constants.NOTHING_OPEN, and so on.
    defines = dict(re.findall(r"#define VORN_(\w+) (0x[0-9A-Fa-f]+|\d+)\b", text))
    assert len(defines) >= 18, defines
    for name, value in sorted(defines.items()):
        package_value = getattr(constants, name, None)
        if package_value != int(value, 0):
            problems.append("VORN_%s is %s, the package has %r" % (name, value, package_value))
    # Error names as the header spells them.
    for code, name in constants.ERROR_NAMES.items():
        if defines.get(name[len("VORN_"):]) is None or int(defines[name[len("VORN_"):]], 0) != code:
            problems.append("%s is not %d in the header" % (name, code))

    # The package carries the version of the header it binds.
    version = ".".join(re.search(r"#define VORNVIEWER_VERSION_%s (\d+)" % part, text).group(1)
                       for part in ("MAJOR", "MINOR", "PATCH"))
    if vornviewer.__version__ != version:
        problems.append("the package is %s, the header %s" % (vornviewer.__version__, version))

    for problem in problems:
        print("MISMATCH: " + problem)
    print("%d exports and %d numbers compared; %d mismatches"
          % (len(exports), len(defines), len(problems)))
    return 1 if problems else 0


if __name__ == "__main__":
    sys.exit(main(sys.argv[1]))
