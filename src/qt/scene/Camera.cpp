/*
 * Derives a camera's position, its field of view and the ray under a point from its target and
 * span.
 */
#include "qt/scene/Camera.h"

#include <QtMath>

namespace qthost {
namespace {

// For a viewer looking along +z with y up, right is -x.
constexpr QVector3D kRight(-1, 0, 0);

QVector3D forward() {
  const float pitch = qDegreesToRadians(Camera::kPitchDegrees);
  return {0, -std::sin(pitch), std::cos(pitch)};
}

}  // namespace

QVector3D Camera::eye() const { return target - forward() * kDistance; }

// Half the span over the distance is the tangent of half the angle: a span of 1.59 at distance 6
// gives about 15.1 degrees.
float Camera::fieldOfViewDegrees() const { return 2 * qRadiansToDegrees(std::atan(span / 2 / kDistance)); }

Ray Camera::rayThrough(QPointF point, QSizeF view) const {
  const QPointF offset = (point - QPointF(view.width(), view.height()) / 2) * span / view.height();
  const QVector3D up = QVector3D::crossProduct(kRight, forward());
  // Qt's y grows downward, hence the minus. The direction is not normalised: at parameter 1 the
  // ray meets the plane through the target.
  return {eye(), forward() * kDistance + kRight * offset.x() - up * offset.y()};
}

}  // namespace qthost
