// Marked-up text broken into lines and drawn. Qt gets only plain letters and formats, never markup.
#pragma once

#include <QFont>
#include <QImage>
#include <QTextLayout>

#include "host/Markup.h"

namespace qthost {

class TextBlock {
 public:
  struct Face {
    QString number;
    QPointF centre;
  };

  // Each face among the runs keeps a square of `faceSize` free.
  TextBlock(const std::vector<host::TextRun>& runs, QFont font, qreal faceSize);

  // Wraps at `width` at the font's full size; the height is what it takes.
  void wrap(qreal width);
  // Wraps, then shrinks the font, then cuts the text short, until it fits.
  void fit(QSizeF box);

  // Never wider than the room it was given: a letter that cannot be broken is cut at the room's edge.
  QSizeF size() const { return {std::min(size_.width(), room_), size_.height()}; }
  // Lines share the block's width by `alignment`: 0 is left, 1 is right.
  void draw(QPainter& painter, QPointF topLeft, qreal alignment) const;
  // For a block drawn from the left.
  QList<Face> faces() const;

 private:
  void breakLines(qreal width, int fontSize, QTextOption::WrapMode mode);
  void cutShort(QSizeF box, int fontSize);
  bool hasFace(const QTextLine& line) const;
  qreal leftOf(const QTextLine& line, int position) const;

  QTextLayout layout_;
  QFont font_;
  qreal faceSize_;
  QMap<int, QString> faceAt_;
  QList<qreal> lineCentres_;
  QSizeF size_;  // as the lines lie, which may be wider than the room
  qreal room_ = 0;
};

}  // namespace qthost
