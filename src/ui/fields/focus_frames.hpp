#pragma once

#include <QHash>
#include <QObject>
#include <span>

class QWidget;

namespace quarvesto::ui {

// How far a focus frame reaches beyond its field on every side: a layout
// leaves that much room around its outer fields.
inline constexpr int kFocusFrameMargin = 4;

// The yellow-frame style: behind each listed field lies a hidden rectangle
// named "eff" + the field's name without "txt" (txtPassword -> effPassword),
// 4 pixels larger on every side, yellow with a yellow-to-white outline, shown
// while the field has the focus.
// A field and the name of its frame, for windows whose frames are named otherwise.
struct FramedField {
  const char* field;
  const char* frame;
};

class FocusFrames : public QObject {
  Q_OBJECT
 public:
  FocusFrames(QWidget* window, std::span<const char* const> fields);
  FocusFrames(QWidget* window, std::span<const FramedField> fields);

 protected:
  bool eventFilter(QObject* watched, QEvent* event) override;

 private:
  void addFrame(QWidget* field, const QString& frameName);

  QHash<QObject*, QWidget*> frames_;
};

}  // namespace quarvesto::ui
