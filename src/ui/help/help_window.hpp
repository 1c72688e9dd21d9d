#pragma once

#include "ui/help/help_topics.hpp"
#include "ui/help/informative_window.hpp"

class QLabel;
class QPlainTextEdit;

namespace quarvesto {

// " Guida all'utilizzo del software": one help topic, and the link that
// opens Guida.pdf of the program folder.
class TfrmGuida : public InformativeWindow {
  Q_OBJECT
 public:
  TfrmGuida(QWidget* owner, const ProgramFolder& folder, ui::ShellService& shell);

  // The topic's title in lblTitolo, its body in txtGuida.
  void showTopic(HelpTopic topic);

 private:
  QLabel* lblTitolo_;
  QPlainTextEdit* txtGuida_;
};

}  // namespace quarvesto
