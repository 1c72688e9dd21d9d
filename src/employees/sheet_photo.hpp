#pragma once

#include <QImage>
#include <cstddef>
#include <optional>

#include "core/program_folder.hpp"
#include "reports/picture_file.hpp"

namespace quarvesto {

class PhotoBox;

// The photo of the sheet on the employee window: what the photo box shows,
// and whether that is still photo n of the store exactly as it was read, so
// that saving the sheet rewrites the photo only when it has to.
class SheetPhoto {
 public:
  SheetPhoto(PhotoBox* box, const PhotoBox* placeholder, ProgramFolder folder);

  // A copy of the placeholder portrait: a new sheet, a duplicate, a deleted photo.
  void showPlaceholder();
  // A chosen file that holds no picture: the placeholder in the box, which
  // replaces nothing the sheet had. Saving keeps the stored photo as it was.
  void showUnreadable();
  // A picture from elsewhere (a file, the camera): the box changes, the store not yet.
  void showPicture(const QImage& picture);
  // Photo n, or the placeholder when it cannot be read.
  void showStored(std::size_t n);
  // Makes photo n hold what the box shows. A photo shown as it was read, or
  // that could not be read and stands for itself with the placeholder (a pipe
  // or a device in its place too), stays untouched, byte for byte, as long as
  // its file is there; a picture the user put in the box, or the placeholder
  // of a sheet without a photo file, is written whole. Raises IoError naming
  // the file when it cannot be written: the box keeps its picture.
  void store(std::size_t n);

  // What the box stands for, with every pixel of its file for a stored photo
  // (the box shows it reduced), or decoded to fit `atMost` when that is valid.
  QImage picture(QSize atMost = {}) const;

 private:
  PhotoBox* box_;
  const PhotoBox* placeholder_;
  ProgramFolder folder_;
  // The record whose stored photo the box stands for, unchanged.
  std::optional<std::size_t> storedAs_;
  // The file of the stored photo the box shows, reduced to the box's size.
  std::optional<reports::PictureBytes> storedBytes_;
};

}  // namespace quarvesto
