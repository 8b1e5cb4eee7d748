/*
 * Answers bounds, ray and nearest-point queries on a terrain's height grid, read from a
 * TerrainField at each call. RaycastShape shifts the ray into the field's space, clips it to the
 * field's box and walks the grid cells in the order the ray crosses them, while CellHit tests the
 * two triangles of a cell. Placement comes from the field's Position and Size; ToWorld serves only
 * the empty bounds of a collider without a field.
 */
#include "Stage/physics/HeightfieldCollider.h"

#include "Stage/physics/TriangleHierarchy.h"
#include "Stage/render/TerrainField.h"
#include "Stage/scene/SceneNode.h"

#include <algorithm>
#include <cmath>
#include <limits>

namespace stage {

namespace {

struct Grid {
    int res;
    float cx, cz;
};

Grid GridOf(const TerrainField& f) {
    const int res = f.HeightmapResolution();
    // Samples sit on cell corners, so 5 samples over a size of 100 make 4 cells of 25. The lower
    // bound of 1 avoids dividing by zero for a single sample.
    const float cells = static_cast<float>(std::max(res - 1, 1));
    return {res, f.Size().x / cells, f.Size().z / cells};
}

// The result is relative to the field's Position, so a ray tested against it must be shifted the
// same way.
Vector3 Sample(const TerrainField& f, const Grid& g, int x, int z) {
    return {static_cast<float>(x) * g.cx, f.GetHeight(x, z), static_cast<float>(z) * g.cz};
}

}  // namespace

TerrainField* HeightfieldCollider::Field() const {
    // A field set explicitly wins over one found on the collider's own node.
    if (TerrainField* f = field_.Get()) return f;
    return Node() ? Node()->GetComponent<TerrainField>() : nullptr;
}

void HeightfieldCollider::SetField(TerrainField* field) { field_ = ComponentRef<TerrainField>(field); }

Bounds HeightfieldCollider::WorldBounds() const {
    const TerrainField* f = Field();
    if (!f) return Bounds(ToWorld(Vector3(0.0f)), Vector3(0.0f));
    Bounds b;
    b.SetMinMax(f->Position(), f->Position() + f->Size());
    return b;
}

// Splits the cell along the diagonal from v00 to v11. Both triangles are wound alike, so on flat
// ground either normal points up. The ray is in field space, and the caller fills in hit.point.
bool HeightfieldCollider::CellHit(const TerrainField& f, int x, int z, const Vector3& o, const Vector3& d, float maxT,
                                  RayHit& hit) const {
    const Grid g = GridOf(f);
    const Vector3 v00 = Sample(f, g, x, z), v10 = Sample(f, g, x + 1, z);
    const Vector3 v01 = Sample(f, g, x, z + 1), v11 = Sample(f, g, x + 1, z + 1);
    float best = maxT;
    bool found = false;
    float t = 0.0f;
    Vector3 n;
    if (TriangleHierarchy::RayTriangle(o, d, v00, v01, v11, t) && t <= best) {
        best = t, found = true, n = vec::Cross(v01 - v00, v11 - v00);
    }
    // The second triangle must be strictly nearer, so a ray through the shared diagonal keeps the
    // first one's normal.
    if (TriangleHierarchy::RayTriangle(o, d, v00, v11, v10, t) && t <= best && (!found || t < best)) {
        best = t, found = true, n = vec::Cross(v11 - v00, v10 - v00);
    }
    if (!found) return false;
    hit.distance = best;
    hit.normal = vec::Normalized(n);
    return true;
}

bool HeightfieldCollider::RaycastShape(const Vector3& origin, const Vector3& dir, float maxDistance,
                                       RayHit& hit) const {
    const TerrainField* f = Field();
    if (!f || f->HeightmapResolution() < 2) return false;
    const Grid g = GridOf(*f);
    const Vector3 o = origin - f->Position();
    const Vector3 size = f->Size();
    // Clip to the field's box.
    float t0 = 0.0f, t1 = maxDistance;
    for (int i = 0; i < 3; ++i) {
        if (dir[i] == 0.0f) {
            if (o[i] < 0.0f || o[i] > size[i]) return false;
            continue;
        }
        float a = (0.0f - o[i]) / dir[i], b = (size[i] - o[i]) / dir[i];
        if (a > b) std::swap(a, b);
        t0 = std::max(t0, a);
        t1 = std::min(t1, b);
        if (t0 > t1) return false;
    }
    // Cell x spans samples x and x + 1, so the last cell is two below the sample count: 3 for 5
    // samples.
    const int last = g.res - 2;
    const Vector3 start = o + dir * t0;
    // An entry on the far border falls one cell too far: 100 / 25 gives 4, clamped to 3. Rounding
    // just below 0 is caught the same way.
    int x = std::clamp(static_cast<int>(std::floor(start.x / g.cx)), 0, last);
    int z = std::clamp(static_cast<int>(std::floor(start.z / g.cz)), 0, last);
    const int sx = dir.x > 0.0f ? 1 : -1, sz = dir.z > 0.0f ? 1 : -1;
    const float inf = std::numeric_limits<float>::infinity();
    // Ray distance from one x grid line to the next. A ray that does not move in x gets infinity,
    // so the walk never steps that way.
    const float dx = dir.x != 0.0f ? g.cx / std::abs(dir.x) : inf;
    const float dz = dir.z != 0.0f ? g.cz / std::abs(dir.z) : inf;
    // Distance to the first grid line ahead, measured from the ray's origin like t0 and t1, not
    // from the clipped start. With cells of 25, o.x = 10, dir.x = 0.5 and x = 0 it is (25 - 10) /
    // 0.5 = 30, then 80, 130 and so on.
    float nextX = dir.x != 0.0f ? ((static_cast<float>(x + (sx > 0)) * g.cx) - o.x) / dir.x : inf;
    float nextZ = dir.z != 0.0f ? ((static_cast<float>(z + (sz > 0)) * g.cz) - o.z) / dir.z : inf;
    for (;;) {
        // Cells come in ray order, so the first one hit holds the nearest hit and the walk can
        // stop.
        if (CellHit(*f, x, z, o, dir, maxDistance, hit)) {
            hit.point = origin + dir * hit.distance;
            return true;
        }
        // Steps over whichever grid line comes first. If that line lies past the clipped exit, the
        // ray has left the field without a hit.
        if (nextX < nextZ) {
            if (nextX > t1) return false;
            x += sx, nextX += dx;
        } else {
            if (nextZ > t1) return false;
            z += sz, nextZ += dz;
        }
        if (x < 0 || z < 0 || x > last || z > last) return false;
    }
}

Vector3 HeightfieldCollider::ClosestPoint(const Vector3& p) const {
    const TerrainField* f = Field();
    if (!f || f->HeightmapResolution() < 2) return p;
    const Vector3 base = f->Position();
    const Vector3 size = f->Size();
    Vector3 q(std::clamp(p.x, base.x, base.x + size.x), 0.0f, std::clamp(p.z, base.z, base.z + size.z));
    q.y = base.y + f->SampleHeight(q);
    // Beside the field's footprint the answer is the surface point on the nearest part of the
    // border, whatever the height of p.
    if (q.x != p.x || q.z != p.z) return q;
    if (p.y <= q.y) return p;  // under the surface: inside
    // Along the local normal from the slope of the surface there.
    const Grid g = GridOf(*f);
    // Rise of the surface over one cell in x, and below in z; divided by the cell's edge these are
    // the slopes that tilt the normal.
    const float hx = base.y + f->SampleHeight(q + Vector3(g.cx, 0.0f, 0.0f)) - q.y;
    const float hz = base.y + f->SampleHeight(q + Vector3(0.0f, 0.0f, g.cz)) - q.y;
    const Vector3 n = vec::Normalized(Vector3(-hx / g.cx, 1.0f, -hz / g.cz));
    // The vertical gap times n.y is the distance to the plane through q. On a 45 degree slope a
    // gap of 2 gives 2 * 0.707 = 1.414. The result lies on that plane, so it is exact where the
    // ground is flat or evenly sloped and an estimate elsewhere.
    return p - n * ((p.y - q.y) * n.y);
}

Collider::ShapeState HeightfieldCollider::Shape() const {
    // The field's heights change with no count a pass could compare.
    ShapeState s = Collider::Shape();
    s.source = Field();
    s.keepable = false;
    return s;
}

}  // namespace stage
