#pragma once

#include <cstddef>
#include <filesystem>
#include <optional>

#include "ui/widgets/criteria_search_window.hpp"

namespace quarvesto {

// Finds employees of the employee archive by up to ten criteria and lists
// them in the order of their lines; a chosen line gives its employee to the
// employee window (tag "dipendenti") or to the note window ("notespese").
class TfrmTrovaDipendenti : public ui::CriteriaSearchWindow {
  Q_OBJECT
 public:
  TfrmTrovaDipendenti(QWidget* owner, const ui::UiServices& services, std::filesystem::path employeeArchive);

  // Runs the search for the caller `tag`: the record of the chosen line, when the tag takes it.
  static std::optional<std::size_t> choose(QWidget* owner, const ui::UiServices& services,
                                           std::filesystem::path employeeArchive, const QString& tag);

 protected:
  ui::ListLines search(const std::vector<std::string>& criteria, std::size_t& inForce) const override;
  QString accessMessage() const override;

 private:
  std::filesystem::path archive_;
};

}  // namespace quarvesto
