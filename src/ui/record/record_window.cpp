/*
 * Holds what record windows share whatever their record type: the position, the access message and
 * the button handlers, which lead to the virtual save() and browse().
 */
#include "ui/record/record_window.hpp"

#include <QLabel>

#include "ui/access_failure.hpp"
#include "ui/fields/controls.hpp"

namespace quarvesto::ui {

RecordWindowBase::RecordWindowBase(const UiServices& services, const RecordRules& rules)
    : services_(services), rules_(rules) {}

// Keeps number and label in step: 7 shows "7", 0 empties the label.
void RecordWindowBase::setPosition(std::size_t n) {
  position_ = n;
  control<QLabel>(this, "lblPosizione")->setText(n == 0 ? QString() : QString::number(n));
}

void RecordWindowBase::showAccessFailure(MessageKind kind, const std::exception& failure) {
  // The qualifier reaches the free function, which this method's name would otherwise hide.
  ui::showAccessFailure(services_.messages, this, kind, message(rules_.access), failure);
}

void RecordWindowBase::cmdSalvaClick() {
  save();
}

void RecordWindowBase::cmdPrimoClick() {
  browse(record_browsing::Button::First);
}

void RecordWindowBase::cmdIndietroClick() {
  browse(record_browsing::Button::Previous);
}

void RecordWindowBase::cmdAvantiClick() {
  browse(record_browsing::Button::Next);
}

void RecordWindowBase::cmdUltimoClick() {
  browse(record_browsing::Button::Last);
}

void RecordWindowBase::cmdEsciClick() {
  close();
}

}  // namespace quarvesto::ui
