#pragma once

class QLabel;
class QLineEdit;
class QPushButton;

// The controls the login and password change windows share in look.
namespace quarvesto::login_look {

// A masked field, Verdana 14 bold.
QLineEdit* passwordField(const char* name);
QPushButton* button(const char* name, const char* text);
QLabel* caption(const char* name, const char* text);

}  // namespace quarvesto::login_look
