#include "qt/widgets/TextBlock.h"

#include <QFontMetricsF>
#include <QGlyphRun>
#include <QPainter>
#include <cmath>

namespace qthost {
namespace {

// Lines have one pitch whatever script they hold, so that a layout looks the same in every language.
constexpr qreal kLinePitch = 1.28;
constexpr qreal kBaselineBelowCentre = 0.36;
constexpr qreal kSmallestShare = 0.6;
constexpr qsizetype kMostLetters = 6000;

// Stands in for a face, unseen. A line may break on either side of an em dash.
constexpr QChar kFaceStandIn{0x2014};
constexpr QChar kEllipsis{0x2026};
// Beyond any ink that a line can hold.
constexpr qreal kFarOut = 100'000;

QTextCharFormat formatOf(const host::TextStyle& style) {
  QTextCharFormat format;
  if (style.color) format.setForeground(QColor::fromRgb(*style.color));
  if (style.bold) format.setFontWeight(QFont::Bold);
  if (style.italic) format.setFontItalic(true);
  if (style.underline) format.setFontUnderline(true);
  return format;
}

QTextCharFormat faceFormat(const QFont& font, qreal faceSize) {
  QTextCharFormat format;
  format.setForeground(Qt::transparent);
  format.setFontLetterSpacingType(QFont::AbsoluteSpacing);
  format.setFontLetterSpacing(faceSize - QFontMetricsF(font).horizontalAdvance(kFaceStandIn));
  return format;
}

}  // namespace

TextBlock::TextBlock(const std::vector<host::TextRun>& runs, QFont font, qreal faceSize)
    : font_(std::move(font)), faceSize_(faceSize) {
  QString text;
  QList<QTextLayout::FormatRange> formats;
  for (const host::TextRun& run : runs) {
    const int start = static_cast<int>(text.size());
    if (start >= kMostLetters) break;
    if (run.isFace) faceAt_[start] = QString::fromStdString(run.text);
    text += run.isFace ? kFaceStandIn : QString::fromStdString(run.text).left(kMostLetters - start);
    const QTextCharFormat format = run.isFace ? faceFormat(font_, faceSize) : formatOf(run.style);
    if (format.propertyCount() > 0) formats.append({start, static_cast<int>(text.size()) - start, format});
  }
  layout_.setText(text.replace('\n', QChar::LineSeparator));
  layout_.setFormats(formats);
  layout_.setCacheEnabled(true);
}

void TextBlock::wrap(qreal width) {
  breakLines(width, font_.pixelSize(), QTextOption::WrapAtWordBoundaryOrAnywhere);
}

void TextBlock::fit(QSizeF box) {
  const int smallest = qCeil(font_.pixelSize() * kSmallestShare);
  for (int fontSize = font_.pixelSize(); fontSize >= smallest; --fontSize) {
    breakLines(box.width(), fontSize, QTextOption::WordWrap);
    // One line is never too high: a box is often drawn tight around its letters.
    const bool lowEnough = layout_.lineCount() <= 1 || size_.height() <= box.height();
    if (lowEnough && size_.width() <= std::ceil(box.width())) return;
  }
  cutShort(box, smallest);
}

void TextBlock::cutShort(QSizeF box, int fontSize) {
  const int mostLines = std::max(1, static_cast<int>(box.height() / (fontSize * kLinePitch)));
  const auto mode = mostLines == 1 ? QTextOption::WrapAnywhere : QTextOption::WrapAtWordBoundaryOrAnywhere;
  breakLines(box.width(), fontSize, mode);
  if (layout_.lineCount() <= mostLines) return;
  const QString text = layout_.text();
  for (int kept = layout_.lineAt(mostLines).textStart(); kept > 0 && layout_.lineCount() > mostLines;) {
    kept = layout_.previousCursorPosition(kept);
    layout_.setText(text.left(kept) + kEllipsis);
    breakLines(box.width(), fontSize, mode);
  }
}

void TextBlock::breakLines(qreal width, int fontSize, QTextOption::WrapMode mode) {
  QFont font = font_;
  font.setPixelSize(fontSize);
  QTextOption option(Qt::AlignLeft | Qt::AlignAbsolute);
  option.setWrapMode(mode);
  option.setUseDesignMetrics(true);
  layout_.setFont(font);
  layout_.setTextOption(option);

  size_ = {0, 0};
  lineCentres_.clear();
  layout_.beginLayout();
  for (QTextLine line = layout_.createLine(); line.isValid(); line = layout_.createLine()) {
    line.setLineWidth(width);
    const qreal pitch = std::max(fontSize * kLinePitch, hasFace(line) ? faceSize_ : 0);
    lineCentres_.append(size_.height() + pitch / 2);
    line.setPosition({0, lineCentres_.last() + fontSize * kBaselineBelowCentre - line.ascent()});
    size_ = {std::max(size_.width(), line.naturalTextWidth()), size_.height() + pitch};
  }
  layout_.endLayout();
  size_ = {std::ceil(size_.width()), std::round(size_.height())};
  room_ = std::ceil(width);
}

bool TextBlock::hasFace(const QTextLine& line) const {
  const auto face = faceAt_.lowerBound(line.textStart());
  return face != faceAt_.end() && face.key() < line.textStart() + line.textLength();
}

void TextBlock::draw(QPainter& painter, QPointF topLeft, qreal alignment) const {
  const qreal width = size().width();
  painter.save();
  // Only a line wider than the room is cut, and only at its end: ink that reaches a little out of a line
  // that fits stays, and so do the marks above and below the letters.
  if (size_.width() > width) {
    painter.setClipRect(QRectF(topLeft.x() - kFarOut, topLeft.y() - kFarOut, width + kFarOut, 2 * kFarOut),
                        Qt::IntersectClip);
  }
  for (int index = 0; index < layout_.lineCount(); ++index) {
    const QTextLine line = layout_.lineAt(index);
    const qreal free = std::max(0.0, width - line.naturalTextWidth());
    line.draw(&painter, topLeft + QPointF(free * alignment, 0));
  }
  painter.restore();
}

// The stand-in's own glyph tells where it lies. A cursor's x would not: in a right-to-left run it is the
// letter's right edge.
qreal TextBlock::leftOf(const QTextLine& line, int position) const {
  const QList<QGlyphRun> runs = line.glyphRuns(position, 1);
  if (runs.isEmpty() || runs.first().positions().isEmpty()) return line.cursorToX(position);
  return runs.first().positions().first().x();
}

QList<TextBlock::Face> TextBlock::faces() const {
  QList<Face> faces;
  for (const auto& [position, number] : faceAt_.asKeyValueRange()) {
    const QTextLine line = layout_.lineForTextPosition(position);
    if (!line.isValid()) continue;
    const qreal left = leftOf(line, position);
    // A face past the edge of the room is cut off with the letters that pushed it there.
    if (left + faceSize_ > size().width()) continue;
    faces.append({number, {left + faceSize_ / 2, lineCentres_[line.lineNumber()]}});
  }
  return faces;
}

}  // namespace qthost
