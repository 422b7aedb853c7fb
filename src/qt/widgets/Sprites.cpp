/*
 * Draws atlas pictures and recolours them in memory to show a widget's state. Sprite::paint()
 * fetches the picture and tints it, and Button::paint() darkens or greys that result. State
 * setters drop calls that change nothing, except the slider's, which always signals. A toggle
 * builds on the button and also switches off the others of its group.
 */
#include "qt/widgets/Sprites.h"

#include <span>

#include "qt/widgets/Canvas.h"

namespace qthost {
namespace {

constexpr qreal kPressedScale = 0.96;
const QColor kPressedTint(200, 200, 200);

template <class Recolor>
void recolor(QImage& image, Recolor change) {
  if (image.isNull()) return;
  // Takes the pixels as 32 bits each. bits() detaches a shared QImage, so other holders of the
  // same picture keep their colours.
  for (QRgb& pixel : std::span(reinterpret_cast<QRgb*>(image.bits()), image.sizeInBytes() / sizeof(QRgb))) {
    pixel = change(pixel);
  }
}

void tint(QImage& image, const QColor& color) {
  if (color == Qt::white) return;
  // The factors are premultiplied too: white at alpha 128 turns an opaque white pixel into 128 in
  // all four channels.
  recolor(image, [by = qPremultiply(color.rgba())](QRgb pixel) {
    return qRgba(qRed(pixel) * qRed(by) / 255, qGreen(pixel) * qGreen(by) / 255,
                 qBlue(pixel) * qBlue(by) / 255, qAlpha(pixel) * qAlpha(by) / 255);
  });
}

void greyOut(QImage& image) {
  recolor(image, [](QRgb pixel) {
    const int grey = qGray(pixel) * 3 / 5;
    return qRgba(grey, grey, grey, qAlpha(pixel));
  });
}

}  // namespace

Sprite::Sprite(QQuickItem* parent) : Node(parent) {
  setFlag(ItemHasContents);
  connect(this, &Sprite::artChanged, this, &Node::repaint);
}

Node::Picture Sprite::paint(qreal pixelsPerUnit) {
  if (sprite_.isEmpty()) return {};
  QImage image = Canvas::get().atlases().picture(atlas_, sprite_, size(), pixelsPerUnit);
  tint(image, color());
  return {image, box()};
}

void Slider::setFraction(double fraction) {
  // NaN fails the comparison and so becomes 0, as negative values do.
  value_ = fraction > 0 ? std::min(fraction, 1.0) : 0;
  emit valueChanged();
}

void Button::setUsable(bool usable) {
  if (std::exchange(usable_, usable) == usable) return;
  repaint();
  emit usableChanged();
}

void Button::setPressed(bool pressed) {
  pressed = pressed && usable_;
  if (std::exchange(pressed_, pressed) == pressed) return;
  setScale(pressed ? kPressedScale : 1);
  repaint();
}

void Button::tapAt(QPointF point) {
  if (usable_) Sprite::tapAt(point);
}

Node::Picture Button::paint(qreal pixelsPerUnit) {
  Picture picture = Sprite::paint(pixelsPerUnit);
  if (pressed_) tint(picture.image, kPressedTint);
  if (!usable_) greyOut(picture.image);
  return picture;
}

void Toggle::setOn(bool on) {
  if (std::exchange(on_, on) == on) return;
  // While QML is still loading, the group and the parents may not be set yet. The others go off
  // before this toggle's own handler runs, and setOn(false) never comes back here, so the
  // recursion ends there.
  if (on && isComponentComplete()) switchOffRestOfGroup();
  emit valueChanged();
  if (const host::Handler handler = changeHandler) handler();
}

void Toggle::tapAt(QPointF point) {
  if (!isUsable()) return;
  // In a group a tap can only switch on; tapping the lit toggle changes nothing but still counts
  // as a tap below.
  setOn(!group_.isEmpty() || !on_);
  // The change handler may have hidden the toggle by now, and then the tap goes no further.
  if (isShown()) Button::tapAt(point);
}

void Toggle::switchOffRestOfGroup() {
  if (group_.isEmpty()) return;
  Node* screen = this;
  while (screen->parentPeer()) screen = screen->parentNode();
  for (Toggle* other : screen->findChildren<Toggle*>()) {
    if (other != this && other->group_ == group_) other->setOn(false);
  }
}

}  // namespace qthost
