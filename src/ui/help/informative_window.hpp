#pragma once

#include <QDialog>

#include "core/program_folder.hpp"
#include "ui/services/shell_service.hpp"

class QFrame;
class QHBoxLayout;
class QPushButton;

namespace quarvesto {

// A window that only informs: fixed size, no border icons, a link text
// `lnkWeb` with its picture beside it, and "Chiudi" (btnChiudi). A click on
// the link or on its picture hands the link's command to the desktop shell.
class InformativeWindow : public QDialog {
  Q_OBJECT
 protected:
  InformativeWindow(QWidget* owner, const char* name, const QString& caption, ui::ShellService& shell);

  // The picture `pictureName` (`file` of the resources) and lnkWeb showing
  // `text`, side by side.
  QHBoxLayout* linkRow(const char* pictureName, const char* file, const QString& text, const QString& command);
  // "Chiudi", which closes the window.
  QPushButton* closeButton();
  // The product logo (imgLogo) in a white frame.
  static QFrame* framedLogo(QSize size);

 private slots:
  void lnkWebClick();

 private:
  ui::ShellService& shell_;
  QString command_;
};

// " Informazioni su Quarvesto": the product logo and the maker's e-mail
// address, which opens a new message to the maker.
class TfrmInfo : public InformativeWindow {
  Q_OBJECT
 public:
  TfrmInfo(QWidget* owner, const ProgramFolder& folder, ui::ShellService& shell);
};

// The credits: the maker's name and web address on a dark background; the
// link opens the maker's site. Centred over its owner.
class TfrmSplash : public InformativeWindow {
  Q_OBJECT
 public:
  TfrmSplash(QWidget* owner, const ProgramFolder& folder, ui::ShellService& shell);
};

}  // namespace quarvesto
