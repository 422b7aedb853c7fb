/*
 * Walks a tree of shapes and gathers the surfaces of one wanted joint. carve() filters a shape and
 * settles what it inherits, and carveCopies() places each copy and goes on to the nested shapes.
 * The Carving is copied on the way down, so siblings don't affect each other.
 */
#include "qt/scene/sculpt/Shape.h"

#include <QColor>
#include <QQmlInfo>
#include <QQuaternion>

namespace qthost {

QVector3D toVector(const QVariant& value) {
  if (!value.isValid()) return {};
  const QVariantList parts = value.toList();
  if (parts.size() == 3) return {parts[0].toFloat(), parts[1].toFloat(), parts[2].toFloat()};
  return QVector3D(1, 1, 1) * value.toFloat();
}

Brush Carving::brush() const {
  Brush result = brush(paint);
  // A named tip is not shaded; without one, the tip equals the shaded paint and nothing fades.
  if (!tip.isEmpty()) result.tip = sculpture.paintNamed(tip);
  result.paint.color *= shade;
  if (tip.isEmpty()) result.tip = result.paint;
  return result;
}

Brush Carving::brush(const QString& plainPaint) const {
  const Paint plain = sculpture.paintNamed(plainPaint);
  return {transform, plain, plain, inked};
}

void Shape::carve(const Carving& outer) const {
  if (!shown_ || (!only_.isEmpty() && !outer.sculpture.hasTrait(only_))) return;
  // A shape of another joint is left out with everything nested in it.
  if (!joint_.isEmpty() && joint_ != outer.wantedJoint) return;

  Carving carving = outer;
  if (!joint_.isEmpty()) carving.joint = joint_;
  if (!paint_.isEmpty()) carving.paint = paint_;
  // A new paint also drops the inherited tip, unless this shape names one.
  if (!paint_.isEmpty() || !tip_.isEmpty()) carving.tip = tip_;
  carving.shade *= shade_;
  carving.inked = outer.inked && inked_;

  carveCopies(carving);
  if (!paired_) return;
  // Mirrors in the outer space, before the copies are placed: one at x = 3 gets a twin at x = -3.
  carving.transform.scale(-1, 1, 1);
  carveCopies(carving);
}

void Shape::carveCopies(Carving carving) const {
  const QMatrix4x4 outer = carving.transform;
  for (int copy = 0; copy < copies_; ++copy) {
    carving.transform = outer * placeOfCopy(copy);
    if (carving.joint == carving.wantedJoint) addSurfaces(carving);
    for (const Shape* shape : shapes_) shape->carve(carving);
  }
}

QMatrix4x4 Shape::placeOfCopy(int copy) const {
  QMatrix4x4 place;
  // The calls take effect in reverse: size, then turn, then move. With at_ 1 and stepAt_ 0.5 along
  // x, copy 2 lands at x = 2.
  place.translate(toVector(at_) + toVector(stepAt_) * copy);
  place.rotate(QQuaternion::fromEulerAngles(toVector(turn_) + toVector(stepTurn_) * copy));
  place.scale(toVector(size_) + toVector(stepSize_) * copy);
  return place;
}

Paint Sculpture::paintNamed(const QString& name) const {
  const QVariantMap paint = paints_.value(name).toMap();
  // A name that paints_ lacks is read as a colour, such as "red", without gloss, metal or glow.
  const QColor color = paint.isEmpty() ? QColor(name) : paint["color"].value<QColor>();
  if (!color.isValid()) qmlWarning(this) << "no paint named " << name;
  return {{color.redF(), color.greenF(), color.blueF()},
          paint["gloss"].toFloat(),
          paint["metal"].toFloat(),
          paint["glow"].toFloat()};
}

}  // namespace qthost
