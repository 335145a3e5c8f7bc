/*
 * A list widget whose check marks only the program sets, and which turns a left press and release
 * on the same row into one lineClicked signal. mousePressEvent records the pressed row and emits
 * mouseDown for every button. mouseReleaseEvent compares the row under the release with the stored
 * one.
 */
#include "check_list.h"

#include <QMouseEvent>

namespace vrax {

CheckList::CheckList(QWidget* parent) : QListWidget(parent) {}

void CheckList::addLine(const QString& text, bool ticked)
{
    auto* item = new QListWidgetItem(text, this);
    // Not user-checkable: the mark follows the check-in, a click on the box counts as a click on the line.
    item->setFlags(Qt::ItemIsEnabled | Qt::ItemIsSelectable);
    // Setting CheckStateRole shows the box even though the item is not user-checkable.
    item->setData(Qt::CheckStateRole, ticked ? Qt::Checked : Qt::Unchecked);
}

bool CheckList::isTicked(int row) const
{
    const QListWidgetItem* line = item(row);
    // A row out of range has no item and reads as not ticked.
    return line && line->data(Qt::CheckStateRole).toInt() == Qt::Checked;
}

void CheckList::setTicked(int row, bool ticked)
{
    if (QListWidgetItem* line = item(row))
        line->setData(Qt::CheckStateRole, ticked ? Qt::Checked : Qt::Unchecked);
}

void CheckList::mousePressEvent(QMouseEvent* event)
{
    const QModelIndex index = indexAt(event->position().toPoint());
    // Only a left press on a row stores that row; anything else stores -1, which no release can
    // match.
    m_pressedRow = event->button() == Qt::LeftButton && index.isValid() ? index.row() : -1;
    // A right press skips the base handler, so it only moves the current row for the pop-up.
    if (event->button() == Qt::RightButton) {
        // The pop-up acts on the line under the pointer.
        if (index.isValid())
            setCurrentRow(index.row());
    } else {
        QListWidget::mousePressEvent(event);
    }
    // Emitted after the row update, so a listener sees the current row already set.
    emit mouseDown(event->button(), event->globalPosition().toPoint());
}

void CheckList::mouseReleaseEvent(QMouseEvent* event)
{
    QListWidget::mouseReleaseEvent(event);
    const QModelIndex index = indexAt(event->position().toPoint());
    const int pressed = m_pressedRow;
    // Reset so that a later release without its own press cannot match again.
    m_pressedRow = -1;
    if (event->button() == Qt::LeftButton && index.isValid() && index.row() == pressed)
        emit lineClicked(index.row());
}

} // namespace vrax
