"""What help() and mistakes show of the package: defaults that are the
library's numbers shown by their constants' names, a wrong keyword refused
under the public function's name, and set_view_angle's text saying when
the angle shows, as the header does. Needs neither library nor display.

Usage: help_texts_test.py HEADER"""
import inspect
import re
import sys

import vornviewer as vv
from vornviewer import constants

ENUMERATIONS = {
    int(value): name
    for name, value in vars(constants).items()
    if name.isupper() and name.startswith(("GLU_", "COMPILE", "POINT", "LINE", "FILL"))
}


def main(header):
    problems = []

    # Every default that is one of the enumerations shows as its name.
    for name, function in sorted(vars(vv).items()):
        if name.startswith("_") or not inspect.isfunction(function):
            continue
        for parameter in inspect.signature(function).parameters.values():
            default = parameter.default
            if isinstance(default, int) and int(default) in ENUMERATIONS:
                if repr(default) != ENUMERATIONS[int(default)]:
                    problems.append("%s: %s=%r, not %s" % (
                        name, parameter.name, default, ENUMERATIONS[int(default)]))
    signature = str(inspect.signature(vv.draw_quad_strip))
    if "mode=FILL" not in signature:
        problems.append("draw_quad_strip%s" % signature)
    # The numbers are still the numbers.
    if "%d" % vv.FILL != "6914" or str(vv.GLU_FILL) != "100012" or vv.FILL != 0x1B02:
        problems.append("FILL and GLU_FILL are no longer plain numbers")

    # The quadrics: their placement keywords in the signature, a wrong one
    # refused under the public name before anything is called.
    for function in (vv.draw_sphere, vv.draw_cylinder, vv.draw_disk, vv.draw_partial_disk):
        shown = str(inspect.signature(function))
        for keyword in ("offset=", "angle=", "axis=", "orientation=GLU_OUTSIDE", "style=GLU_FILL"):
            if keyword not in shown:
                problems.append("%s%s lacks %s" % (function.__name__, shown, keyword))
        required = [p for p in inspect.signature(function).parameters.values()
                    if p.default is inspect.Parameter.empty]
        try:
            function(*[1] * len(required), colour=3)
            problems.append("%s took colour=3" % function.__name__)
        except TypeError as error:
            expected = "%s() got an unexpected keyword argument 'colour'" % function.__name__
            if str(error) != expected:
                problems.append("%s: %s" % (function.__name__, error))

    # set_view_angle says what the header says: on Linux an angle set before
    # the first dispatch shows in the first frame.
    text = open(header, encoding="utf-8").read()
    comment = re.search(r"\* SetViewAngle:(.*?)\*/", text, re.S).group(1)
    if "first frame" not in " ".join(comment.split()):
        problems.append("the header's SetViewAngle no longer speaks of the first frame")
    doc = " ".join(vv.set_view_angle.__doc__.split())
    for words in ("first frame", "on Linux", "on Windows", "not after refresh_view"):
        if words not in doc:
            problems.append("set_view_angle's text lacks '%s'" % words)

    for problem in problems:
        print("PROBLEM: " + problem)
    print("help_texts_test: %d problems" % len(problems))
    return 1 if problems else 0


if __name__ == "__main__":
    sys.exit(main(sys.argv[1]))
