/*
 * Passes text, limit and submission between the host and the editor item by property and signal
 * name; without an editor, reads give empty text and writes are dropped.
 */
#include "qt/widgets/Input.h"

namespace qthost {

void Input::setEditor(QQuickItem* editor) {
  editor_ = editor;
  if (!editor) return;
  editor->setActiveFocusOnTab(true);
  // By name, as Qt keeps the class of its TextInput to itself.
  connect(editor, SIGNAL(accepted()), this, SLOT(submit()));
}

QString Input::displayText() const { return editor_ ? editor_->property("displayText").toString() : ""; }

std::string Input::textValue() const {
  return editor_ ? editor_->property("text").toString().toStdString() : "";
}

void Input::setTextValue(const std::string& text) {
  if (editor_) editor_->setProperty("text", QString::fromStdString(text));
}

void Input::setCharacterLimit(int limit) {
  if (editor_) editor_->setProperty("maximumLength", limit);
}

void Input::submit() {
  // Called through a local copy, so the handler may replace submitHandler while it runs.
  if (const host::Handler handler = submitHandler; handler && isShown()) handler();
}

}  // namespace qthost
