#pragma once

#include <QDialog>

namespace quarvesto {

// A fixed-size window that only informs: a picture and "Chiudi" (btnChiudi).
// The information and credits windows are built on it until they get their
// links.
class InformativeWindow : public QDialog {
  Q_OBJECT
 public:
  InformativeWindow(QWidget* owner, const char* name, const QString& caption, const QString& picture,
                    QSize pictureSize);
};

// " Informazioni su Quarvesto": the product logo.
class TfrmInfo : public InformativeWindow {
  Q_OBJECT
 public:
  explicit TfrmInfo(QWidget* owner);
};

// The credits: the maker's name and address on a dark background.
class TfrmSplash : public InformativeWindow {
  Q_OBJECT
 public:
  explicit TfrmSplash(QWidget* owner);
};

}  // namespace quarvesto
