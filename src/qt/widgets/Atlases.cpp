/*
 * Finds the SVG for a sprite, renders it at the size asked for and, where it has a slice,
 * stretches it in nine parts. picture gets the parsed file from artOf, which tries the fallbacks
 * through load, and then has whole render it. Parsed files stay in art_ for the life of the
 * object, while rendered pictures sit in a cache limited by bytes, which clear empties.
 */
#include "qt/widgets/Atlases.h"

#include <QFile>
#include <QPainter>
#include <QXmlStreamReader>
#include <array>

#include "host/AssetName.h"
#include "host/Log.h"

namespace qthost {
namespace {

// The cache is for the pictures that many widgets share, such as frames and icons. A large one, such as a
// background, stands once on one screen and is drawn again when that screen opens again.
constexpr qsizetype kCacheBytes = 4 * 1024 * 1024;
// At four bytes a pixel, 256 by 256 is the largest square that is kept.
constexpr qsizetype kLargestCachedBytes = 256 * 1024;
constexpr QSize kLargestPicture{4096, 4096};
const QString kChinaSuffix = QStringLiteral("_cn");

QImage blank(QSize pixels) {
  QImage image(pixels, QImage::Format_ARGB32_Premultiplied);
  image.fill(Qt::transparent);
  return image;
}

// One number serves all four borders. A missing attribute, or text that is neither four parts nor
// one number, reads as 0, which picture takes as no slice.
QMarginsF parseSlice(QStringView text) {
  const auto parts = text.split(u' ', Qt::SkipEmptyParts);
  if (parts.size() == 4)
    return {parts[0].toDouble(), parts[1].toDouble(), parts[2].toDouble(), parts[3].toDouble()};
  return QMarginsF() + text.toDouble();
}

// The four edges of the three bands along one axis. Borders give way in a box too small for them.
std::array<int, 4> bands(int size, int first, int last) {
  // Borders of 20 and 10 in a box of 15 become 10 and 5, which keeps their ratio and leaves no
  // middle.
  if (first + last > size) {
    first = first * size / (first + last);
    last = size - first;
  }
  return {0, first, size - last, size};
}

QImage sliced(const QImage& source, QMargins borders, QSize pixels) {
  const auto fromX = bands(source.width(), borders.left(), borders.right());
  const auto fromY = bands(source.height(), borders.top(), borders.bottom());
  const auto toX = bands(pixels.width(), borders.left(), borders.right());
  const auto toY = bands(pixels.height(), borders.top(), borders.bottom());
  QImage image = blank(pixels);
  QPainter painter(&image);
  painter.setRenderHint(QPainter::SmoothPixmapTransform);
  painter.setCompositionMode(QPainter::CompositionMode_Source);
  for (int row = 0; row < 3; ++row) {
    for (int column = 0; column < 3; ++column) {
      const auto cell = [&](const auto& xs, const auto& ys) {
        return QRect(xs[column], ys[row], xs[column + 1] - xs[column], ys[row + 1] - ys[row]);
      };
      const QRect from = cell(fromX, fromY);
      const QRect to = cell(toX, toY);
      if (!from.isEmpty() && !to.isEmpty()) painter.drawImage(to, source, from);
    }
  }
  return image;
}

}  // namespace

Atlases::Atlases(QString folder) : folder_(std::move(folder)), pictures_(kCacheBytes) {}

QImage Atlases::picture(const QString& atlas, const QString& sprite, QSizeF units, qreal pixelsPerUnit) {
  const QSize pixels = (units * pixelsPerUnit).toSize().boundedTo(kLargestPicture);
  Art* art = pixels.isEmpty() ? nullptr : artOf(atlas, sprite);
  if (!art) return {};
  // Comes before the slice, so a flat sprite with borders is not sliced.
  if (art->flat) return whole(*art, art->svg.defaultSize());
  if (art->slice.isNull()) return whole(*art, pixels);
  // The source is rendered at its natural size in the same pixels per unit as the box, so a border
  // of 24 units at a scale of 2 is 48 pixels in both and its corners are copied unstretched.
  const QImage source = whole(*art, (QSizeF(art->svg.defaultSize()) * pixelsPerUnit).toSize());
  return sliced(source, (art->slice * pixelsPerUnit).toMargins(), pixels);
}

Atlases::Art* Atlases::artOf(const QString& atlas, const QString& sprite) {
  const QString key = atlas + '/' + sprite;
  // The key is the name asked for, even when a fallback was found. A search that found nothing is
  // remembered as null, so neither the files nor the warning come up again.
  if (const auto known = art_.constFind(key); known != art_.cend()) return known->get();

  const QString common = atlas.endsWith(kChinaSuffix) ? atlas.chopped(kChinaSuffix.size()) : atlas;
  auto art = load(atlas, sprite);
  if (!art && common != atlas) art = load(common, sprite);
  if (!art) {
    host::logWarn("The atlas ", common.toStdString(), " has no sprite ", sprite.toStdString());
    art = load(common, "fallback");
  }
  if (!art) art = load("ui", "fallback");
  return (art_[key] = art).get();
}

std::shared_ptr<Atlases::Art> Atlases::load(const QString& atlas, const QString& sprite) const {
  // A name that isAssetName turns down never becomes part of a path and counts as having no art.
  if (!host::isAssetName(atlas.toStdString()) || !host::isAssetName(sprite.toStdString())) return nullptr;
  QFile file(QString("%1/%2/%3.svg").arg(folder_, atlas, sprite));
  if (!file.open(QIODevice::ReadOnly)) return nullptr;
  const QByteArray text = file.readAll();
  auto art = std::make_shared<Art>();
  art->path = file.fileName();
  if (!art->svg.load(text)) return nullptr;

  QXmlStreamReader xml(text);
  xml.readNextStartElement();
  const QXmlStreamAttributes attributes = xml.attributes();
  art->slice = parseSlice(attributes.value("data-slice"));
  // The presence of the attribute decides, so data-flat="false" is flat too.
  art->flat = attributes.hasAttribute("data-flat");
  return art;
}

QImage Atlases::whole(Art& art, QSize pixels) {
  if (pixels.isEmpty()) return {};
  // Keyed by file and not by sprite name, so names that fall back on the same file share its
  // pictures.
  const QString key = QString("%1x%2 %3").arg(pixels.width()).arg(pixels.height()).arg(art.path);
  if (const QImage* cached = pictures_.object(key)) return *cached;
  QImage image = blank(pixels);
  {
    QPainter painter(&image);
    painter.setRenderHint(QPainter::SmoothPixmapTransform);
    art.svg.render(&painter, image.rect());
  }
  // The cache owns the copy, which shares its pixels with the image returned, and may drop it at a
  // later insert.
  if (image.sizeInBytes() <= kLargestCachedBytes) pictures_.insert(key, new QImage(image), image.sizeInBytes());
  return image;
}

}  // namespace qthost
