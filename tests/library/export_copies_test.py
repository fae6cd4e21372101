"""Every other list of the library's exports against the export list
(src/library/exports.txt), which the build makes the version script, the
module definitions and the demo's bindings from. Each entry of COPIES names
a file, how to read its exports from it and which columns it must agree on.

Usage: export_copies_test.py SOURCE_ROOT"""
import os
import re
import sys

def read_table(path):
    rows = {}
    for line in open(path, encoding="utf-8"):
        if re.match(r"\s*(#|$)", line):
            continue
        name, ordinal, size, function, version, since = line.split()
        assert name not in rows, "%s is listed twice" % name
        rows[name] = {
            "ordinal": int(ordinal),
            "bytes": int(size),
            "function": name if function == "-" else function,
            "version": version,
            "since": since,
        }
    # "newer": since a later release than the first exports.
    first = min(row["since"] for row in rows.values())
    for row in rows.values():
        row["newer"] = row["since"] != first
    return rows


def header_names(root, path):
    text = open(os.path.join(root, path), encoding="utf-8").read()
    return {name: {} for name in re.findall(r"VORN_API\s+[\w ]+?\s+VORN_CALL\s+(\w+)\s*\(", text)}


def win32_test_table(root, path):
    """The hand-written table the Windows export test holds the DLL to."""
    text = open(os.path.join(root, path), encoding="utf-8").read()
    return {
        name: {"ordinal": int(ordinal), "bytes": int(size)}
        for ordinal, name, size in re.findall(r'\{(\d+), "(\w+)", (\d+)\}', text)
    }


def python_prototypes(root, path):
    sys.path.insert(0, os.path.join(root, os.path.dirname(os.path.dirname(path))))
    from vornviewer import _prototypes

    names = set(_prototypes.PROTOTYPES) | _prototypes.NEWER_EXPORTS
    return {name: {"newer": name in _prototypes.NEWER_EXPORTS} for name in names}


def fuzzed_names(root, path):
    """The fuzzer's calls, each named by its export."""
    text = open(os.path.join(root, path), encoding="utf-8").read()
    return {name: {} for name in re.findall(r'^\s*\{"(\w+)", \d+,', text, re.M)}


def fuzzed_ordinals(root, path):
    """The DLL fuzzer's calls, each by its ordinal and the export's type."""
    text = open(os.path.join(root, path), encoding="utf-8").read()
    calls = {}
    for name, ordinal in re.findall(r"PFN_(\w+)>>\((\d+)\)", text):
        # A name called at two ordinals shows as both.
        seen = calls.setdefault(name, {"ordinal": int(ordinal)})["ordinal"]
        if seen != int(ordinal):
            calls[name]["ordinal"] = (seen, int(ordinal))
    return calls


def pascal_names(root, path):
    """The Pascal unit's declarations, each bound by the export's name."""
    text = open(os.path.join(root, path), encoding="utf-8").read()
    return {name: {} for name in re.findall(r"external\s+VornLibrary\s+name\s+'(\w+)'", text)}


# (file, reader, columns compared, every export there or only some)
COPIES = [
    ("include/vornviewer.h", header_names, (), "all"),
    ("tests/library/win32/export_table.h", win32_test_table, ("ordinal", "bytes"), "all"),
    ("python/vornviewer/_prototypes.py", python_prototypes, ("newer",), "all"),
    ("pascal/vornviewer.pas", pascal_names, (), "all"),
    ("tests/fuzz/export_fuzz.cpp", fuzzed_names, (), "some"),
    ("tests/fuzz/win32/dll_fuzz.cpp", fuzzed_ordinals, ("ordinal",), "some"),
]


def check_table(rows):
    problems = []
    ordinals = sorted(row["ordinal"] for row in rows.values())
    if ordinals != list(range(1, len(rows) + 1)):
        problems.append("the ordinals are not 1 to %d, each once: %s" % (len(rows), ordinals))
    return problems


def main(root):
    table = read_table(os.path.join(root, "src/library/exports.txt"))
    problems = check_table(table)
    assert len(table) >= 35, sorted(table)
    for path, reader, columns, coverage in COPIES:
        found = reader(root, path)
        if not found:
            problems.append("%s: no exports found" % path)
            continue
        for name in sorted(set(found) - set(table)):
            problems.append("%s: %s is not in the export list" % (path, name))
        if coverage == "all":
            for name in sorted(set(table) - set(found)):
                problems.append("%s: %s is missing" % (path, name))
        for name in sorted(set(found) & set(table)):
            for column in columns:
                value = table[name][column]
                if found[name].get(column) != value:
                    problems.append(
                        "%s: %s has %s %r, the export list %r"
                        % (path, name, column, found[name].get(column), value)
                    )
    for problem in problems:
        print(problem)
    if problems:
        return 1
    print("%d exports; %d copies agree" % (len(table), len(COPIES)))
    return 0


if __name__ == "__main__":
    sys.exit(main(sys.argv[1]))
