#pragma once

#include <filesystem>

#include "ui/widgets/criteria_search_window.hpp"

namespace quarvesto {

// Finds employees of the employee archive by up to ten criteria and lists
// them in the order of their lines; a chosen line gives its employee to the
// employee window (tag "dipendenti") or to the note window ("notespese").
class TfrmTrovaDipendenti : public ui::CriteriaSearchWindow {
  Q_OBJECT
 public:
  TfrmTrovaDipendenti(QWidget* owner, const ui::UiServices& services, std::filesystem::path employeeArchive);

 protected:
  ui::ListLines search(const std::vector<std::string>& criteria, std::size_t& inForce) const override;
  QString accessMessage() const override;

 private:
  std::filesystem::path archive_;
};

}  // namespace quarvesto
