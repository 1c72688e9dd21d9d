#include "employees/sheet_photo.hpp"

#include <filesystem>
#include <utility>

#include "employees/photo_box.hpp"
#include "employees/photo_store.hpp"

namespace quarvesto {

SheetPhoto::SheetPhoto(PhotoBox* box, const PhotoBox* placeholder, ProgramFolder folder)
    : box_(box), placeholder_(placeholder), folder_(std::move(folder)) {}

void SheetPhoto::showPlaceholder() {
  showPicture(placeholder_->picture());
}

void SheetPhoto::showUnreadable() {
  box_->setPicture(placeholder_->picture());
}

void SheetPhoto::showPicture(const QImage& picture) {
  box_->setPicture(picture);
  storedAs_.reset();
}

void SheetPhoto::showStored(std::size_t n) {
  const QImage stored = photo_store::readPhoto(folder_, n);
  box_->setPicture(stored.isNull() ? placeholder_->picture() : stored);
  // A photo that could not be shown is still photo n: only a picture the user
  // puts in the box replaces it.
  storedAs_ = n;
}

void SheetPhoto::store(std::size_t n) {
  std::error_code unknown;
  if (storedAs_ == n && std::filesystem::exists(folder_.photoFile(n), unknown)) return;
  photo_store::writePhoto(folder_, n, box_->picture());
  storedAs_ = n;
}

const QImage& SheetPhoto::picture() const {
  return box_->picture();
}

}  // namespace quarvesto
