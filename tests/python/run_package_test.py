"""Runs vornviewer_package_test.py against a library: with the package from
its source folder and NumPy hidden, or (--venv) installed with pip into a
fresh virtual environment the way python/README.md tells users to, offline
(--bare-venv: into one that sees no system package, NumPy hidden).

Usage: run_package_test.py LIBRARY PACKAGE_FOLDER WORK_FOLDER [--venv | --bare-venv]"""
import os
import shutil
import subprocess
import sys

HERE = os.path.dirname(os.path.abspath(__file__))


def sanitizer_runtimes(library):
    """The sanitizer runtimes the library is linked with: an interpreter not
    built with them must load them before anything else."""
    listing = subprocess.run(["ldd", library], capture_output=True, text=True).stdout
    runtimes = []
    for line in listing.splitlines():
        name, _, rest = line.strip().partition(" => ")
        if name.startswith(("libasan.", "libubsan.")) and rest:
            runtimes.append(rest.split(" (")[0])
    return runtimes


def run(command, **keywords):
    print("+ " + " ".join(command), flush=True)
    subprocess.run(command, check=True, **keywords)


def install(package, work, bare):
    """A fresh venv in work with the package installed; its interpreter.
    The venv never has setuptools or wheel: the package builds with its own
    backend. bare: a venv that sees none of the system's packages either."""
    source = os.path.join(work, "source")
    venv = os.path.join(work, "venv")
    for folder in (source, venv):
        shutil.rmtree(folder, ignore_errors=True)
    # pip builds in the folder it installs from: a copy keeps the source clean.
    shutil.copytree(package, source, ignore=shutil.ignore_patterns(
        "build", "*.egg-info", "__pycache__", "libvornviewer.so*", "VornViewer.dll"))
    run([sys.executable, "-m", "venv"] + ([] if bare else ["--system-site-packages"]) + [venv])
    environment = dict(os.environ, PIP_DISABLE_PIP_VERSION_CHECK="1", PIP_NO_INPUT="1")
    pip = os.path.join(venv, "bin", "pip")
    # ensurepip may have put setuptools into the venv; a system's copy stays
    # where it is (pip leaves what is outside the venv alone).
    subprocess.run([pip, "uninstall", "-y", "setuptools", "wheel"], env=environment,
                   stdout=subprocess.DEVNULL, stderr=subprocess.DEVNULL)
    python = os.path.join(venv, "bin", "python")
    if bare:
        for module in ("setuptools", "wheel"):
            if subprocess.run([python, "-c", "import " + module], stderr=subprocess.DEVNULL).returncode == 0:
                raise SystemExit("the bare venv still has " + module)
    run([pip, "install", "--no-build-isolation", "--no-index", "./source"], cwd=work, env=environment)
    return python


def main(library, package, work, *options):
    os.makedirs(work, exist_ok=True)
    environment = dict(os.environ, VORNVIEWER_LIBRARY=os.path.abspath(library))
    test = [os.path.join(HERE, "vornviewer_package_test.py")]
    if "--venv" in options or "--bare-venv" in options:
        bare = "--bare-venv" in options
        interpreter = install(os.path.abspath(package), work, bare)
        test.append("--installed")
        if bare:
            test.append("--without-numpy")
        environment.pop("PYTHONPATH", None)
    else:
        interpreter = sys.executable
        environment["PYTHONPATH"] = os.path.abspath(package)
        # The installed run has NumPy where the system does; this one
        # covers hosts without it.
        test.append("--without-numpy")
    runtimes = sanitizer_runtimes(library)
    if runtimes:
        environment["LD_PRELOAD"] = ":".join(runtimes)
    # Run from the work folder, so that no source folder shadows the package.
    return subprocess.run([interpreter] + test, env=environment, cwd=work).returncode


if __name__ == "__main__":
    sys.exit(main(*sys.argv[1:]))
