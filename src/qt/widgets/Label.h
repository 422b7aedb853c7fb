// Text in bracket markup.
#pragma once

#include <optional>

#include "qt/widgets/Node.h"
#include "qt/widgets/TextBlock.h"

namespace qthost {

class Label : public Node, public host::LabelPeer {
  Q_OBJECT
  Q_PROPERTY(QString text MEMBER text_ NOTIFY contentChanged)
  Q_PROPERTY(QString family MEMBER family_ NOTIFY contentChanged)
  Q_PROPERTY(int fontSize MEMBER fontSize_ NOTIFY contentChanged)
  Q_PROPERTY(bool bold MEMBER bold_ NOTIFY contentChanged)
  Q_PROPERTY(Fit fit MEMBER fit_ NOTIFY contentChanged)
  // For a label without a width of its own.
  Q_PROPERTY(qreal maxWidth MEMBER maxWidth_ NOTIFY contentChanged)
  // A sign after which a line may break although no blank follows, as the slash in "8643600/80000".
  Q_PROPERTY(QString breakAfter MEMBER breakAfter_ NOTIFY contentChanged)
  // Where the text stands in the box: one of the nine pivots, such as Widget.TopLeft.
  Q_PROPERTY(TransformOrigin align MEMBER align_ NOTIFY lookChanged)
  // The outline.
  Q_PROPERTY(QColor effectColor MEMBER effectColor_ NOTIFY lookChanged)

 public:
  enum Fit {
    Shrink,    // keeps its box, one line high unless given a height; without a width, as wide as its text
    GrowDown,  // keeps its width and is as high as its text
    Hug,       // as wide and as high as its text, which wraps at maxWidth
  };
  Q_ENUM(Fit)

  explicit Label(QQuickItem* parent = nullptr);

  // The letters that it draws.
  std::string plainText() const;

  std::string textValue() const override { return text_.toStdString(); }
  void setTextValue(const std::string& text) override { setProperty("text", QString::fromStdString(text)); }
  void setLabelEffectColor(host::Color color) override { setProperty("effectColor", toQColor(color)); }
  ObjectPeer* cloneRich(const std::string& text, double maxWidth,
                        const host::SpritePeer* faceTemplate) override;

 signals:
  void contentChanged();
  void lookChanged();

 protected:
  Picture paint(qreal pixelsPerUnit) override;
  void resized() override;
  void componentComplete() override;

 private:
  struct FaceStyle {
    QString name;
    QString atlas;
    qreal size = 0;
  };

  host::Faces faceMode() const { return faceStyle_ ? host::Faces::AsImages : host::Faces::AsText; }
  QFont font() const;
  qreal lineBoxHeight() const;
  std::vector<host::TextRun> runs() const;
  const TextBlock& block();
  void measure();
  void placeFaces();

  QString text_;
  QString family_;
  int fontSize_ = 24;
  bool bold_ = false;
  Fit fit_ = Shrink;
  qreal maxWidth_ = 100'000;
  QString breakAfter_;
  TransformOrigin align_ = Center;
  QColor effectColor_ = Qt::transparent;
  std::optional<FaceStyle> faceStyle_;
  std::optional<TextBlock> block_;
  bool measuring_ = false;
};

}  // namespace qthost
