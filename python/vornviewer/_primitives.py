"""The drawing primitives and the material: points from sequences or NumPy
arrays, counts taken from them, each call raising the errors it reports."""
import inspect

from ._host import call
from ._points import face, integer, point_array, triple, value_array
from .constants import FILL, GLU_FILL, GLU_OUTSIDE

# Counts and index limits are read as 16-bit signed numbers.
_MOST_COUNTED = 32767


def _count(count, available, what):
    """count as given, or the number available; that one must fit the
    16 bits the library reads, or the library would draw fewer than given."""
    if count is not None:
        return integer(count)
    if available > _MOST_COUNTED:
        raise ValueError(
            "%s takes at most %d %s at once, not %d" % (what[0], _MOST_COUNTED, what[1], available)
        )
    return available


def draw_quad_mesh(rows, columns, points, mode=FILL, index_limit=None):
    """DrawQuadMesh: a grid of rows x columns points, given row by row, as
    rows - 1 quad strips with facet normals. index_limit (default
    rows x columns, which lights every quad) is the library's IndexLimit.
    Raises VornError (INVALID_ARGUMENT when points holds fewer than
    rows x columns)."""
    rows, columns = integer(rows), integer(columns)
    array, high, _owner = point_array(points)
    if index_limit is None:
        index_limit = _count(None, max(rows, 0) * max(columns, 0), ("DrawQuadMesh", "points"))
    call("DrawQuadMesh", rows, columns, integer(index_limit), integer(mode), array, high)


def draw_quad_strip(points, mode=FILL, count=None):
    """DrawQuadStrip: the points (count of them, default all) as one quad
    strip with facet normals."""
    array, high, _owner = point_array(points)
    count = _count(count, high + 1, ("DrawQuadStrip", "points"))
    call("DrawQuadStrip", count, integer(mode), array, high)


def draw_polygon(points, mode=FILL, count=None):
    """DrawPolygon: the points as one quad strip, in pairs across the shape
    (A, B, C, D make the quad A, B, D, C); no normal is sent."""
    array, high, _owner = point_array(points)
    count = _count(count, high + 1, ("DrawPolygon", "points"))
    call("DrawPolygon", count, integer(mode), array, high)


def draw_poly_line(points, count=None):
    """DrawPolyLine: a connected line through the points."""
    array, high, _owner = point_array(points)
    count = _count(count, high + 1, ("DrawPolyLine", "points"))
    call("DrawPolyLine", count, array, high)


def draw_line_test(values, count=None):
    """DrawLineTest: triangles from a flat run of doubles, vertex k being
    values[k:k + 3]; count vertices (default: as many as the values hold,
    len(values) - 2)."""
    array, high, _owner = value_array(values)
    count = _count(count, max(high - 1, 0), ("DrawLineTest", "vertices"))
    call("DrawLineTest", count, array, high)


def draw_face3(corners, offset=(0.0, 0.0, 0.0), mode=FILL):
    """DrawFace3: a flat triangle of three corners relative to offset, with
    one normal toward the side from which they run counterclockwise."""
    call("DrawFace3", *triple(offset, "offset"), face(corners, 3), integer(mode))


def draw_face4(corners, offset=(0.0, 0.0, 0.0), mode=FILL):
    """DrawFace4: a flat polygon of four corners relative to offset, with
    one normal from its first three corners."""
    call("DrawFace4", *triple(offset, "offset"), face(corners, 4), integer(mode))


# The keywords every quadric takes after its sizes, with their defaults.
_PLACEMENT = {
    "offset": (0.0, 0.0, 0.0),
    "angle": 0.0,
    "axis": (0.0, 0.0, 1.0),
    "orientation": GLU_OUTSIDE,
    "style": GLU_FILL,
}


def _quadric(caller, name, sizes, placement):
    """Calls the quadric export name for the public function caller: the
    placement, then sizes (already converted, in the export's order), then
    orientation and draw style. The rotation acts after the translation: a
    point p of the shape lands at R * (p + offset). A keyword that is no
    placement is refused under caller's name, as Python refuses others."""
    for keyword in placement:
        if keyword not in _PLACEMENT:
            raise TypeError(
                "%s() got an unexpected keyword argument '%s'" % (caller.__name__, keyword)
            )
    given = dict(_PLACEMENT, **placement)
    offset = triple(given["offset"], "offset")
    placed = offset + (float(given["angle"]),) + triple(given["axis"], "axis")
    call(name, *placed, *sizes, integer(given["orientation"]), integer(given["style"]))


def _show_placement(function):
    """Shows the placement keywords in function's signature in place of
    **placement, with their defaults."""
    signature = inspect.signature(function)
    parameters = [p for p in signature.parameters.values() if p.kind != p.VAR_KEYWORD]
    parameters += [
        inspect.Parameter(keyword, inspect.Parameter.KEYWORD_ONLY, default=default)
        for keyword, default in _PLACEMENT.items()
    ]
    function.__signature__ = signature.replace(parameters=parameters)


# What the docstrings say of them.
_PLACEMENT_KEYWORDS = """
    Keywords: offset=(x, y, z) where the shape's origin goes before the
    rotation; angle (degrees) and axis=(x, y, z) of the rotation about the
    origin; orientation GLU_OUTSIDE or GLU_INSIDE; style GLU_FILL,
    GLU_LINE, GLU_POINT or GLU_SILHOUETTE."""


def draw_sphere(radius, slices=24, stacks=16, **placement):
    sizes = [float(radius), integer(slices), integer(stacks)]
    _quadric(draw_sphere, "DrawSphere", sizes, placement)


def draw_cylinder(base_radius, top_radius, height, slices=24, stacks=1, **placement):
    sizes = [float(base_radius), float(top_radius), float(height), integer(slices), integer(stacks)]
    _quadric(draw_cylinder, "DrawCylinder", sizes, placement)


def draw_disk(inner_radius, outer_radius, slices=24, loops=1, **placement):
    sizes = [float(inner_radius), float(outer_radius), integer(slices), integer(loops)]
    _quadric(draw_disk, "DrawDisk", sizes, placement)


def draw_partial_disk(
    inner_radius, outer_radius, start_angle, sweep_angle, slices=24, loops=1, **placement
):
    sizes = [float(inner_radius), float(outer_radius), integer(slices), integer(loops)]
    sizes += [float(start_angle), float(sweep_angle)]
    _quadric(draw_partial_disk, "DrawPartialDisk", sizes, placement)


draw_sphere.__doc__ = "DrawSphere: a GLU sphere of radius around its origin." + _PLACEMENT_KEYWORDS
draw_cylinder.__doc__ = (
    "DrawCylinder: a GLU cylinder along +Z from its origin, without caps." + _PLACEMENT_KEYWORDS
)
draw_disk.__doc__ = "DrawDisk: a GLU disk in the plane z = 0." + _PLACEMENT_KEYWORDS
draw_partial_disk.__doc__ = (
    "DrawPartialDisk: a GLU partial disk, angles in degrees as GLU defines them."
    + _PLACEMENT_KEYWORDS
)
for _function in (draw_sphere, draw_cylinder, draw_disk, draw_partial_disk):
    _show_placement(_function)


def draw_material(red, green, blue):
    """DrawMaterial: the ambient and diffuse colour for what is drawn
    afterwards, each component x 0.002 (500 is full). Given here in the
    order red, green, blue; the C export takes red, blue, green."""
    call("DrawMaterial", integer(red), integer(blue), integer(green))
