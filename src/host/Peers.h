// What a host implements behind the handles of Objects.h. A peer is an ObjectPeer and whichever of the
// other kinds it can serve. The client never sees these.
#pragma once

#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "host/Values.h"

namespace host {

using Handler = std::function<void()>;

// Whoever holds the anchor must read the pointer in it at each use and not keep the raw one. The
// kinds below do not derive from this class: a host class inherits them beside it, and getting
// from one to the other takes a dynamic_cast.
class ObjectPeer {
 public:
  // Shared with every handle, and emptied when the object goes.
  using Anchor = std::shared_ptr<ObjectPeer*>;

  ObjectPeer() = default;
  // A copied anchor_ would share the original's cell, so the copy's destructor would empty the
  // handles of an object that is still alive.
  ObjectPeer(const ObjectPeer&) = delete;
  ObjectPeer& operator=(const ObjectPeer&) = delete;
  // The derived parts are already destroyed when this runs. A derived class whose teardown can be
  // observed through a handle has to call releaseHandles() earlier itself; emptying twice does no
  // harm.
  virtual ~ObjectPeer() { releaseHandles(); }

  const Anchor& anchor() const { return anchor_; }

  virtual std::string peerName() const = 0;
  virtual void setPeerName(const std::string& name) = 0;
  virtual bool isActive() const = 0;
  virtual void setActive(bool active) = 0;

  virtual ObjectPeer* parentPeer() const = 0;
  // Null stands for the root of the canvas or scene.
  virtual void setParentPeer(ObjectPeer* parent) = 0;
  virtual std::vector<ObjectPeer*> childPeers() const = 0;

  virtual Vec3 localPosition() const = 0;
  virtual void setLocalPosition(Vec3 position) = 0;
  virtual Vec3 localScale() const = 0;
  virtual void setLocalScale(Vec3 scale) = 0;
  virtual Vec3 localRotation() const = 0;
  virtual void setLocalRotation(Vec3 degrees) = 0;

  virtual void destroyNow() = 0;
  virtual void destroyAtFrameEnd() = 0;

  int sceneLayer() const { return layer_; }
  // sceneLayer() is not virtual and reads layer_, so an override must call this one too, or the
  // old number keeps being reported.
  virtual void setSceneLayer(int layer) { layer_ = layer; }

  std::string tag;
  // Empty until somebody sets it. Calling an empty std::function throws std::bad_function_call, so
  // test it first; the same goes for the handlers of the kinds below.
  Handler tapHandler;

 protected:
  // Writes into the shared cell and does not merely drop anchor_: the cell lives on while somebody
  // holds it, and they then read null, not a dangling pointer.
  void releaseHandles() { *anchor_ = nullptr; }

 private:
  Anchor anchor_ = std::make_shared<ObjectPeer*>(this);
  int layer_ = 0;
};

enum class TweenDirection { Forward, Backward };

class WidgetPeer {
 public:
  virtual ~WidgetPeer() = default;
  virtual double widgetWidth() const = 0;
  virtual double widgetHeight() const = 0;
  virtual void setWidgetWidth(double width) = 0;
  virtual void setWidgetHeight(double height) = 0;
  virtual double contentHeight() const = 0;
  virtual void setDepth(int depth) = 0;
  virtual void setWidgetColor(Color color) = 0;
  virtual void setTappable(bool tappable) = 0;
  virtual void playTween(TweenDirection direction) = 0;

  Handler tweenFinishedHandler;
};

class SpritePeer {
 public:
  virtual ~SpritePeer() = default;
  virtual std::string spriteName() const = 0;
  virtual void setSpriteName(const std::string& name) = 0;
  virtual void setAtlasName(const std::string& name) = 0;
};

// Labels and text inputs.
class TextPeer {
 public:
  virtual ~TextPeer() = default;
  virtual std::string textValue() const = 0;
  virtual void setTextValue(const std::string& text) = 0;
};

// Shares TextPeer with InputPeer, so one cast to TextPeer reaches either. The base is not virtual:
// a class that was both would hold two TextPeers, and that cast would yield null.
class LabelPeer : public TextPeer {
 public:
  virtual void setLabelEffectColor(Color color) = 0;
  virtual ObjectPeer* cloneRich(const std::string& text, double maxWidth, const SpritePeer* faceTemplate) = 0;
};

class InputPeer : public TextPeer {
 public:
  virtual void setCharacterLimit(int limit) = 0;

  Handler submitHandler;
};

class TogglePeer {
 public:
  virtual ~TogglePeer() = default;
  virtual bool isOn() const = 0;
  virtual void setOn(bool on) = 0;

  Handler changeHandler;
};

class ButtonPeer {
 public:
  virtual ~ButtonPeer() = default;
  virtual bool isUsable() const = 0;
  virtual void setUsable(bool usable) = 0;
};

class SliderPeer {
 public:
  virtual ~SliderPeer() = default;
  virtual double fraction() const = 0;
  virtual void setFraction(double fraction) = 0;
};

class GridPeer {
 public:
  virtual ~GridPeer() = default;
  virtual double cellWidth() const = 0;
  virtual double cellHeight() const = 0;
  virtual void setCellWidth(double width) = 0;
};

class TablePeer {
 public:
  virtual ~TablePeer() = default;
  virtual double padding() const = 0;
};

class ScrollViewPeer {
 public:
  virtual ~ScrollViewPeer() = default;
  virtual void scrollToStart() = 0;
  virtual void scrollToEnd() = 0;
  virtual double distanceToEnd() const = 0;
};

class TemplatePeer {
 public:
  virtual ~TemplatePeer() = default;
  virtual ObjectPeer* instantiate() = 0;
};

}  // namespace host
