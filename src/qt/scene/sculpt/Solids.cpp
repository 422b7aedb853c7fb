/*
 * Each addSurfaces turns its shape's numbers into a grid of points, stored row by row with a share
 * from 0 to 1 towards the tip, and adds it to the carving's mesh. Tubes, lathes and plates first
 * pass their numbers through sampleCurve. Tubes and the cords along edges share sweep, and a plate
 * laid on a lathe reads that lathe's rings to find the height beneath it. Nothing is kept between
 * calls.
 */
#include "qt/scene/sculpt/Solids.h"

#include <QtMath>
#include <algorithm>
#include <numbers>
#include <numeric>

#include "qt/scene/sculpt/Curve.h"

namespace qthost {
namespace {

constexpr float kPi = std::numbers::pi_v<float>;
constexpr int kCurveSteps = 3;
constexpr int kCordSides = 4;

// Enough sides for a circle of this radius, once placed, to look round.
int sidesFor(float radius, const QMatrix4x4& transform) {
  constexpr int kFewest = 6;
  constexpr int kMost = 28;
  constexpr float kSidesAtUnitRadius = 42;
  // Dividing by the square root of 3 undoes the length of (1, 1, 1), which leaves the radius times
  // an average scale. Unscaled, 0.25 gives 42 * 0.5 = 21 sides, 0.01 gives 4 and is raised to 6,
  // and 1 is cut from 42 to 28.
  const float placed = transform.mapVector(QVector3D(radius, radius, radius)).length() / std::numbers::sqrt3;
  return std::clamp(qRound(kSidesAtUnitRadius * std::sqrt(placed)), kFewest, kMost);
}

// Runs from 0 to 1; count must be at least 2, as it divides by count - 1.
float fraction(size_t index, size_t count) { return static_cast<float>(index) / (count - 1); }

// Sweeps a section along `path`, whose w is the radius, and closes both ends with domes.
Surface sweep(const std::vector<QVector4D>& path, int sides, QVector3D wide, float flat) {
  // Latitudes of a dome's rings. At the last, a quarter turn, the cosine is 0 and the ring closes
  // to a point. A path of n points gives n + 6 rings.
  constexpr float kDome[] = {kPi / 5, kPi / 2.8f, kPi / 2};
  Surface surface{.columns = sides};
  for (size_t i = 0; i < path.size(); ++i) {
    const QVector3D along =
        (path[std::min(i + 1, path.size() - 1)] - path[i > 0 ? i - 1 : 0]).toVector3D().normalized();
    // Carrying the last frame along keeps the tube from twisting.
    QVector3D across = QVector3D::crossProduct(along, wide);
    // Where the path runs almost along wide, their cross product is too short to give a direction,
    // so a fixed one stands in.
    if (across.lengthSquared() < 1e-4f) across = QVector3D::crossProduct(along, {0.1f, 0.2f, 1});
    across.normalize();
    wide = QVector3D::crossProduct(across, along);

    const float radius = std::max(path[i].w(), 0.0005f);
    const auto addRing = [&](float latitude) {
      const QVector3D centre =
          path[i].toVector3D() + along * (radius * std::min(flat, 1.f) * std::sin(latitude));
      for (int side = 0; side < sides; ++side) {
        const float angle = 2 * kPi * side / sides;
        const QVector3D spoke = wide * std::cos(angle) + across * (flat * std::sin(angle));
        surface.add(centre + spoke * (radius * std::cos(latitude)), fraction(i, path.size()));
      }
    };
    if (i == 0) std::for_each(std::rbegin(kDome), std::rend(kDome), [&](float step) { addRing(-step); });
    addRing(0);
    if (i + 1 == path.size()) std::ranges::for_each(kDome, addRing);
  }
  return surface;
}

// How far forward the front of a lathe lies at (x, y).
float frontOf(const std::vector<QVector4D>& rings, float x, float y) {
  for (size_t i = 1; i < rings.size(); ++i) {
    const float t = (y - rings[i - 1].x()) / (rings[i].x() - rings[i - 1].x());
    // Negated so that two rings at the same y, where t can be NaN, are passed over too. With rings
    // at 0 and 2, a y of 0.5 gives t = 0.25.
    if (!(t >= 0 && t <= 1)) continue;
    const QVector4D ring = rings[i - 1] + (rings[i] - rings[i - 1]) * t;
    // At 0.6 of the half width the front stands at sqrt(1 - 0.36) = 0.8 of the depth; past the
    // side it stays at the ring's z.
    const float sideways = std::min(std::abs(x) / ring.y(), 1.f);
    return ring.w() + ring.z() * std::sqrt(1 - sideways * sideways);
  }
  return 0;
}

}  // namespace

void Ball::addSurfaces(const Carving& carving) const {
  Surface surface{.columns = sidesFor(1, carving.transform)};
  // 28 columns give 19 rows, from the bottom pole, where the share is 1, to the top.
  const int rows = surface.columns * 2 / 3 + 1;
  for (int row = 0; row < rows; ++row) {
    const float latitude = kPi * (fraction(row, rows) - 0.5f);
    for (int column = 0; column < surface.columns; ++column) {
      const float angle = 2 * kPi * column / surface.columns;
      const float radius = std::cos(latitude);
      surface.add({radius * std::sin(angle), std::sin(latitude), radius * std::cos(angle)},
                  1 - fraction(row, rows));
    }
  }
  carving.mesh.add(surface, carving.brush());
}

void Tube::addSurfaces(const Carving& carving) const {
  std::vector<Knot> knots;
  float widest = 0;
  for (const QVariant& point : path_) {
    const QVariantList n = point.toList();
    knots.push_back(
        {{n.value(0).toFloat(), n.value(1).toFloat(), n.value(2).toFloat(), n.value(3).toFloat()}});
    widest = std::max(widest, knots.back().value.w());
  }
  // Rounded down to an even count, 21 to 20, so that each point of the section has one opposite
  // it.
  const int sides = sidesFor(widest, carving.transform) / 2 * 2;
  carving.mesh.add(sweep(sampleCurve(knots, kCurveSteps), sides, toVector(wide_), flat_), carving.brush());
}

void EdgedShape::addEdge(const Carving& carving, const std::vector<QVector3D>& line) const {
  if (edge_.isEmpty()) return;
  std::vector<QVector4D> path;
  for (const QVector3D& point : line) path.emplace_back(point, edgeWidth_);
  carving.mesh.add(sweep(path, kCordSides, {0, 0, 1}, 1), carving.brush(edge_));
}

std::vector<QVector4D> Lathe::rings() const {
  std::vector<Knot> knots;
  for (const QVariant& row : profile_) {
    const QVariantList n = row.toList();
    knots.push_back({{n.value(0).toFloat(), n.value(1).toFloat(), n.value(2, n.value(1)).toFloat(),
                      n.value(3).toFloat()}});
  }
  return sampleCurve(knots, kCurveSteps - 1);
}

Surface Lathe::turnRings(const std::vector<QVector4D>& rings) const {
  constexpr int kColumnsPerFold = 6;
  const float widest = std::ranges::max(rings, {}, &QVector4D::y).y();
  const float span = to_ - from_;
  // A widest ring of 0.25 asks for 21 * 1.3 = 27 cells in a full turn and 14 in half of one; 8
  // folds raise that to 48. The carving's scale is not counted.
  const int cells =
      std::max({kColumnsPerFold, folds_ * kColumnsPerFold, qRound(sidesFor(widest, {}) * 1.3f * span / 360)});
  const bool whole = span >= 360;
  // An open lathe needs one column more than it has cells, so that points lie at both from_ and
  // to_.
  Surface surface{.columns = whole ? cells : cells + 1, .wraps = whole};
  for (size_t row = 0; row < rings.size(); ++row) {
    const QVector4D& ring = rings[row];
    const float toHem = fraction(row, rings.size());
    for (int column = 0; column < surface.columns; ++column) {
      const float around = static_cast<float>(column) / cells;
      const float angle = qDegreesToRadians(from_ + span * around);
      // A fold starts at its innermost, -1, and stands out most halfway: a foldDepth_ of 0.06
      // swings the hem between 0.94 and 1.06.
      const float fold = folds_ > 0 ? -std::cos(2 * kPi * folds_ * around) : 0;
      const float swell = 1 + foldDepth_ * fold * toHem;
      // The hem hangs lowest where a fold stands out most. Squaring toHem holds the dip near the
      // hem: halfway down it is a quarter. Without folds there is one dip across the span.
      const float dip = scallop_ * std::abs(std::sin(kPi * std::max(folds_, 1) * around)) * toHem * toHem;
      surface.add(
          {ring.y() * swell * std::sin(angle), ring.x() - dip, ring.w() + ring.z() * swell * std::cos(angle)},
          toHem);
    }
  }
  return surface;
}

// The cord follows the hem and, where the lathe is open, its two sides.
void Lathe::addBorder(const Carving& carving, const Surface& surface) const {
  const auto hem = surface.points.end() - surface.columns;
  std::vector<QVector3D> line(hem, surface.points.end());
  if (surface.wraps) line.push_back(*hem);
  addEdge(carving, line);
  if (surface.wraps) return;
  for (const int column : {0, surface.columns - 1}) {
    line.clear();
    for (int row = 0; row < surface.rows(); ++row)
      line.push_back(surface.points[row * surface.columns + column]);
    addEdge(carving, line);
  }
}

void Lathe::addSurfaces(const Carving& carving) const {
  using Side = MeshBuilder::Side;
  const std::vector<QVector4D> profile = rings();
  // turnRings looks for the widest ring, so it must not be given an empty list.
  if (profile.empty()) return;
  const Surface surface = turnRings(profile);
  // The direction of the profile decides which side of the grid is the outside; the lining takes
  // the other.
  const bool rises = profile.back().x() > profile.front().x();
  carving.mesh.add(surface, carving.brush(), rises ? Side::Front : Side::Back);
  if (!lining_.isEmpty()) {
    Brush inside = carving.brush(lining_);
    inside.inked = false;
    carving.mesh.add(surface, inside, rises ? Side::Back : Side::Front);
  }
  addBorder(carving, surface);
}

std::vector<QVector3D> Plate::rim() const {
  std::vector<Knot> knots;
  for (const QVariant& point : outline_) {
    const QVariantList n = point.toList();
    knots.push_back({{n.value(0).toFloat(), n.value(1).toFloat(), 0, 0}, n.size() > 2});
  }
  // Walks back down the right half, leaving out both ends, which lie on x = 0 and would be
  // doubled: 4 knots become 6.
  for (int i = static_cast<int>(knots.size()) - 2; symmetric_ && i > 0; --i) {
    knots.push_back({knots[i].value * QVector4D(-1, 1, 0, 0), knots[i].corner});
  }
  std::vector<QVector3D> points;
  for (const QVector4D& point : sampleCurve(knots, kCurveSteps, CurveEnds::Joined))
    points.push_back(point.toVector3D());
  return points;
}

void Plate::addSurfaces(const Carving& carving) const {
  // From the middle of the back, over the rim, to the middle of the front: (share of the outline, height).
  constexpr std::pair<float, float> kSection[] = {{0, -1}, {0.65f, -0.7f}, {1, 0}, {0.65f, 0.7f}, {0, 1}};
  std::vector<QVector3D> outline = rim();
  if (outline.empty()) return;
  const QVector3D centre =
      centre_.isValid() ? toVector(centre_)
                        : std::accumulate(outline.begin(), outline.end(), QVector3D()) / outline.size();
  const std::vector<QVector4D> ground = onto_ ? onto_->rings() : std::vector<QVector4D>();
  // The lathe is measured at the plate's own x and y, with neither shape's placement applied, so
  // both must be described in the same space.
  const auto raised = [&](QVector3D point, float height) {
    return point + QVector3D(0, 0, onto_ ? height + lift_ + frontOf(ground, point.x(), point.y()) : height);
  };

  Surface surface{.columns = static_cast<int>(outline.size())};
  for (const auto& [share, height] : kSection) {
    if (onto_ && height < 0) continue;
    // A doubled rim keeps the light of the two faces apart; a contour needs them joined.
    const int rings = height == 0 && !carving.inked && !onto_ ? 2 : 1;
    for (int ring = 0; ring < rings; ++ring) {
      for (const QVector3D& point : outline) {
        surface.add(raised(centre + (point - centre) * share, thickness_ * height), share * share);
      }
    }
  }
  carving.mesh.add(surface, carving.brush());

  for (QVector3D& point : outline) point = raised(point, 0);
  // The first point is repeated to close the cord into a loop.
  outline.push_back(outline.front());
  addEdge(carving, outline);
}

}  // namespace qthost
