"""The package's own build backend (PEP 517): the package is pure Python, so
a wheel is a zip of its files and its metadata. Written with the standard
library alone, so that pip installs the package offline with any Python 3.8
or later, in a virtual environment that has neither setuptools nor wheel."""

import base64
import hashlib
import io
import os
import re
import tarfile
import zipfile

_HERE = os.path.dirname(os.path.abspath(__file__))
_ROOT = os.path.dirname(_HERE)


def _project_field(field):
    """A string field of pyproject.toml's [project] table, which stays the
    one place the name and version are written."""
    with open(os.path.join(_ROOT, "pyproject.toml"), encoding="utf-8") as project:
        text = project.read()
    table = text.split("[project]", 1)[1].split("\n[", 1)[0]
    return re.search(r'^{}\s*=\s*"([^"]*)"'.format(field), table, re.MULTILINE).group(1)


NAME = _project_field("name")
VERSION = _project_field("version")
_PACKAGE = os.path.join(_ROOT, NAME)
_DIST_INFO = "{}-{}.dist-info".format(NAME, VERSION)
# A library copied into the package folder before building ships with it.
_LIBRARIES = ("libvornviewer.so.1", "VornViewer.dll")


def _metadata():
    with open(os.path.join(_ROOT, "README.md"), encoding="utf-8") as readme:
        description = readme.read()
    return (
        "Metadata-Version: 2.1\n"
        "Name: {}\n"
        "Version: {}\n"
        "Summary: Python bindings of libvornviewer, a 3D viewer window on OpenGL 1.1 + GLU\n"
        "License: MIT\n"
        "Requires-Python: >=3.8\n"
        "Provides-Extra: numpy\n"
        "Requires-Dist: numpy; extra == \"numpy\"\n"
        "Description-Content-Type: text/markdown\n"
        "\n{}"
    ).format(NAME, VERSION, description)


_WHEEL = (
    "Wheel-Version: 1.0\n"
    "Generator: vornviewer_build\n"
    "Root-Is-Purelib: true\n"
    "Tag: py3-none-any\n"
)


def _package_files():
    """(path in the archive, path on disk) of every file the package ships."""
    files = []
    for entry in sorted(os.listdir(_PACKAGE)):
        path = os.path.join(_PACKAGE, entry)
        if entry.endswith(".py") or entry in _LIBRARIES:
            if os.path.isfile(path):
                files.append(("{}/{}".format(NAME, entry), path))
    return files


def _record_line(name, data):
    digest = base64.urlsafe_b64encode(hashlib.sha256(data).digest()).rstrip(b"=").decode("ascii")
    return "{},sha256={},{}\n".format(name, digest, len(data))


def _write_wheel(wheel_directory, files):
    wheel_name = "{}-{}-py3-none-any.whl".format(NAME, VERSION)
    record = ""
    with zipfile.ZipFile(os.path.join(wheel_directory, wheel_name), "w", zipfile.ZIP_DEFLATED) as wheel:
        for name, data in files:
            wheel.writestr(name, data)
            record += _record_line(name, data)
        record_name = _DIST_INFO + "/RECORD"
        wheel.writestr(record_name, record + record_name + ",,\n")
    return wheel_name


def _dist_info_files():
    return [
        (_DIST_INFO + "/METADATA", _metadata().encode("utf-8")),
        (_DIST_INFO + "/WHEEL", _WHEEL.encode("ascii")),
    ]


def get_requires_for_build_wheel(config_settings=None):
    return []


def get_requires_for_build_sdist(config_settings=None):
    return []


def get_requires_for_build_editable(config_settings=None):
    return []


def prepare_metadata_for_build_wheel(metadata_directory, config_settings=None):
    target = os.path.join(metadata_directory, _DIST_INFO)
    os.makedirs(target, exist_ok=True)
    for name, data in _dist_info_files():
        with open(os.path.join(metadata_directory, name), "wb") as out:
            out.write(data)
    return _DIST_INFO


def build_wheel(wheel_directory, config_settings=None, metadata_directory=None):
    files = []
    for name, path in _package_files():
        with open(path, "rb") as source:
            files.append((name, source.read()))
    return _write_wheel(wheel_directory, files + _dist_info_files())


def build_editable(wheel_directory, config_settings=None, metadata_directory=None):
    # A path file puts the source folder itself on the interpreter's path.
    files = [("{}.pth".format(NAME), (_ROOT + "\n").encode("utf-8"))]
    return _write_wheel(wheel_directory, files + _dist_info_files())


def build_sdist(sdist_directory, config_settings=None):
    base = "{}-{}".format(NAME, VERSION)
    sdist_name = base + ".tar.gz"
    sources = [("pyproject.toml", os.path.join(_ROOT, "pyproject.toml")),
               ("README.md", os.path.join(_ROOT, "README.md")),
               ("build_backend/vornviewer_build.py", os.path.abspath(__file__))]
    sources += [(name, path) for name, path in _package_files() if not name.endswith(_LIBRARIES)]
    with tarfile.open(os.path.join(sdist_directory, sdist_name), "w:gz", format=tarfile.PAX_FORMAT) as sdist:
        for name, path in sources:
            sdist.add(path, arcname="{}/{}".format(base, name))
        info = tarfile.TarInfo("{}/PKG-INFO".format(base))
        data = _metadata().encode("utf-8")
        info.size = len(data)
        sdist.addfile(info, io.BytesIO(data))
    return sdist_name
