#pragma once

#include <cstddef>
#include <filesystem>
#include <optional>

#include "ui/widgets/criteria_search_window.hpp"

namespace quarvesto {

// Finds notes of the open yearly archive by up to ten criteria and lists them
// in the order of the file; a chosen line gives its note to the note window
// (tag "notespese").
class TfrmTrovaNote : public ui::CriteriaSearchWindow {
  Q_OBJECT
 public:
  TfrmTrovaNote(QWidget* owner, const ui::UiServices& services, std::filesystem::path archive);

  // Runs the search for the caller `tag`: the record of the chosen line, when the tag takes it.
  static std::optional<std::size_t> choose(QWidget* owner, const ui::UiServices& services,
                                           std::filesystem::path archive, const QString& tag);

 protected:
  ui::ListLines search(const std::vector<std::string>& criteria, std::size_t& inForce) const override;
  QString accessMessage() const override;

 private:
  std::filesystem::path archive_;
};

}  // namespace quarvesto
