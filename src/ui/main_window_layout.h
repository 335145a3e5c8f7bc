#pragma once

#include <QList>
#include <QPointF>
#include <QRectF>
#include <QSize>
#include <QSizeF>
#include <QString>

namespace vrax {

// The proportional layout of the main window. All lengths are in twips (1440 to the inch);
// panels are placed in the window's client area, controls relative to the panel that holds them.

struct LayoutInput {
    double width = 0;  // client width
    double height = 0; // client height
    bool preambleShown = true;
    QSize screen; // pixels, as measured at start-up
    // What the layout leaves as the controls have it before the pass.
    double callSignWidth = 0;     // lblCallSign: centred by the width it had before
    double preambleTextTop = 0;   // rtxtPreamble
    QSizeF refreshButtonSize;     // CmdRefresh
    double pendingListHeight = 0; // lst30
};

struct LayoutLine {
    bool rectangle = false; // the outline of the rectangle with these opposite corners, else a line
    QPointF from;
    QPointF to;
    bool operator==(const LayoutLine&) const = default;
};

struct ControlPlace {
    QString name; // object name of the control
    QRectF rect;
};

struct MainWindowLayout {
    QList<LayoutLine> lines; // in drawing order
    bool preambleVisible = true;
    QList<ControlPlace> places; // in the order the layout sets them

    // The place given to a control; an empty rectangle for a control the layout does not place.
    QRectF rectOf(const QString& name) const;
};

// Every panel at a fixed fraction of the client area, every control at a fixed fraction of its
// panel, and the border and separator lines; the preamble panel only when it is shown.
MainWindowLayout LayoutMainWindow(const LayoutInput& input);

} // namespace vrax
