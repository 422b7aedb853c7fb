// The four shapes that every figure is sculpted from.
#pragma once

#include "qt/scene/sculpt/Shape.h"

namespace qthost {

// A sphere of radius 1, made an ellipsoid by `size`. Its tip is its bottom.
class Ball : public Shape {
  Q_OBJECT

 protected:
  void addSurfaces(const Carving& carving) const override;
};

// A tapering tube with rounded ends, swept along a curve: limbs, locks of hair, horns, shafts.
class Tube : public Shape {
  Q_OBJECT
  // [[x, y, z, radius], ...]
  Q_PROPERTY(QVariantList path MEMBER path_)
  // The section keeps its radius along `wide` and is `flat` times as thick across it.
  Q_PROPERTY(QVariant wide MEMBER wide_)
  Q_PROPERTY(float flat MEMBER flat_)

 protected:
  void addSurfaces(const Carving& carving) const override;

 private:
  QVariantList path_;
  QVariant wide_ = QVariantList{1, 0, 0};
  float flat_ = 1;
};

// A shape whose border can carry a cord.
class EdgedShape : public Shape {
  Q_OBJECT
  Q_PROPERTY(QString edge MEMBER edge_)
  Q_PROPERTY(float edgeWidth MEMBER edgeWidth_)

 protected:
  void addEdge(const Carving& carving, const std::vector<QVector3D>& line) const;

 private:
  QString edge_;
  float edgeWidth_ = 0.008f;
};

// A profile turned about the y axis, wholly or in part: heads, chests, skirts, capes, helmets.
class Lathe : public EdgedShape {
  Q_OBJECT
  // [[y, half width, half depth = half width, z = 0], ...]; the last row is the hem.
  Q_PROPERTY(QVariantList profile MEMBER profile_)
  // Degrees from the front (+z) towards +x.
  Q_PROPERTY(float from MEMBER from_)
  Q_PROPERTY(float to MEMBER to_)
  // Folds deepen towards the hem, which dips by `scallop` at each of them.
  Q_PROPERTY(int folds MEMBER folds_)
  Q_PROPERTY(float foldDepth MEMBER foldDepth_)
  Q_PROPERTY(float scallop MEMBER scallop_)
  // The paint of the inside, which is not drawn without one.
  Q_PROPERTY(QString lining MEMBER lining_)

 public:
  std::vector<QVector4D> rings() const;

 protected:
  void addSurfaces(const Carving& carving) const override;

 private:
  Surface turnRings(const std::vector<QVector4D>& rings) const;
  void addBorder(const Carving& carving, const Surface& surface) const;

  QVariantList profile_;
  float from_ = 0;
  float to_ = 360;
  int folds_ = 0;
  float foldDepth_ = 0.06f;
  float scallop_ = 0;
  QString lining_;
};

// An outline in the xy plane, swollen like a cushion: blades, feathers, ears, emblems, eyes. Its tip is its
// rim.
class Plate : public EdgedShape {
  Q_OBJECT
  // [[x, y], ...] anticlockwise; a third number marks a corner. All of it must be in sight of the centre.
  Q_PROPERTY(QVariantList outline MEMBER outline_)
  // The outline is the right half, from bottom to top, with both ends on x = 0.
  Q_PROPERTY(bool symmetric MEMBER symmetric_)
  // [x, y, 0]; the mean of the outline unless given.
  Q_PROPERTY(QVariant centre MEMBER centre_)
  Q_PROPERTY(float thickness MEMBER thickness_)
  // Lays the plate on the front of a lathe, `lift` above it.
  Q_PROPERTY(qthost::Lathe* onto MEMBER onto_)
  Q_PROPERTY(float lift MEMBER lift_)

 protected:
  void addSurfaces(const Carving& carving) const override;

 private:
  std::vector<QVector3D> rim() const;

  QVariantList outline_;
  bool symmetric_ = false;
  QVariant centre_;
  float thickness_ = 0.01f;
  Lathe* onto_ = nullptr;
  float lift_ = 0.002f;
};

}  // namespace qthost
