#pragma once

#include <QPointer>
#include <QScopeGuard>
#include <QString>
#include <QWidget>
#include <array>
#include <cstddef>
#include <exception>
#include <filesystem>

#include "core/archive_file.hpp"
#include "core/io_error.hpp"
#include "core/record_browsing.hpp"
#include "ui/record/record_fields.hpp"
#include "ui/services/ui_services.hpp"

namespace quarvesto::ui {

// What the record windows do differently when they save and browse.
struct RecordRules {
  // The kind of the access message when Save cannot write the archive...
  MessageKind saveFailure;
  // ...and when each arrow cannot read it: First, Previous, Next, Last.
  std::array<MessageKind, 4> browseFailure;
  // Previous on the first record does nothing, whatever the archive holds now.
  bool previousStopsOnFirst = false;
  // The messages: an archive that cannot be reached, a record appended, a
  // record overwritten, an arrow on an empty archive.
  const char* access;
  const char* inserted;
  const char* updated;
  const char* emptyArchive;
};

// A working window on one record of an archive at a time. It knows the
// 1-based number of the record on screen, 0 for a record not stored yet, which
// decides whether Save overwrites or appends; lblPosizione between the arrows
// shows it. Save, the four arrows and the exit are the same in every record
// window; RecordWindow below does the work for its record type.
class RecordWindowBase : public QWidget {
  Q_OBJECT
 public:
  std::size_t position() const { return position_; }

 protected:
  RecordWindowBase(const UiServices& services, const RecordRules& rules);

  // The record the window refers to from now on (0: none).
  void setPosition(std::size_t n);
  // Tells the user with the window's access message, of `kind`, and logs what failed.
  void showAccessFailure(MessageKind kind, const std::exception& failure);
  static QString message(const char* text) { return QString::fromUtf8(text); }

  virtual void save() = 0;
  virtual void browse(record_browsing::Button button) = 0;

  UiServices services_;
  const RecordRules rules_;

 protected:
  // The handlers of the buttons every record window has.
  void cmdSalvaClick();
  void cmdPrimoClick();
  void cmdIndietroClick();
  void cmdAvantiClick();
  void cmdUltimoClick();
  void cmdEsciClick();

 private:
  std::size_t position_ = 0;
};

template <class Record>
class RecordWindow : public RecordWindowBase {
 public:
  // Loads record n of the archive into the window and shows n as the
  // position; unsaved edits are dropped. Raises IoError when the archive
  // cannot be read, leaving the window as it was.
  void showRecord(std::size_t n) {
    const Record record = archive().read(n);
    showInFields(this, record, form_);
    kept_ = record;
    setPosition(n);
    recordShown(n);
  }

  // The record as the fields show it now, edits included.
  Record shownRecord() const { return recordFromFields(this, form_, kept_); }

 protected:
  RecordWindow(const UiServices& services, const RecordForm<Record>& form, const RecordRules& rules)
      : RecordWindowBase(services, rules), form_(form) {}

  // The fields the window keeps without showing them (the form's labels), as
  // the record last shown left them or as `keep` set them.
  const Record& kept() const { return kept_; }
  void keep(const Record& record) {
    kept_ = record;
    showInLabels(this, record, form_);
  }

  // `wanted` when it is a control the user can see, else the first field.
  void focusVisibleField(QWidget* wanted) {
    if (wanted && wanted->isVisible() && wanted->focusPolicy() != Qt::NoFocus && wanted->size().isValid() &&
        !wanted->size().isEmpty()) {
      wanted->setFocus(Qt::OtherFocusReason);
      return;
    }
    control<QLineEdit>(this, form_.fields.front().name)->setFocus(Qt::OtherFocusReason);
  }

  virtual std::filesystem::path archivePath() const = 0;
  Archive<Record> archive() const { return Archive<Record>(archivePath()); }

  // Save has found every mandatory field filled and is about to read the fields.
  virtual void beforeSave() {}
  // Save has written record n; its message comes next.
  virtual void recordWritten(std::size_t) {}
  // Record n has just been shown.
  virtual void recordShown(std::size_t) {}

 private:
  void save() override {
    for (const FieldRow<Record>& row : form_.fields) {
      QLineEdit* mandatory = control<QLineEdit>(this, row.name);
      if (!row.mandatory || !trimmed(mandatory->text()).isEmpty()) continue;
      services_.messages.warning(this, message(row.mandatory));
      mandatory->setFocus();
      return;
    }
    // The field being edited has the focus again once the save is told,
    // whatever took it meanwhile.
    const QPointer<QWidget> editing = focusWidget();
    const auto giveBack = qScopeGuard([this, &editing] { focusVisibleField(editing); });
    beforeSave();
    const Record record = shownRecord();
    const std::size_t stored = position();
    std::size_t written = 0;
    try {
      const Archive<Record> records = archive();
      if (stored != 0) {
        records.write(stored, record);
        written = stored;
      } else {
        written = records.append(record);
      }
    } catch (const IoError& failure) {
      showAccessFailure(rules_.saveFailure, failure);
      return;
    }
    setPosition(written);
    recordWritten(written);
    services_.messages.information(this, message(stored != 0 ? rules_.updated : rules_.inserted));
  }

  void browse(record_browsing::Button button) override {
    using Kind = record_browsing::Step::Kind;
    if (rules_.previousStopsOnFirst && button == record_browsing::Button::Previous && position() == 1) return;
    try {
      const record_browsing::Step step = record_browsing::step(button, archive().count(), position());
      if (step.kind == Kind::Show) showRecord(step.record);
      if (step.kind != Kind::EmptyArchive) return;
    } catch (const IoError& failure) {
      showAccessFailure(rules_.browseFailure[static_cast<std::size_t>(button)], failure);
      return;
    }
    if (button == record_browsing::Button::Next) setPosition(0);
    services_.messages.information(this, message(rules_.emptyArchive));
  }

  RecordForm<Record> form_;
  Record kept_;
};

}  // namespace quarvesto::ui
