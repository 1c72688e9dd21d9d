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
  storedBytes_.reset();
}

void SheetPhoto::showPicture(const QImage& picture) {
  box_->setPicture(picture);
  storedAs_.reset();
  storedBytes_.reset();
}

// Browsing decodes each photo only as large as the box shows it; its file's
// bytes are kept for the zoom, the print and a file that goes missing.
void SheetPhoto::showStored(std::size_t n) {
  storedBytes_ = photo_store::readPhotoBytes(folder_, n);
  const QImage shown = storedBytes_ ? reports::decodePicture(*storedBytes_, box_->size()) : QImage();
  if (shown.isNull()) storedBytes_.reset();
  box_->setPicture(shown.isNull() ? placeholder_->picture() : shown);
  // A photo that could not be shown is still photo n: only a picture the user
  // puts in the box replaces it.
  storedAs_ = n;
}

void SheetPhoto::store(std::size_t n) {
  std::error_code unknown;
  if (storedAs_ == n && std::filesystem::exists(folder_.photoFile(n), unknown)) return;
  if (storedBytes_)
    photo_store::writePhotoBytes(folder_, n, storedBytes_->bytes);
  else
    photo_store::writePhoto(folder_, n, box_->picture());
  storedAs_ = n;
}

QImage SheetPhoto::picture(QSize atMost) const {
  return storedBytes_ ? reports::decodePicture(*storedBytes_, atMost) : box_->picture();
}

}  // namespace quarvesto
