// Where a layer is seen from. The camera looks along +z, and a little downward.
#pragma once

#include <QPointF>
#include <QSizeF>
#include <QVector3D>

namespace qthost {

struct Ray {
  QVector3D origin;
  QVector3D direction;
};

struct Camera {
  static constexpr float kPitchDegrees = 6;
  static constexpr float kDistance = 6;

  // The point in the middle of the view, and how much of the world the view spans from top to bottom there.
  QVector3D target;
  float span = 0;

  QVector3D eye() const;
  float fieldOfViewDegrees() const;
  // `point` is in the Qt coordinates of a view of that size.
  Ray rayThrough(QPointF point, QSizeF view) const;
};

}  // namespace qthost
