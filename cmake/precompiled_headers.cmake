# The headers each family of targets parses once, in a precompiled header,
# instead of once per source file. A family's first target makes the header and
# the others take it with REUSE_FROM. The Qt lists name the classes most sources
# use, not Qt's umbrella headers: a header of every class takes twice as long to
# make and to load into each source as it saves.

# The standard library: every target.
set(QUARVESTO_PCH_STD <algorithm> <array> <cstddef> <cstdint> <filesystem> <functional> <memory> <optional> <span>
                      <stdexcept> <string> <string_view> <system_error> <utility> <vector>)
# Qt's painting classes: the reports and the programs that print through them.
set(QUARVESTO_PCH_QT_GUI <QColor> <QImage> <QPageLayout> <QPainter> <QRectF> <QString> <QStringList>
                         ${QUARVESTO_PCH_STD})
# Qt's widgets: the windows and their tests.
set(QUARVESTO_PCH_QT_WIDGETS <QApplication> <QDialog> <QFrame> <QGridLayout> <QHBoxLayout> <QKeyEvent> <QLabel>
                             <QLineEdit> <QPushButton> <QSvgRenderer> <QVBoxLayout> <QWidget> ${QUARVESTO_PCH_QT_GUI})
