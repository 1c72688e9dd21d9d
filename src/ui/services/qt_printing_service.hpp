#pragma once

#include "ui/services/printing_service.hpp"

namespace quarvesto::ui {

// Qt's print dialog and print preview, in Italian through the program's translator.
class QtPrintingService : public PrintingService {
 public:
  void print(QWidget* parent, const reports::PreparedReport& report) override;
  void preview(QWidget* parent, const reports::PreparedReport& report, const PrintFailed& printFailed) override;
};

}  // namespace quarvesto::ui
