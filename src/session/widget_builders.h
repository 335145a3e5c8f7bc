#pragma once

// The steps every window takes to build its controls. Each control gets its object name: tests,
// the layout and the subsystems find controls by name. The main window and its panels, laid out
// by coordinates, also give each control its designed place.

#include <QFont>
#include <QRect>
#include <QString>

class QGroupBox;
class QLabel;
class QLineEdit;
class QListWidget;
class QPushButton;
class QWidget;

namespace vrax {

// The designed font of the main window's captions, lists, boxes and buttons: Arial, or a
// sans-serif font where there is no Arial.
QFont designedFont(int pointSize, bool bold = false);

template <typename W> W* named(W* widget, const QString& objectName)
{
    widget->setObjectName(objectName);
    return widget;
}

QLabel* makeLabel(QWidget* parent, const QString& objectName, const QString& caption);
QGroupBox* makeFrame(QWidget* parent, const QString& objectName, const QString& caption);
QListWidget* makeList(QWidget* parent, const QString& objectName);
QLineEdit* makeBox(QWidget* parent, const QString& objectName);
// Enter never presses it: in the program's windows Enter belongs to the boxes' own rules.
QPushButton* makeButton(QWidget* parent, const QString& objectName, const QString& caption);

// At a designed place, for the main window and its panels.
QLabel* makeLabel(QWidget* parent, const QString& objectName, const QString& caption, const QRect& place,
                  const QFont& font);
QGroupBox* makeFrame(QWidget* parent, const QString& objectName, const QString& caption, const QRect& place);
QListWidget* makeList(QWidget* parent, const QString& objectName, const QRect& place);
// In the designed button font.
QPushButton* makeButton(QWidget* parent, const QString& objectName, const QString& caption, const QRect& place);

} // namespace vrax
