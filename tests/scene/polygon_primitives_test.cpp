// The exact GL calls of the polygon primitives: which normal goes before
// which vertex, the polygon mode, the primitive type, and the flush.
#include "recorded_calls.h"
#include "scene/polygon_primitives.h"

#include <gtest/gtest.h>

#include <vector>

using namespace scenetest;
using vorn::FacetNormal;
using vorn::Point3D;

namespace {

// A bumpy grid whose every point is distinct and off the plane, so any
// wrong triple of points gives a different normal.
std::vector<Point3D> Grid(int rows, int columns)
{
    std::vector<Point3D> points;
    for (int r = 0; r < rows; ++r)
        for (int j = 0; j < columns; ++j)
            points.push_back({double(j), double(r), 0.1 * ((r * 7 + j * 3) % 5) + 0.01 * j});
    return points;
}

Call MeshNormal(const std::vector<Point3D> &p, int i, int columns)
{
    return Normal(FacetNormal(p[i], p[i + 1], p[i + columns]));
}

TEST(DrawQuadMesh, TwoByThreeSendsAFreshNormalBeforeEachVertexPair)
{
    auto &rec = FreshRecord();
    const auto p = Grid(2, 3);
    vorn::DrawQuadMesh(2, 3, 6, GL_LINE, p.data());
    const Calls expected = {PolygonMode(GL_LINE),
                            Begin(GL_QUAD_STRIP),
                            MeshNormal(p, 0, 3), // points 0, 1, 3
                            Vertex(p[0]),
                            Vertex(p[3]),
                            MeshNormal(p, 1, 3), // points 1, 2, 4
                            Vertex(p[1]),
                            Vertex(p[4]),
                            MeshNormal(p, 2, 3), // points 2, 3, 5: across the row end
                            Vertex(p[2]),
                            Vertex(p[5]),
                            End(),
                            Flush()};
    EXPECT_EQ(rec.calls, expected);
}

// One quad strip of the mesh as it must be issued: for each lower index
// i, the given normal, then the points i and i + columns.
struct Pair {
    int i;
    Call normal;
};

Calls MeshStrip(const std::vector<Point3D> &p, int columns, const std::vector<Pair> &pairs)
{
    Calls calls = {Begin(GL_QUAD_STRIP)};
    for (const Pair &pair : pairs) {
        calls.push_back(pair.normal);
        calls.push_back(Vertex(p[pair.i]));
        calls.push_back(Vertex(p[pair.i + columns]));
    }
    calls.push_back(End());
    return calls;
}

Calls Mesh(GLenum mode, const std::vector<Calls> &strips)
{
    Calls calls = {PolygonMode(mode)};
    for (const Calls &strip : strips)
        calls.insert(calls.end(), strip.begin(), strip.end());
    calls.push_back(Flush());
    return calls;
}

TEST(DrawQuadMesh, IndexLimitZeroDrawsTheFirstStripWithTheStartingNormalOnly)
{
    auto &rec = FreshRecord();
    const auto p = Grid(3, 3);
    vorn::DrawQuadMesh(3, 3, 0, GL_FILL, p.data());
    const Call up = Normal(0, 0, 1);
    EXPECT_EQ(rec.calls, Mesh(GL_FILL, {MeshStrip(p, 3, {{0, up}, {1, up}, {2, up}})}));
}

TEST(DrawQuadMesh, IndexLimitFiveOverFourRowsStopsAfterTheSecondStrip)
{
    auto &rec = FreshRecord();
    const auto p = Grid(4, 3);
    vorn::DrawQuadMesh(4, 3, 5, GL_FILL, p.data());
    // Strip 2 starts with the last upper index at 5 (not beyond the limit)
    // and ends it at 8, which stops strip 3. Index 5 is not below the
    // limit, so its pair repeats the normal of index 4.
    const Calls expected = Mesh(
        GL_FILL,
        {MeshStrip(p, 3,
                   {{0, MeshNormal(p, 0, 3)}, {1, MeshNormal(p, 1, 3)}, {2, MeshNormal(p, 2, 3)}}),
         MeshStrip(
             p, 3,
             {{3, MeshNormal(p, 3, 3)}, {4, MeshNormal(p, 4, 3)}, {5, MeshNormal(p, 4, 3)}})});
    EXPECT_EQ(rec.calls, expected);
}

TEST(DrawQuadMesh, IndexLimitAtTheLastIndexOrTheCountLightsEveryPair)
{
    const int rows = 4, columns = 5;
    const auto p = Grid(rows, columns);
    std::vector<Calls> strips;
    for (int s = 1; s < rows; ++s) {
        std::vector<Pair> pairs;
        for (int i = (s - 1) * columns; i < s * columns; ++i)
            pairs.push_back({i, MeshNormal(p, i, columns)});
        strips.push_back(MeshStrip(p, columns, pairs));
    }
    for (int limit : {rows * columns - 1, rows * columns}) {
        auto &rec = FreshRecord();
        vorn::DrawQuadMesh(rows, columns, int16_t(limit), GL_FILL, p.data());
        EXPECT_EQ(rec.calls, Mesh(GL_FILL, strips)) << "IndexLimit " << limit;
    }
}

TEST(DrawQuadMesh, TheNormalCarriesOverIntoTheNextStrip)
{
    // One column: strip 1 ends with the last upper index at 1, which does
    // not stop strip 2 under IndexLimit 1, but index 1 is not below the
    // limit, so strip 2 sends the normal computed in strip 1 again. That
    // normal comes from points 0, 1 and 1 (the next point is the next row's),
    // so it is (0, 0, 0), not the starting (0, 0, 1).
    auto &rec = FreshRecord();
    const auto p = Grid(3, 1);
    vorn::DrawQuadMesh(3, 1, 1, GL_FILL, p.data());
    const Call carried = MeshNormal(p, 0, 1);
    ASSERT_EQ(carried, Normal(0, 0, 0));
    EXPECT_EQ(rec.calls,
              Mesh(GL_FILL, {MeshStrip(p, 1, {{0, carried}}), MeshStrip(p, 1, {{1, carried}})}));
}

struct EmptyMeshCase {
    int16_t rows, columns, indexLimit;
    int emptyStrips;
};

void PrintTo(const EmptyMeshCase &c, std::ostream *out)
{
    *out << c.rows << " x " << c.columns << ", IndexLimit " << c.indexLimit;
}

class EmptyMeshes : public testing::TestWithParam<EmptyMeshCase> {};

TEST_P(EmptyMeshes, SetTheModeAndFlushAroundEmptyOrNoStrips)
{
    const EmptyMeshCase c = GetParam();
    auto &rec = FreshRecord();
    // Nothing is read from the points in any of these; a null array proves it.
    vorn::DrawQuadMesh(c.rows, c.columns, c.indexLimit, GL_POINT, nullptr);
    const std::vector<Calls> strips(c.emptyStrips, MeshStrip({}, 0, {}));
    EXPECT_EQ(rec.calls, Mesh(GL_POINT, strips));
}

INSTANTIATE_TEST_SUITE_P(Table, EmptyMeshes,
                         testing::Values(EmptyMeshCase{1, 3, 3, 0},    // one row: no strip
                                         EmptyMeshCase{0, 3, 0, 0},    // no rows
                                         EmptyMeshCase{-4, 3, 9, 0},   // negative rows
                                         EmptyMeshCase{3, 0, 9, 2},    // no columns
                                         EmptyMeshCase{3, -2, 9, 2},   // negative columns
                                         EmptyMeshCase{3, 3, -1, 0})); // negative limit

TEST(DrawQuadMesh, IndicesPast32767DoNotWrap)
{
    // 40000 points: the upper rail reaches indices that a 16-bit index
    // would wrap to negative numbers.
    const int columns = 20000;
    std::vector<Point3D> p(2 * columns);
    for (int i = 0; i < 2 * columns; ++i)
        p[i] = {double(i), double(i / columns), double(i % 7)};
    auto &rec = FreshRecord();
    vorn::DrawQuadMesh(2, columns, 32767, GL_FILL, p.data());
    const Calls vertices = rec.Only({"glVertex3d"});
    ASSERT_EQ(vertices.size(), p.size());
    for (int i = 0; i < columns; ++i) {
        ASSERT_EQ(vertices[2 * i], Vertex(p[i])) << i;
        ASSERT_EQ(vertices[2 * i + 1], Vertex(p[i + columns])) << i;
    }
    // Every lower index is below the limit, so every pair has its own normal.
    EXPECT_EQ(rec.Only({"glNormal3d"}).back(), MeshNormal(p, columns - 1, columns));
}

// The strip whose points alternate between the rails y = 0 and y = 1.
const std::vector<Point3D> SixPointStrip = {{0, 0, 0}, {0, 1, 0}, {1, 0, 0},
                                            {1, 1, 0}, {2, 0, 0}, {2, 1, 0}};

TEST(DrawQuadStrip, SixPointsSendAlternatingNormalsBeforeTheFirstThreeVertices)
{
    auto &rec = FreshRecord();
    vorn::DrawQuadStrip(6, GL_FILL, SixPointStrip.data());
    const auto &p = SixPointStrip;
    const Calls expected = {PolygonMode(GL_FILL), Begin(GL_QUAD_STRIP), Normal(0, 0, -1),
                            Vertex(p[0]),         Normal(0, 0, 1),      Vertex(p[1]),
                            Normal(0, 0, -1),     Vertex(p[2]),         Vertex(p[3]),
                            Vertex(p[4]),         Vertex(p[5]),         End()};
    EXPECT_EQ(rec.calls, expected);
}

TEST(DrawQuadStrip, FourPointsSendOneNormalThreeSendNone)
{
    const std::vector<Point3D> p = {{0, 0, 0}, {1, 0, 0}, {0, 1, 0}, {1, 1, 0.5}};
    auto &rec = FreshRecord();
    vorn::DrawQuadStrip(4, GL_LINE, p.data());
    Calls expected = {PolygonMode(GL_LINE), Begin(GL_QUAD_STRIP), Normal(0, 0, 1), Vertex(p[0]),
                      Vertex(p[1]),         Vertex(p[2]),         Vertex(p[3]),    End()};
    EXPECT_EQ(rec.calls, expected);

    FreshRecord();
    vorn::DrawQuadStrip(3, GL_LINE, p.data());
    expected = {PolygonMode(GL_LINE), Begin(GL_QUAD_STRIP), Vertex(p[0]),
                Vertex(p[1]),         Vertex(p[2]),         End()};
    EXPECT_EQ(rec.calls, expected);
}

TEST(DrawPolygon, FourPointsInGivenOrderAsOneQuadStripWithoutNormal)
{
    const std::vector<Point3D> p = {{0, 0, 0}, {1, 0, 0}, {0, 1, 0}, {1, 1, 0}};
    auto &rec = FreshRecord();
    vorn::DrawPolygon(4, GL_FILL, p.data());
    const Calls expected = {PolygonMode(GL_FILL), Begin(GL_QUAD_STRIP), Vertex(p[0]), Vertex(p[1]),
                            Vertex(p[2]),         Vertex(p[3]),         End()};
    EXPECT_EQ(rec.calls, expected);
}

TEST(DrawFace, ATriangleAtAnOffsetIsOneFlatPolygonInsideAPushPop)
{
    const VornFace3 corners = {{{0, 0, 0}, {1, 0, 0}, {0, 1, 0}}};
    auto &rec = FreshRecord();
    vorn::DrawFace3(10, 0, 0, corners, GL_FILL);
    const Calls expected = {PushMatrix(),      Translated(10, 0, 0), PolygonMode(GL_FILL),
                            Begin(GL_POLYGON), Normal(0, 0, 1),      Vertex(0, 0, 0),
                            Vertex(1, 0, 0),   Vertex(0, 1, 0),      End(),
                            PopMatrix()};
    EXPECT_EQ(rec.calls, expected);
}

TEST(DrawFace, AQuadrilateralTakesItsNormalFromTheFirstThreeCorners)
{
    // The fourth corner is off the plane of the first three; it does not
    // change the normal.
    const VornFace4 corners = {{{0, 0, 0}, {0, 1, 0}, {0, 1, 1}, {0, 0, 5}}};
    auto &rec = FreshRecord();
    vorn::DrawFace4(-1, 2, 3.5, corners, GL_POINT);
    const Calls expected = {PushMatrix(),
                            Translated(-1, 2, 3.5),
                            PolygonMode(GL_POINT),
                            Begin(GL_POLYGON),
                            Normal(1, 0, 0),
                            Vertex(corners.P[0]),
                            Vertex(corners.P[1]),
                            Vertex(corners.P[2]),
                            Vertex(corners.P[3]),
                            End(),
                            PopMatrix()};
    EXPECT_EQ(rec.calls, expected);
}

TEST(DrawPolyLine, ALineStripThroughThePointsWithoutModeOrNormal)
{
    const std::vector<Point3D> p = {{0, 0, 0}, {1, 2, 3}, {4, 5, 6}};
    auto &rec = FreshRecord();
    vorn::DrawPolyLine(3, p.data());
    const Calls expected = {Begin(GL_LINE_STRIP), Vertex(p[0]), Vertex(p[1]), Vertex(p[2]), End()};
    EXPECT_EQ(rec.calls, expected);
}

TEST(DrawLineTest, TheWindowAdvancesByOneValue)
{
    const double values[] = {1, 2, 3, 4, 5};
    auto &rec = FreshRecord();
    vorn::DrawLineTest(3, values);
    const Calls expected = {Begin(GL_TRIANGLES), Vertex(1, 2, 3), Vertex(2, 3, 4), Vertex(3, 4, 5),
                            End()};
    EXPECT_EQ(rec.calls, expected);
}

// Counts of zero or less: the empty pair, after the mode where there is one.
TEST(PolygonPrimitives, CountsOfZeroOrLessGiveAnEmptyPair)
{
    for (int16_t count : {0, -1, -32768}) {
        auto &rec = FreshRecord();
        vorn::DrawQuadStrip(count, GL_LINE, nullptr);
        vorn::DrawPolygon(count, GL_FILL, nullptr);
        vorn::DrawPolyLine(count, nullptr);
        vorn::DrawLineTest(count, nullptr);
        const Calls expected = {PolygonMode(GL_LINE),
                                Begin(GL_QUAD_STRIP),
                                End(),
                                PolygonMode(GL_FILL),
                                Begin(GL_QUAD_STRIP),
                                End(),
                                Begin(GL_LINE_STRIP),
                                End(),
                                Begin(GL_TRIANGLES),
                                End()};
        EXPECT_EQ(rec.calls, expected) << "count " << count;
    }
}

} // namespace
