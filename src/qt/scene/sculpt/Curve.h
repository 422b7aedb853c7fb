// Smooth curves through a few given points.
#pragma once

#include <QVector4D>
#include <vector>

namespace qthost {

struct Knot {
  QVector4D value;
  bool corner = false;
};

enum class CurveEnds { Open, Joined };

// Samples a spline through every knot, `steps` samples from each knot to the next.
std::vector<QVector4D> sampleCurve(const std::vector<Knot>& knots, int steps,
                                   CurveEnds ends = CurveEnds::Open);

}  // namespace qthost
