/*
 * Builds the start-up dialogs' labels and buttons on top of the shared makeLabel and named
 * builders.
 */
#include "startup_widgets.h"

#include "widget_builders.h"

#include <QLabel>
#include <QPushButton>

namespace vrax {

QLabel* makeBoldLabel(QWidget* parent, const QString& objectName, const QString& caption, qreal scale)
{
    QLabel* label = makeLabel(parent, objectName, caption);
    QFont font = label->font();
    font.setBold(true);
    // Scaling the current size keeps the window's font family: 1.5 on a 10-point font gives 15
    // points.
    font.setPointSizeF(font.pointSizeF() * scale);
    label->setFont(font);
    return label;
}

QPushButton* makeDialogButton(QWidget* parent, const QString& objectName, const QString& caption)
{
    return named(new QPushButton(caption, parent), objectName);
}

} // namespace vrax
