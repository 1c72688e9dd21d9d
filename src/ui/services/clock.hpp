/*
 * Gives the current date and year, leaving the date's source to derived classes.
 */
#pragma once

#include <QDate>

namespace quarvesto::ui {

class Clock {
 public:
  virtual ~Clock() = default;
  virtual QDate today() const = 0;
  int currentYear() const { return today().year(); }
};

}  // namespace quarvesto::ui
