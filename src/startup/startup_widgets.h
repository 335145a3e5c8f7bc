#pragma once

// Controls of the start-up windows, built as the shared builders of the session library build
// theirs (widget_builders.h), with the two differences of these small dialogs.

#include <QString>

class QLabel;
class QPushButton;
class QWidget;

namespace vrax {

// A caption in its window's own font, bold and `scale` times as large.
QLabel* makeBoldLabel(QWidget* parent, const QString& objectName, const QString& caption, qreal scale = 1.0);

// A button that Enter presses: in these dialogs Enter means the button, as the operator expects
// (makeButton's buttons leave Enter to the main window's boxes).
QPushButton* makeDialogButton(QWidget* parent, const QString& objectName, const QString& caption);

} // namespace vrax
