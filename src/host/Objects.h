// Handles on scene objects and widgets. They are cheap to copy and outlive their object safely: on an
// object that is gone, or is not of the handle's kind, setters do nothing and getters answer a blank.
#pragma once

#include <string_view>

#include "host/Peers.h"

namespace host {

class Object {
 public:
  Object() = default;
  explicit Object(const ObjectPeer* peer) : anchor_(peer ? peer->anchor() : nullptr) {}

  explicit operator bool() const { return peer() != nullptr; }
  bool operator==(const Object& other) const { return peer() == other.peer(); }

  // The same object through a handle of another kind.
  template <class Kind>
  Kind as() const {
    return Kind(peer());
  }

  std::string name() const;
  void setName(const std::string& name) const;

  // The object's own switch; it is drawn only while its ancestors are active too.
  bool isActive() const;
  void setActive(bool active) const;

  Object parent() const;
  // Keeps the local position, and makes the object the last child. An empty parent is the root.
  void setParent(const Object& parent) const;
  // Item templates are not among them.
  std::vector<Object> children() const;
  // The first descendant of that name, depth first.
  Object find(std::string_view name) const;
  // Builds a copy of the item template of that name among the descendants, under the template's parent.
  Object cloneItem(std::string_view templateName) const;

  // Relative to the parent's pivot, with y up.
  Vec3 position() const;
  void setPosition(Vec3 position) const;
  double x() const { return position().x; }
  double y() const { return position().y; }
  void setX(double x) const;
  void setY(double y) const;
  Vec3 scale() const;
  void setScale(Vec3 scale) const;
  Vec3 rotation() const;
  void setRotation(Vec3 degrees) const;

  int layer() const;
  void setLayer(int layer) const;
  std::string tag() const;
  void setTag(const std::string& tag) const;

  // Replaces the object's earlier tap handler.
  void onTap(Handler handler) const;

  void destroy() const;  // at the end of the frame
  void destroyImmediate() const;

  // For hosts: the peer as the given kind, or null.
  template <class Peer = ObjectPeer>
  Peer* peer() const {
    return anchor_ ? dynamic_cast<Peer*>(*anchor_) : nullptr;
  }

 private:
  ObjectPeer::Anchor anchor_;
};

// Any object of a screen. Sizes and positions can be read right after the change that moves them.
class Widget : public Object {
 public:
  using Object::Object;

  double width() const;
  double height() const;
  void setWidth(double width) const;
  void setHeight(double height) const;
  // From the top to the bottom of all that is active in and below the widget.
  double contentHeight() const;

  // Among siblings a greater depth is drawn later.
  void setDepth(int depth) const;
  // A label's text colour; a sprite's tint.
  void setColor(Color color) const;
  // An untappable widget lets taps through to what lies beneath.
  void setTappable(bool tappable) const;

  // Plays the tween that the screen asset gives this widget.
  void playTween(TweenDirection direction) const;
  // Replaces the earlier handler; an empty one removes it.
  void onTweenFinished(Handler handler) const;
};

class Sprite : public Widget {
 public:
  using Widget::Widget;

  std::string spriteName() const;
  // The empty name draws nothing; a name without art draws the atlas's fallback.
  void setSpriteName(const std::string& name) const;
  void setAtlas(const std::string& atlas) const;
};

class Label : public Widget {
 public:
  using Widget::Widget;

  // Bracket markup; see Markup.h.
  std::string text() const;
  void setText(const std::string& text) const;
  void setEffectColor(Color color) const;

  // A new, inactive sibling in this label's style, with its top left as pivot and as wide as its text
  // takes, wrapped at `maxWidth`. Faces are drawn as copies of `faceTemplate`.
  Label CreateRichUILabel(const std::string& text, double maxWidth, const Sprite& faceTemplate) const;
};

class Texture : public Sprite {
 public:
  using Sprite::Sprite;
};

class Button : public Sprite {
 public:
  using Sprite::Sprite;

  // A disabled button is drawn grey and swallows its taps.
  bool isEnabled() const;
  void setEnabled(bool enabled) const;
};

class Toggle : public Button {
 public:
  using Button::Button;

  bool value() const;
  void setValue(bool on) const;
  // Runs on every change, by a tap or by setValue.
  void onChange(Handler handler) const;
};

class Slider : public Sprite {
 public:
  using Sprite::Sprite;

  double value() const;
  // Kept between 0 and 1.
  void setValue(double fraction) const;
};

class Input : public Widget {
 public:
  using Widget::Widget;

  std::string text() const;
  void setText(const std::string& text) const;
  void setCharacterLimit(int limit) const;
  // Runs when the player presses Enter.
  void onSubmit(Handler handler) const;
};

// Keeps its active children in cells, in child order, without being asked.
class Grid : public Widget {
 public:
  using Widget::Widget;

  double cellWidth() const;
  double cellHeight() const;
  void setCellWidth(double width) const;
};

// Keeps its active children stacked by their heights, without being asked.
class Table : public Widget {
 public:
  using Widget::Widget;

  // The room above and below each child.
  double padding() const;
};

class ScrollView : public Widget {
 public:
  using Widget::Widget;

  void resetPosition() const;
  void scrollToEnd() const;
  // How far the view can still scroll on; 0 at the end, and when everything fits.
  double distanceToEnd() const;
};

}  // namespace host
