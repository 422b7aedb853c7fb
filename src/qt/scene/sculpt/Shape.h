// The tree of shapes in which a model's QML describes its figure. Shapes are read once, when the meshes are
// made; changing one later has no effect.
#pragma once

#include <QObject>
#include <QQmlListProperty>
#include <QVariant>

#include "qt/scene/sculpt/MeshBuilder.h"

namespace qthost {

class Sculpture;

// What a shape inherits from those around it while one joint's mesh is made.
struct Carving {
  const Sculpture& sculpture;
  MeshBuilder& mesh;
  QString wantedJoint;
  QMatrix4x4 transform;
  QString joint;
  QString paint;
  QString tip;
  float shade = 1;
  bool inked = true;

  Brush brush() const;
  Brush brush(const QString& plainPaint) const;
};

// A group of shapes, and the base of those that have a surface.
class Shape : public QObject {
  Q_OBJECT
  Q_CLASSINFO("DefaultProperty", "shapes")
  Q_PROPERTY(QQmlListProperty<qthost::Shape> shapes READ shapes)
  // [x, y, z]; `turn` is in degrees, about z, then x, then y; `size` may be one number.
  Q_PROPERTY(QVariant at MEMBER at_)
  Q_PROPERTY(QVariant turn MEMBER turn_)
  Q_PROPERTY(QVariant size MEMBER size_)
  // A row of copies, each a step further than the last.
  Q_PROPERTY(int copies MEMBER copies_)
  Q_PROPERTY(QVariant stepAt MEMBER stepAt_)
  Q_PROPERTY(QVariant stepTurn MEMBER stepTurn_)
  Q_PROPERTY(QVariant stepSize MEMBER stepSize_)
  // Adds the mirror image across the parent's x = 0.
  Q_PROPERTY(bool paired MEMBER paired_)
  Q_PROPERTY(bool shown MEMBER shown_)
  // Shown only on a sculpture with this trait.
  Q_PROPERTY(QString only MEMBER only_)
  // The limb that carries the shape, in whose space it is placed.
  Q_PROPERTY(QString joint MEMBER joint_)
  // A paint of the sculpture by name, or a colour; `tip` is the one it fades into along the shape.
  Q_PROPERTY(QString paint MEMBER paint_)
  Q_PROPERTY(QString tip MEMBER tip_)
  Q_PROPERTY(float shade MEMBER shade_)
  Q_PROPERTY(bool inked MEMBER inked_)

 public:
  using QObject::QObject;

  QQmlListProperty<Shape> shapes() { return {this, &shapes_}; }
  void carve(const Carving& outer) const;

 protected:
  virtual void addSurfaces(const Carving&) const {}

 private:
  QMatrix4x4 placeOfCopy(int copy) const;
  void carveCopies(Carving carving) const;

  QList<Shape*> shapes_;
  QVariant at_, turn_, size_ = 1;
  int copies_ = 1;
  QVariant stepAt_, stepTurn_, stepSize_;
  bool paired_ = false;
  bool shown_ = true;
  QString only_, joint_, paint_, tip_;
  float shade_ = 1;
  bool inked_ = true;
};

// The root of a figure's shapes.
class Sculpture : public Shape {
  Q_OBJECT
  // By name: { color, gloss, metal, glow }.
  Q_PROPERTY(QVariantMap paints MEMBER paints_)
  Q_PROPERTY(QStringList traits MEMBER traits_)

 public:
  using Shape::Shape;

  Paint paintNamed(const QString& name) const;
  bool hasTrait(const QString& trait) const { return traits_.contains(trait); }

 private:
  QVariantMap paints_;
  QStringList traits_;
};

// Reads [x, y, z], or one number for all three.
QVector3D toVector(const QVariant& value);

}  // namespace qthost
