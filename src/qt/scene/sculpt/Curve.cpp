/*
 * Turns a few knots into evenly stepped samples of a cubic Hermite spline, with tangentAt()
 * choosing the slope at each knot.
 */
#include "qt/scene/sculpt/Curve.h"

namespace qthost {
namespace {

// A corner has no slope. An open end uses its one neighbour, other knots half the difference
// between both: open values 0, 4, 6 give slopes 4, 3, 2.
QVector4D tangentAt(const std::vector<Knot>& knots, size_t index, CurveEnds ends) {
  const size_t count = knots.size();
  if (knots[index].corner) return {};
  if (ends == CurveEnds::Open && index == 0) return knots[1].value - knots[0].value;
  if (ends == CurveEnds::Open && index == count - 1) return knots[index].value - knots[index - 1].value;
  return (knots[(index + 1) % count].value - knots[(index + count - 1) % count].value) / 2;
}

}  // namespace

std::vector<QVector4D> sampleCurve(const std::vector<Knot>& knots, int steps, CurveEnds ends) {
  if (knots.size() < 2) return {};
  std::vector<QVector4D> samples;
  // Three knots at 4 steps give 9 samples when open, the last knot included, and 12 when joined,
  // without repeating the first.
  const size_t spans = ends == CurveEnds::Joined ? knots.size() : knots.size() - 1;
  for (size_t from = 0; from < spans; ++from) {
    const size_t to = (from + 1) % knots.size();
    const QVector4D leaving = tangentAt(knots, from, ends);
    const QVector4D arriving = tangentAt(knots, to, ends);
    for (int step = 0; step < steps; ++step) {
      const float t = static_cast<float>(step) / steps;
      const float eased = t * t * (3 - 2 * t);
      samples.push_back(knots[from].value * (1 - eased) + knots[to].value * eased +
                        leaving * (t * (1 - t) * (1 - t)) - arriving * (t * t * (1 - t)));
    }
  }
  if (ends == CurveEnds::Open) samples.push_back(knots.back().value);
  return samples;
}

}  // namespace qthost
