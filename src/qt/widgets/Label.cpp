/*
 * Lays out marked-up text and paints it, with an optional outline, into a picture. A change of
 * content or size leads to measure, which drops the cached block, sets the implicit size and asks
 * for a repaint; a change of look only repaints. block builds the layout again when it is next
 * needed, and both measuring and painting read it. Faces within the text are child sprites placed
 * over it, not part of the picture.
 */
#include "qt/widgets/Label.h"

#include <QPainter>
#include <QScopedValueRollback>

#include "qt/widgets/Sprites.h"

namespace qthost {
namespace {

constexpr qreal kLineBox = 1.4;
// Room around the letters for the outline, and for glyphs that reach out of their line.
constexpr qreal kInkMargin = 5;
constexpr qreal kOutlineWidth = 1.4;
constexpr qreal kLongestSide = 8192;
constexpr QChar kZeroWidthSpace{0x200B};
// Beyond anything that a label draws.
constexpr qreal kFarOut = 1e9;

// Text rarely lands on whole pixels; drawn twice as fine, it looks the same wherever it stands.
qreal oversampled(qreal pixelsPerUnit) { return pixelsPerUnit < 2 ? pixelsPerUnit * 2 : pixelsPerUnit; }

QImage outlined(const QImage& letters, const QColor& color, qreal pixels) {
  QImage silhouette = letters;
  QPainter painter(&silhouette);
  // Keeps the letters' coverage but replaces their colours with the outline's, made opaque for
  // now.
  painter.setCompositionMode(QPainter::CompositionMode_SourceIn);
  painter.fillRect(silhouette.rect(), QColor(color.rgb()));
  painter.end();

  QImage image(letters.size(), letters.format());
  image.fill(Qt::transparent);
  painter.begin(&image);
  constexpr int kDirections = 8;
  for (int direction = 0; direction < kDirections; ++direction) {
    painter.drawImage(QLineF::fromPolar(pixels, direction * 360.0 / kDirections).p2().toPoint(), silhouette);
  }
  // The outline's alpha is applied once, after the eight copies are merged; drawn with it, they
  // would grow darker where they overlap.
  painter.setCompositionMode(QPainter::CompositionMode_DestinationIn);
  painter.fillRect(image.rect(), color);
  painter.setCompositionMode(QPainter::CompositionMode_SourceOver);
  painter.drawImage(0, 0, letters);
  return image;
}

}  // namespace

Label::Label(QQuickItem* parent) : Node(parent) {
  setFlag(ItemHasContents);
  connect(this, &Label::contentChanged, this, &Label::measure);
  connect(this, &Label::lookChanged, this, &Node::repaint);
}

std::string Label::plainText() const { return host::plainText(textValue(), faceMode()); }

host::ObjectPeer* Label::cloneRich(const std::string& text, double maxWidth,
                                   const host::SpritePeer* faceTemplate) {
  auto* rich = new Label;
  rich->setActive(false);
  rich->setObjectName(objectName());
  rich->setTransformOrigin(TopLeft);
  rich->setLocalPosition(localPosition());
  rich->setProperty("color", color());
  rich->family_ = family_;
  rich->fontSize_ = fontSize_;
  rich->bold_ = bold_;
  rich->effectColor_ = effectColor_;
  rich->align_ = TopLeft;
  rich->fit_ = Hug;
  rich->maxWidth_ = maxWidth;
  if (const auto* face = dynamic_cast<const Sprite*>(faceTemplate)) {
    rich->faceStyle_ = FaceStyle{face->objectName(), face->atlas(), face->width()};
  }
  // Assigning the member sends no contentChanged, so the clone has to be measured by hand, after
  // the fields that its layout depends on are set.
  rich->text_ = QString::fromStdString(text);
  rich->measure();
  rich->setParentPeer(parentNode());
  return rich;
}

QFont Label::font() const {
  QFont font(QStringList{family_, "Noto Sans CJK SC", "Noto Color Emoji"});
  font.setPixelSize(fontSize_);
  font.setBold(bold_);
  // Hinting would fit glyphs to the pixels of one size, while this layout is drawn at many scales.
  font.setHintingPreference(QFont::PreferNoHinting);
  font.setStyleStrategy(QFont::NoSubpixelAntialias);
  return font;
}

// A font size of 18 gives 25.2, rounded to 25.
qreal Label::lineBoxHeight() const { return std::round(fontSize_ * kLineBox); }

std::vector<host::TextRun> Label::runs() const {
  std::vector<host::TextRun> runs = host::parseMarkup(textValue(), faceMode());
  // Replacing an empty string would match between all characters. With "/" to break after, "a/b"
  // gets an invisible place to break behind the slash.
  if (breakAfter_.isEmpty()) return runs;
  for (host::TextRun& run : runs)
    run.text =
        QString::fromStdString(run.text).replace(breakAfter_, breakAfter_ + kZeroWidthSpace).toStdString();
  return runs;
}

const TextBlock& Label::block() {
  if (block_) return *block_;
  block_.emplace(runs(), font(), faceStyle_ ? faceStyle_->size : 0);
  // A hugging label ignores its own width and wraps at maxWidth_, as does one whose width was
  // never set.
  const qreal room = widthValid() && fit_ != Hug ? width() : maxWidth_;
  if (fit_ == Shrink) {
    block_->fit({room, heightValid() ? height() : lineBoxHeight()});
  } else {
    block_->wrap(room);
  }
  return *block_;
}

void Label::measure() {
  // Properties are still being set until then; componentComplete measures once they are in.
  if (!isComponentComplete()) return;
  // Setting the implicit size can change the real one and so call resized, which must not start
  // another measure from within this one.
  const QScopedValueRollback guard(measuring_, true);
  block_.reset();
  // A label with a box of its own breaks its lines only when it is drawn.
  if (fit_ != Shrink) {
    setImplicitSize(block().size().width(), block().size().height());
  } else {
    setImplicitSize(widthValid() ? 0 : block().size().width(), lineBoxHeight());
  }
  if (faceStyle_) placeFaces();
  repaint();
}

void Label::placeFaces() {
  // Clears the label's child nodes whatever they are, so a label with a face style cannot keep
  // children of its own.
  for (Node* earlier : childNodes()) earlier->destroyNow();
  for (const TextBlock::Face& face : block().faces()) {
    auto* image = new Sprite;
    image->setObjectName(faceStyle_->name);
    image->setAtlasName(faceStyle_->atlas.toStdString());
    image->setSpriteName(face.number.toStdString());
    image->setSize({faceStyle_->size, faceStyle_->size});
    image->setLocalPosition({face.centre.x(), -face.centre.y()});
    image->setParentPeer(this);
  }
}

void Label::resized() {
  if (!measuring_) measure();
}

void Label::componentComplete() {
  Node::componentComplete();
  measure();
}

// A label taller than the part of it that is kept near its view is drawn only in that band: rows of the
// picture that it would have whole, so that what shows is the same wherever the band was cut.
Node::Picture Label::paint(qreal pixelsPerUnit) {
  if (text_.isEmpty()) return {};
  const QSizeF text = block().size();
  // align_ counts nine places row by row: 5 is row 1, column 2, which puts half of the spare
  // height above the text and the whole spare width to its left.
  const auto [row, column] = std::div(static_cast<int>(align_), 3);
  const QPointF topLeft((width() - text.width()) * column / 2, (height() - text.height()) * row / 2);
  const QRectF rect = QRectF(topLeft, text) + (QMarginsF() + kInkMargin);
  const std::optional<QRectF> kept = keptPart();
  const bool inBands = kept && !kept->isEmpty() && rect.height() > kept->height();
  const qreal longest = inBands ? rect.width() : std::max(rect.width(), rect.height());
  // At 1.5 pixels per unit text is drawn at 3, but a side of 4096 units holds it to 2. In bands
  // the height does not count, as it is cut below.
  const qreal fineness = std::min(oversampled(pixelsPerUnit), kLongestSide / longest);
  const QSize whole = (rect.size() * fineness).toSize().expandedTo({1, 1});

  int first = 0;
  int last = whole.height();
  if (inBands) {
    const qreal rowsPerUnit = whole.height() / rect.height();
    // Rounded outwards to cover the kept part, and clamped so that at least one row remains even
    // when that part lies beyond the label.
    first = std::clamp(qFloor((kept->top() - rect.top()) * rowsPerUnit), 0, whole.height() - 1);
    last = std::clamp(qCeil((kept->bottom() - rect.top()) * rowsPerUnit), first + 1, whole.height());
    // A view that is itself very tall at a fine scale still gets no picture beyond the longest side.
    last = std::min(last, first + static_cast<int>(kLongestSide));
  }
  // The outline of a row reaches a few rows beyond it.
  const int reach = effectColor_.alpha() > 0 ? qCeil(kOutlineWidth * fineness) + 1 : 0;
  // The extra rows let letters just outside the band cast their outline into it; they are cut off
  // again after outlining.
  const int top = std::max(0, first - reach);
  const int bottom = std::min(whole.height(), last + reach);

  QImage image(QSize(whole.width(), bottom - top), QImage::Format_ARGB32_Premultiplied);
  image.fill(Qt::transparent);
  QPainter painter(&image);
  painter.setRenderHints(QPainter::Antialiasing | QPainter::SmoothPixmapTransform);
  // Comes before the scaling, so top is counted in rows of pixels and not in units.
  painter.translate(0, -top);
  painter.scale(fineness, fineness);
  painter.setPen(color());
  block().draw(painter, {kInkMargin, kInkMargin}, column / 2.0);
  painter.end();
  if (effectColor_.alpha() > 0) image = outlined(image, effectColor_, kOutlineWidth * fineness);
  if (top != first || bottom != last) image = image.copy(0, first - top, whole.width(), last - first);
  if (!inBands) return {image, rect};

  const qreal unitsPerRow = rect.height() / whole.height();
  const QRectF band(rect.left(), rect.top() + first * unitsPerRow, rect.width(),
                    (last - first) * unitsPerRow);
  // The span over which this band needs no new cut. At the label's first or last row it reaches
  // far out, since there is no more text to show on that side.
  const qreal wholeFrom = first == 0 ? -kFarOut : band.top();
  const qreal wholeTo = last == whole.height() ? kFarOut : band.bottom();
  return {image, band, QRectF(QPointF(-kFarOut, wholeFrom), QPointF(kFarOut, wholeTo))};
}

}  // namespace qthost
