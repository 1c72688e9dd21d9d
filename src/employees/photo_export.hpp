#pragma once

#include <filesystem>
#include <optional>

#include "ui/services/ui_services.hpp"

class QWidget;

namespace quarvesto {

// Asks for the JPEG file a photo is to be saved to: "Foto.jpg" in the home
// folder proposed, the chooser asking before an existing file is overwritten.
// A name typed without extension receives ".jpg", and when the file it then
// names exists the question is asked here. Nothing when the user cancels or
// answers No.
std::optional<std::filesystem::path> choosePhotoFile(QWidget* parent, const ui::UiServices& services);

}  // namespace quarvesto
