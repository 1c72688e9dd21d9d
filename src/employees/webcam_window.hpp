#pragma once

#include <QDialog>
#include <QImage>
#include <optional>

#include "ui/caller_tag.hpp"
#include "ui/services/ui_services.hpp"

class QLabel;

namespace quarvesto {

class PhotoBox;

// Takes an employee photo with the camera: the live picture on the left, the
// still on the right. "Importa foto in scheda" hands the still back for the
// caller tag "euro_01" only, and stays open for any other; the camera is
// switched off whenever the window stops showing it.
class TfrmWebCam : public QDialog {
  Q_OBJECT
 public:
  TfrmWebCam(QWidget* owner, const ui::UiServices& services);
  ~TfrmWebCam() override;

  void writeTag(const QString& word);
  // The still, once "Importa foto in scheda" has taken it; none otherwise.
  const std::optional<QImage>& importedPhoto() const { return imported_; }

  // Runs the window for the caller `tag`: the still it imported.
  static std::optional<QImage> takePhoto(QWidget* owner, const ui::UiServices& services, const QString& tag);

  void done(int result) override;

 private slots:
  void camCameraFrame(const QImage& frame);
  void btnAccendiClick();
  void btnSpegniClick();
  void btnCatturaClick();
  void btnSalvaFotogrammaClick();
  void btnImportaFotoClick();

 private:
  // Says under the live picture when the system has no camera.
  void showCameraPresence();

  ui::UiServices services_;
  ui::CallerTag tag_;
  PhotoBox* imgCamera_;
  PhotoBox* imgTarget_;
  QLabel* lblWebcam_;
  std::optional<QImage> imported_;
  // Whether the live picture is the camera's and the still was taken from it.
  bool liveShown_ = false;
  bool stillTaken_ = false;
};

}  // namespace quarvesto
