/*
 * Creates labels, frames, lists, line boxes and buttons as children of a given parent, and gives
 * each one its object name through named. The placed overloads first call the plain ones and then
 * set the geometry. Labels then take the font passed in, and buttons always get designedFont(11);
 * frames and lists keep whatever font they inherit from the parent.
 */
#include "widget_builders.h"

#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QPushButton>

namespace vrax {

QFont designedFont(int pointSize, bool bold)
{
    // With the sans-serif style hint, font matching falls back to a sans-serif family when Arial
    // is not installed.
    QFont font(QStringLiteral("Arial"), pointSize, bold ? QFont::Bold : QFont::Normal);
    font.setStyleHint(QFont::SansSerif);
    return font;
}

QLabel* makeLabel(QWidget* parent, const QString& objectName, const QString& caption)
{
    // Qt's parent-child ownership makes the parent delete the widget, so callers never delete it.
    return named(new QLabel(caption, parent), objectName);
}

QGroupBox* makeFrame(QWidget* parent, const QString& objectName, const QString& caption)
{
    return named(new QGroupBox(caption, parent), objectName);
}

QListWidget* makeList(QWidget* parent, const QString& objectName)
{
    return named(new QListWidget(parent), objectName);
}

QLineEdit* makeBox(QWidget* parent, const QString& objectName)
{
    return named(new QLineEdit(parent), objectName);
}

QPushButton* makeButton(QWidget* parent, const QString& objectName, const QString& caption)
{
    auto* button = named(new QPushButton(caption, parent), objectName);
    // With autoDefault off, a focused button does not become the default that Enter presses.
    button->setAutoDefault(false);
    return button;
}

QLabel* makeLabel(QWidget* parent, const QString& objectName, const QString& caption, const QRect& place,
                  const QFont& font)
{
    QLabel* label = makeLabel(parent, objectName, caption);
    // setGeometry gives absolute coordinates; no layout manages these widgets.
    label->setGeometry(place);
    label->setFont(font);
    return label;
}

QGroupBox* makeFrame(QWidget* parent, const QString& objectName, const QString& caption, const QRect& place)
{
    QGroupBox* frame = makeFrame(parent, objectName, caption);
    frame->setGeometry(place);
    return frame;
}

QListWidget* makeList(QWidget* parent, const QString& objectName, const QRect& place)
{
    QListWidget* list = makeList(parent, objectName);
    list->setGeometry(place);
    return list;
}

QPushButton* makeButton(QWidget* parent, const QString& objectName, const QString& caption, const QRect& place)
{
    QPushButton* button = makeButton(parent, objectName, caption);
    button->setGeometry(place);
    // The font is always 11 points and regular; a caller that wants another font must set it
    // afterwards.
    button->setFont(designedFont(11));
    return button;
}

} // namespace vrax
