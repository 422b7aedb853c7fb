// Draws sprites. An atlas is a folder of SVG files, one for each sprite name.
#pragma once

#include <QCache>
#include <QHash>
#include <QImage>
#include <QMarginsF>
#include <QSvgRenderer>
#include <memory>

namespace qthost {

// An SVG's root element may say how it fills a box of another size:
//   data-slice="24" or "left top right bottom"   these borders keep their size and the middle stretches
//   data-flat="true"                             it has no detail, so a small picture serves any size
// An atlas "items_cn" falls back on "items", and a name without art on the atlas's "fallback".
class Atlases {
 public:
  explicit Atlases(QString folder);

  QImage picture(const QString& atlas, const QString& sprite, QSizeF units, qreal pixelsPerUnit);
  // Forgets the pictures; those on show live on in their textures.
  void clear() { pictures_.clear(); }

 private:
  struct Art {
    QString path;
    QSvgRenderer svg;
    QMarginsF slice;
    bool flat = false;
  };

  Art* artOf(const QString& atlas, const QString& sprite);
  std::shared_ptr<Art> load(const QString& atlas, const QString& sprite) const;
  QImage whole(Art& art, QSize pixels);

  QString folder_;
  QHash<QString, std::shared_ptr<Art>> art_;
  QCache<QString, QImage> pictures_;
};

}  // namespace qthost
