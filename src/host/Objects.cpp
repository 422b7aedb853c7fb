/*
 * Forwards what the handles offer to the peers behind them. The peer is looked up afresh for each
 * call, so a handle whose object has gone or is of another kind gets a blank or has no effect.
 * Methods go through call, and writes to fields through assign. Searches walk the child peers and
 * tell item templates from ordinary objects: find answers with the latter, cloneItem copies the
 * former.
 */
#include "host/Objects.h"

#include <type_traits>

namespace host {
namespace {

// Calls the method when the object lives and is of that kind; else answers the result type's blank.
template <class Peer, class Method, class... Args>
auto call(const Object& object, Method Peer::*method, Args&&... args) {
  using Result = std::invoke_result_t<Method Peer::*, Peer*, Args...>;
  // Peer comes from the method pointer, not from the handle's class. The blank is Result(): false,
  // 0, an empty string or a null peer, and for void nothing.
  Peer* peer = object.peer<Peer>();
  return peer ? (peer->*method)(std::forward<Args>(args)...) : Result();
}

// Both parameters must give the same Value, with no conversion: a string literal for a std::string
// field does not compile. With no peer the value is dropped.
template <class Peer, class Value>
void assign(const Object& object, Value Peer::*field, Value value) {
  if (Peer* peer = object.peer<Peer>()) peer->*field = std::move(value);
}

bool isTemplate(const ObjectPeer* object) { return dynamic_cast<const TemplatePeer*>(object) != nullptr; }

// Tests a child, then all that lies below it, before its next sibling; the root itself is not
// tested. If A holds an X and a later sibling is also called X, the X inside A wins.
template <class Predicate>
ObjectPeer* findBelow(const ObjectPeer* root, const Predicate& matches) {
  if (!root) return nullptr;
  for (ObjectPeer* child : root->childPeers()) {
    if (matches(*child)) return child;
    if (ObjectPeer* found = findBelow(child, matches)) return found;
  }
  return nullptr;
}

}  // namespace

std::string Object::name() const { return call(*this, &ObjectPeer::peerName); }
void Object::setName(const std::string& name) const { call(*this, &ObjectPeer::setPeerName, name); }
bool Object::isActive() const { return call(*this, &ObjectPeer::isActive); }
void Object::setActive(bool active) const { call(*this, &ObjectPeer::setActive, active); }
Object Object::parent() const { return Object(call(*this, &ObjectPeer::parentPeer)); }
// A parent that has gone gives the same null as an empty handle, so the object then moves to the
// root.
void Object::setParent(const Object& parent) const { call(*this, &ObjectPeer::setParentPeer, parent.peer()); }

std::vector<Object> Object::children() const {
  auto peers = call(*this, &ObjectPeer::childPeers);
  // Works on a local copy of the list, so the scene keeps its templates and callers may change the
  // tree while going through the result.
  std::erase_if(peers, isTemplate);
  return {peers.begin(), peers.end()};
}

// Templates are passed over as answers, yet the walk still goes through whatever children they
// list.
Object Object::find(std::string_view name) const {
  const auto matches = [&](const ObjectPeer& object) {
    return object.peerName() == name && !isTemplate(&object);
  };
  return Object(findBelow(peer(), matches));
}

Object Object::cloneItem(std::string_view templateName) const {
  const auto matches = [&](const ObjectPeer& object) {
    return object.peerName() == templateName && isTemplate(&object);
  };
  // With no such template the peer is null, call answers null and the result is an empty handle;
  // DebugView::fill can thus chain as and setText without a test.
  return Object(call(Object(findBelow(peer(), matches)), &TemplatePeer::instantiate));
}

Vec3 Object::position() const { return call(*this, &ObjectPeer::localPosition); }
void Object::setPosition(Vec3 position) const { call(*this, &ObjectPeer::setLocalPosition, position); }
// Reads y and z back and writes all three: from {1, 2, 3}, setX(5) stores {5, 2, 3}.
void Object::setX(double x) const { setPosition({x, position().y, position().z}); }
void Object::setY(double y) const { setPosition({position().x, y, position().z}); }
Vec3 Object::scale() const { return call(*this, &ObjectPeer::localScale); }
void Object::setScale(Vec3 scale) const { call(*this, &ObjectPeer::setLocalScale, scale); }
Vec3 Object::rotation() const { return call(*this, &ObjectPeer::localRotation); }
void Object::setRotation(Vec3 degrees) const { call(*this, &ObjectPeer::setLocalRotation, degrees); }
int Object::layer() const { return call(*this, &ObjectPeer::sceneLayer); }
void Object::setLayer(int layer) const { call(*this, &ObjectPeer::setSceneLayer, layer); }
std::string Object::tag() const { return peer() ? peer()->tag : ""; }
void Object::setTag(const std::string& tag) const { assign(*this, &ObjectPeer::tag, tag); }
void Object::onTap(Handler handler) const { assign(*this, &ObjectPeer::tapHandler, std::move(handler)); }
void Object::destroy() const { call(*this, &ObjectPeer::destroyAtFrameEnd); }
void Object::destroyImmediate() const { call(*this, &ObjectPeer::destroyNow); }

double Widget::width() const { return call(*this, &WidgetPeer::widgetWidth); }
double Widget::height() const { return call(*this, &WidgetPeer::widgetHeight); }
void Widget::setWidth(double width) const { call(*this, &WidgetPeer::setWidgetWidth, width); }
void Widget::setHeight(double height) const { call(*this, &WidgetPeer::setWidgetHeight, height); }
double Widget::contentHeight() const { return call(*this, &WidgetPeer::contentHeight); }
void Widget::setDepth(int depth) const { call(*this, &WidgetPeer::setDepth, depth); }
void Widget::setColor(Color color) const { call(*this, &WidgetPeer::setWidgetColor, color); }
void Widget::setTappable(bool tappable) const { call(*this, &WidgetPeer::setTappable, tappable); }
void Widget::playTween(TweenDirection direction) const { call(*this, &WidgetPeer::playTween, direction); }
void Widget::onTweenFinished(Handler handler) const {
  assign(*this, &WidgetPeer::tweenFinishedHandler, std::move(handler));
}

std::string Sprite::spriteName() const { return call(*this, &SpritePeer::spriteName); }
void Sprite::setSpriteName(const std::string& name) const { call(*this, &SpritePeer::setSpriteName, name); }
void Sprite::setAtlas(const std::string& atlas) const { call(*this, &SpritePeer::setAtlasName, atlas); }

// Asks for a TextPeer, as Input does, while setEffectColor needs a LabelPeer.
std::string Label::text() const { return call(*this, &TextPeer::textValue); }
void Label::setText(const std::string& text) const { call(*this, &TextPeer::setTextValue, text); }
void Label::setEffectColor(Color color) const { call(*this, &LabelPeer::setLabelEffectColor, color); }
Label Label::CreateRichUILabel(const std::string& text, double maxWidth, const Sprite& faceTemplate) const {
  // A face template that is empty or no sprite reaches cloneRich as null.
  return Label(call(*this, &LabelPeer::cloneRich, text, maxWidth, faceTemplate.peer<SpritePeer>()));
}

bool Button::isEnabled() const { return call(*this, &ButtonPeer::isUsable); }
void Button::setEnabled(bool enabled) const { call(*this, &ButtonPeer::setUsable, enabled); }

bool Toggle::value() const { return call(*this, &TogglePeer::isOn); }
void Toggle::setValue(bool on) const { call(*this, &TogglePeer::setOn, on); }
void Toggle::onChange(Handler handler) const {
  assign(*this, &TogglePeer::changeHandler, std::move(handler));
}

double Slider::value() const { return call(*this, &SliderPeer::fraction); }
void Slider::setValue(double fraction) const { call(*this, &SliderPeer::setFraction, fraction); }

std::string Input::text() const { return call(*this, &TextPeer::textValue); }
void Input::setText(const std::string& text) const { call(*this, &TextPeer::setTextValue, text); }
void Input::setCharacterLimit(int limit) const { call(*this, &InputPeer::setCharacterLimit, limit); }
void Input::onSubmit(Handler handler) const { assign(*this, &InputPeer::submitHandler, std::move(handler)); }

// Answers 0 without a grid behind the handle, so check before dividing by it.
double Grid::cellWidth() const { return call(*this, &GridPeer::cellWidth); }
double Grid::cellHeight() const { return call(*this, &GridPeer::cellHeight); }
void Grid::setCellWidth(double width) const { call(*this, &GridPeer::setCellWidth, width); }

double Table::padding() const { return call(*this, &TablePeer::padding); }

void ScrollView::resetPosition() const { call(*this, &ScrollViewPeer::scrollToStart); }
void ScrollView::scrollToEnd() const { call(*this, &ScrollViewPeer::scrollToEnd); }
// A view that is gone answers 0 as well, the same as one scrolled to its end.
double ScrollView::distanceToEnd() const { return call(*this, &ScrollViewPeer::distanceToEnd); }

}  // namespace host
