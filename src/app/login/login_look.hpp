#pragma once

class QLabel;
class QLineEdit;
class QPushButton;

// The controls the login and password change windows share in look.
namespace quarvesto::login_look {

// A masked field, Verdana 14 bold.
// A password field; `spoken` is what a screen reader calls it.
QLineEdit* passwordField(const char* name, const QString& spoken);
QPushButton* button(const char* name, const char* text);
QLabel* caption(const char* name, const char* text);

}  // namespace quarvesto::login_look
