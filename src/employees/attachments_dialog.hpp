#pragma once

#include <QDialog>
#include <array>
#include <optional>

#include "core/program_folder.hpp"
#include "ui/caller_tag.hpp"
#include "ui/services/ui_services.hpp"

class QLineEdit;
class QPushButton;

namespace quarvesto {

// One attachment of an employee sheet: the name of a file in
// Documenti_Allegati and what it is.
struct AttachmentSlot {
  QString file;
  QString description;
  bool operator==(const AttachmentSlot&) const = default;
};
using AttachmentSlots = std::array<AttachmentSlot, 3>;

// Edits the three attachments of an employee sheet. "Sfoglia..." copies the
// chosen file into Documenti_Allegati at once; "Applica e chiudi" hands the
// slots back for the caller tag "dipendenti" only, and stays open for any other.
class TfrmAllegaCartella : public QDialog {
  Q_OBJECT
 public:
  TfrmAllegaCartella(QWidget* owner, const ProgramFolder& folder, const ui::UiServices& services);

  void writeTag(const QString& word);
  void setSlots(const AttachmentSlots& attachments);
  // The slots, trimmed, once "Applica e chiudi" has taken them; none otherwise.
  std::optional<AttachmentSlots> result() const { return result_; }

  // Runs the dialog on `attachments` for the caller `tag`: the slots it handed back.
  static std::optional<AttachmentSlots> edit(QWidget* owner, const ProgramFolder& folder,
                                             const ui::UiServices& services, const QString& tag,
                                             const AttachmentSlots& attachments);

 private slots:
  void btnApplicaClick();

 private:
  struct SlotControls {
    QLineEdit* file;
    QLineEdit* description;
    QPushButton* open;
  };

  QWidget* slotBox(int index);
  void btnSfogliaClick(const SlotControls& slot);
  void btnApriClick(const SlotControls& slot);

  ProgramFolder folder_;
  ui::UiServices services_;
  ui::CallerTag tag_;
  std::array<SlotControls, 3> slots_{};
  std::optional<AttachmentSlots> result_;
};

}  // namespace quarvesto
