#include "ui/services/qt_printing_service.hpp"

#include <QAction>
#include <QComboBox>
#include <QCoreApplication>
#include <QGraphicsView>
#include <QLineEdit>
#include <QPrintDialog>
#include <QPrintPreviewDialog>
#include <QPrintPreviewWidget>
#include <QPrinter>
#include <QStyle>
#include <QToolBar>
#include <exception>
#include <memory>

#include "reports/render.hpp"
#include "ui/services/print_run.hpp"

namespace quarvesto::ui {

namespace {

constexpr qreal kActualSize = 1.0;

std::unique_ptr<QPrinter> printerFor(const reports::PreparedReport& report) {
  auto printer = std::make_unique<QPrinter>(QPrinter::HighResolution);
  printer->setDocName(report.name);
  printer->setPageLayout(reports::pageLayout(report));
  return printer;
}

// The system's print dialog for `printer` over `parent`; false when cancelled.
bool choosePrinter(QWidget* parent, QPrinter& printer) {
  QPrintDialog dialog(&printer, parent);
  dialog.setObjectName("dlgStampa");
  // Every page is printed: the pages are not chosen here.
  dialog.setOption(QAbstractPrintDialog::PrintPageRange, false);
  return dialog.exec() == QDialog::Accepted;
}

// The preview's own actions that stay: print and the three of the zoom, named
// like the program's controls.
QString keptName(QToolBar* toolbar, QAction* action) {
  if (qobject_cast<QComboBox*>(toolbar->widgetForAction(action))) return QStringLiteral("actZoom");
  const std::pair<const char*, const char*> kKept[] = {
      {"Print", "actStampa"}, {"Zoom out", "actZoomIndietro"}, {"Zoom in", "actZoomAvanti"}};
  // The same translation the preview gave its action.
  for (const auto& [text, name] : kKept)
    if (action->text() == QCoreApplication::translate("QPrintPreviewDialog", text)) return QString::fromLatin1(name);
  return {};
}

QAction* addAction(QToolBar* toolbar, const char* name, const QString& text, QStyle::StandardPixmap icon) {
  QAction* action = toolbar->addAction(toolbar->style()->standardIcon(icon), text);
  action->setObjectName(QString::fromLatin1(name));
  return action;
}

// The preview's print asks for the printer and prints over the preview, which
// stays open (Qt's own closes it); a failure is told over it.
void printFromPreview(QPrintPreviewDialog& dialog, QAction* print, const reports::PreparedReport& report,
                      const PrintFailed& printFailed) {
  QObject::disconnect(print, nullptr, &dialog, nullptr);
  QObject::connect(print, &QAction::triggered, &dialog, [&dialog, &report, printFailed] {
    // Inside Qt's event handling, which no exception may cross.
    try {
      if (choosePrinter(&dialog, *dialog.printer())) printPages(&dialog, report, *dialog.printer());
    } catch (const reports::ReportError& failure) {
      printFailed(&dialog, failure);
    } catch (const PrintError& failure) {
      printFailed(&dialog, failure);
    }
  });
}

// Leaves print and zoom on the tool bar, then adds full screen and close.
void trimToolbar(QPrintPreviewDialog& dialog) {
  QToolBar* toolbar = dialog.findChild<QToolBar*>();
  for (QAction* action : toolbar->actions()) {
    const QString name = keptName(toolbar, action);
    if (name.isEmpty())
      toolbar->removeAction(action);
    else
      action->setObjectName(name);
  }
  toolbar->addSeparator();
  QAction* fullScreen =
      addAction(toolbar, "actSchermoIntero", QStringLiteral("Schermo intero"), QStyle::SP_TitleBarMaxButton);
  fullScreen->setCheckable(true);
  QObject::connect(fullScreen, &QAction::toggled, &dialog, [&dialog](bool on) {
    dialog.setWindowState(on ? dialog.windowState() | Qt::WindowFullScreen
                             : dialog.windowState() & ~Qt::WindowFullScreen);
  });
  QAction* close = addAction(toolbar, "actChiudi", QStringLiteral("Chiudi"), QStyle::SP_DialogCloseButton);
  QObject::connect(close, &QAction::triggered, &dialog, &QDialog::reject);
  // Reached with Tab like every other button, after the pages and in their
  // order, and named by their actions.
  auto* pages = dialog.findChild<QGraphicsView*>();
  pages->setAccessibleName(QStringLiteral("Pagine dell'anteprima"));
  pages->viewport()->setAccessibleName(pages->accessibleName());
  QWidget* previous = pages;
  for (QAction* action : toolbar->actions()) {
    QWidget* button = toolbar->widgetForAction(action);
    if (action->isSeparator() || !button) continue;
    button->setFocusPolicy(Qt::TabFocus);
    if (button->accessibleName().isEmpty())
      button->setAccessibleName(action->text().isEmpty() ? QStringLiteral("Ingrandimento") : action->text());
    QWidget::setTabOrder(previous, button);
    previous = button;
  }
  if (auto* zoom = toolbar->findChild<QComboBox*>(); zoom && zoom->lineEdit())
    zoom->lineEdit()->setAccessibleName(QStringLiteral("Ingrandimento"));
}

}  // namespace

void QtPrintingService::print(QWidget* parent, const reports::PreparedReport& report) {
  const auto printer = printerFor(report);
  if (choosePrinter(parent, *printer)) printPages(parent, report, *printer);
}

void QtPrintingService::preview(QWidget* parent, const reports::PreparedReport& report,
                                const PrintFailed& printFailed) {
  const auto printer = printerFor(report);
  QPrintPreviewDialog dialog(printer.get(), parent);
  dialog.setObjectName("dlgAnteprima");
  // Painting happens inside Qt's event handling, which no exception may cross:
  // a failure closes the preview and is raised once it has closed.
  std::exception_ptr failure;
  QObject::connect(&dialog, &QPrintPreviewDialog::paintRequested, &dialog, [&](QPrinter* target) {
    try {
      reports::render(report, *target);
      return;
    } catch (const reports::ReportError&) {
      failure = std::current_exception();
    }
    QMetaObject::invokeMethod(&dialog, &QDialog::reject, Qt::QueuedConnection);
  });
  trimToolbar(dialog);
  printFromPreview(dialog, dialog.findChild<QAction*>("actStampa"), report, printFailed);
  dialog.findChild<QPrintPreviewWidget*>()->setZoomFactor(kActualSize);
  dialog.exec();
  if (failure) std::rethrow_exception(failure);
}

}  // namespace quarvesto::ui
