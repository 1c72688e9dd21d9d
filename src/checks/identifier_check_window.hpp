#pragma once

#include <QDialog>
#include <string_view>

#include "core/checks.hpp"
#include "ui/services/ui_services.hpp"

class QLineEdit;

namespace quarvesto {

// What sets one identifier check window apart from the others.
struct IdentifierCheck {
  enum class Typing {
    TrimmedUpperCase,  // each typed change is trimmed and upper-cased
    DigitsOnly,        // only digits can be typed
  };
  const char* windowName;
  const char* caption;
  const char* instruction;
  const char* fieldName;
  int length;  // the field takes at most this many typed characters
  Typing typing;
  checks::CheckResult (*check)(std::string_view fieldText);
};

// A small dialog with one field: "Controlla" judges its text and shows the
// verdict; a text of the wrong length is reported and the window stays open
// with the focus in the field, any other verdict closes the window once its
// message is dismissed. Nothing goes back to the caller.
class IdentifierCheckWindow : public QDialog {
  Q_OBJECT
 public:
  // `callerText` is put into the field whole, even when it is longer than the
  // field takes by typing: a longer text then gets the length message instead
  // of a verdict on a part of it.
  IdentifierCheckWindow(QWidget* owner, const ui::UiServices& services, const IdentifierCheck& check,
                        const QString& callerText);

 protected:
  void showEvent(QShowEvent* event) override;

 private slots:
  void btnControllaClick();

 private:
  ui::UiServices services_;
  const IdentifierCheck& check_;
  QLineEdit* field_;
};

// The tax code (codice fiscale) check.
class TfrmCodFisc : public IdentifierCheckWindow {
 public:
  TfrmCodFisc(QWidget* owner, const ui::UiServices& services, const QString& callerText);
};

// The IBAN check.
class TfrmIban : public IdentifierCheckWindow {
 public:
  TfrmIban(QWidget* owner, const ui::UiServices& services, const QString& callerText);
};

// The VAT number (partita IVA) check, naming the office that issued the number.
class TfrmPartitaIva : public IdentifierCheckWindow {
 public:
  TfrmPartitaIva(QWidget* owner, const ui::UiServices& services, const QString& callerText);
};

}  // namespace quarvesto
