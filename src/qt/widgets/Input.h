// A text input. Qt's own TextInput, which the theme supplies, does the editing and the input methods.
#pragma once

#include "qt/widgets/Node.h"

namespace qthost {

class Input : public Node, public host::InputPeer {
  Q_OBJECT
  Q_PROPERTY(QQuickItem* editor READ editor WRITE setEditor)

 public:
  QQuickItem* editor() const { return editor_; }
  void setEditor(QQuickItem* editor);

  // Dots, for a masked field.
  QString displayText() const;

  bool takesTaps() const override { return true; }

  std::string textValue() const override;
  void setTextValue(const std::string& text) override;
  void setCharacterLimit(int limit) override;

 private slots:
  void submit();

 private:
  QQuickItem* editor_ = nullptr;
};

}  // namespace qthost
