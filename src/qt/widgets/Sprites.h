// The widgets that are drawn from an atlas.
#pragma once

#include "qt/widgets/Node.h"

namespace qthost {

class Sprite : public Node, public host::SpritePeer {
  Q_OBJECT
  Q_PROPERTY(QString sprite MEMBER sprite_ NOTIFY artChanged)
  Q_PROPERTY(QString atlas MEMBER atlas_ NOTIFY artChanged)

 public:
  explicit Sprite(QQuickItem* parent = nullptr);

  const QString& atlas() const { return atlas_; }

  std::string spriteName() const override { return sprite_.toStdString(); }
  void setSpriteName(const std::string& name) override {
    setProperty("sprite", QString::fromStdString(name));
  }
  void setAtlasName(const std::string& name) override { setProperty("atlas", QString::fromStdString(name)); }

 signals:
  void artChanged();

 protected:
  Picture paint(qreal pixelsPerUnit) override;

 private:
  QString sprite_;
  QString atlas_ = QStringLiteral("ui");
};

// A large picture of its own, such as a background or the scene's render texture.
class Texture : public Sprite {
  Q_OBJECT

 public:
  void onDrag(std::function<void(QPointF distance)> handler) { dragHandler_ = std::move(handler); }
  bool takesDrags() const override { return static_cast<bool>(dragHandler_); }
  void dragBy(QPointF distance) override { dragHandler_(distance); }

 private:
  std::function<void(QPointF)> dragHandler_;
};

// Its theme draws the fill from `value`.
class Slider : public Sprite, public host::SliderPeer {
  Q_OBJECT
  Q_PROPERTY(qreal value READ fraction WRITE setFraction NOTIFY valueChanged)

 public:
  double fraction() const override { return value_; }
  void setFraction(double fraction) override;

 signals:
  void valueChanged();

 private:
  double value_ = 0;
};

// Sinks and darkens while pressed, and is grey while it cannot be used.
class Button : public Sprite, public host::ButtonPeer {
  Q_OBJECT
  Q_PROPERTY(bool usable READ isUsable WRITE setUsable NOTIFY usableChanged)

 public:
  bool isUsable() const override { return usable_; }
  void setUsable(bool usable) override;

  bool takesTaps() const override { return true; }
  void setPressed(bool pressed) override;
  void tapAt(QPointF point) override;

 signals:
  void usableChanged();

 protected:
  Picture paint(qreal pixelsPerUnit) override;

 private:
  bool usable_ = true;
  bool pressed_ = false;
};

// A tap flips it. Of the toggles on one screen that name the same `group`, a tap makes it the one that is on.
class Toggle : public Button, public host::TogglePeer {
  Q_OBJECT
  Q_PROPERTY(bool value READ isOn WRITE setOn NOTIFY valueChanged)
  Q_PROPERTY(QString group MEMBER group_)

 public:
  bool isOn() const override { return on_; }
  void setOn(bool on) override;
  void tapAt(QPointF point) override;

 signals:
  void valueChanged();

 private:
  void switchOffRestOfGroup();

  bool on_ = false;
  QString group_;
};

}  // namespace qthost
