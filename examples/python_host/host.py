"""A Python host: a cylinder on a disk, drawn until the user closes the window.

Install the package first (see python/README.md), or run from the source tree
with PYTHONPATH=python; VORNVIEWER_LIBRARY names the library to use.
With --once it shows one frame and closes again.
"""
import sys

import vornviewer as vv


def main():
    vv.open_gl_viewport()
    vv.set_station_point(40, -30, 25)
    vv.set_background(230, 230, 240)
    with vv.recording(1):
        vv.draw_material(100, 200, 400)
        vv.draw_disk(0, 12)
        vv.draw_cylinder(4, 2, 10)
    vv.refresh_view()
    if "--once" in sys.argv[1:]:
        vv.process_messages(0.2)
        vv.close_gl_viewport()
    else:
        vv.run_message_loop()


if __name__ == "__main__":
    main()
