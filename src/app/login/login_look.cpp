/*
 * Builds the password fields, buttons and captions that the login windows share. They are returned
 * without a parent, so the caller has to put them in a layout or otherwise own them. Visible texts
 * are read as UTF-8, object names as Latin-1.
 */
#include "app/login/login_look.hpp"

#include <QLabel>
#include <QLineEdit>
#include <QPushButton>

#include "ui/widgets/window_look.hpp"

namespace quarvesto::login_look {

QLineEdit* passwordField(const char* name, const QString& spoken) {
  auto* field = new QLineEdit;
  field->setObjectName(QString::fromLatin1(name));
  field->setAccessibleName(spoken);
  field->setEchoMode(QLineEdit::Password);
  field->setFont(ui::fieldFont());
  field->setMinimumHeight(36);
  return field;
}

QPushButton* button(const char* name, const char* text) {
  auto* button = new QPushButton(QString::fromUtf8(text));
  button->setObjectName(QString::fromLatin1(name));
  button->setMinimumSize(96, 32);
  return button;
}

QLabel* caption(const char* name, const char* text) {
  auto* label = new QLabel(QString::fromUtf8(text));
  // Starts from the label's own font, so the family stays and only size and weight change.
  label->setObjectName(QString::fromLatin1(name));
  QFont font = label->font();
  font.setPointSize(11);
  font.setBold(true);
  label->setFont(font);
  label->setStyleSheet(QStringLiteral("color: #1B3350;"));
  return label;
}

}  // namespace quarvesto::login_look
