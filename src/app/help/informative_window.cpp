/*
 * Builds small dialogs on one base: its constructor sets a picture above the closing button, and
 * the derived windows hand it their name, caption, picture and size, then paint their own
 * background.
 */
#include "app/help/informative_window.hpp"

#include <QPushButton>
#include <QVBoxLayout>

#include "app/base/maker.hpp"
#include "app/base/widgets/picture.hpp"
#include "app/base/widgets/window_look.hpp"

namespace quarvesto {

InformativeWindow::InformativeWindow(QWidget* owner, const char* name, const QString& caption, const QString& picture,
                                     QSize pictureSize)
    : QDialog(owner, ui::kTitleOnlyDialog) {
  setObjectName(QString::fromLatin1(name));
  setWindowTitle(caption);
  auto* btnChiudi = new QPushButton(QStringLiteral("Chiudi"));
  btnChiudi->setObjectName("btnChiudi");
  btnChiudi->setMinimumWidth(110);
  connect(btnChiudi, &QPushButton::clicked, this, &QDialog::accept);
  auto* layout = new QVBoxLayout(this);
  layout->setContentsMargins(24, 24, 24, 18);
  layout->setSpacing(18);
  // The picture and the button are made without a parent; adding them to the layout makes the
  // window their owner.
  layout->addWidget(new ui::Picture("imgLogo", picture, pictureSize), 0, Qt::AlignHCenter);
  layout->addWidget(btnChiudi, 0, Qt::AlignRight);
  // The window always takes the size its layout asks for, so a larger picture enlarges it and the
  // user cannot resize it.
  layout->setSizeConstraint(QLayout::SetFixedSize);
}

TfrmInfo::TfrmInfo(QWidget* owner)
    : InformativeWindow(owner, "TfrmInfo", QStringLiteral(" Informazioni su Quarvesto"),
                        QStringLiteral(":/pictures/logo.svg"), QSize(360, 120)) {
  ui::paintGradientBackground(this, Qt::white, QColor(0xFFDCE8F3));
}

TfrmSplash::TfrmSplash(QWidget* owner)
    : InformativeWindow(owner, "TfrmSplash", QStringLiteral(" Quarvesto - %1").arg(QString::fromUtf8(maker::kName)),
                        QStringLiteral(":/pictures/crediti_grande.svg"), QSize(480, 240)) {
  // QColor ignores the alpha byte of a plain number, so both ends of the gradient are opaque.
  ui::paintGradientBackground(this, QColor(0xFF1B2A3A), QColor(0xFF3A5A7C));
}

}  // namespace quarvesto
