/*
 * Reads the machine's local date afresh at each call, storing nothing.
 */
#pragma once

#include "ui/services/clock.hpp"

namespace quarvesto::ui {

class SystemClock : public Clock {
 public:
  QDate today() const override { return QDate::currentDate(); }
};

}  // namespace quarvesto::ui
