#pragma once

#include "main_window_layout.h"

#include <QObject>

class QPushButton;

namespace vrax {

class Appearance;
class ControlGeometry;
class MainWindow;

// Keeps the main window laid out in proportion to its size: rescales the controls from the
// load-time record on every resize, places panels and controls by LayoutMainWindow, and draws
// the border and separator lines in the line colour.
class ProportionalLayout final : public QObject {
    Q_OBJECT
public:
    ProportionalLayout(MainWindow& window, ControlGeometry& geometry, Appearance& appearance);

    // Before the window's start-up: the window takes its start size for the screen, the
    // designed look is stretched to it and noted, and the window is laid out.
    void load();
    // Places every panel and control for the window as it is now, and redraws the lines.
    void LayoutMainWindow();

    // The size of a pixel in twips, across and down.
    double twipsPerPixelX() const;
    double twipsPerPixelY() const;

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    void Form_Resize();
    void paintLines();
    void fitCaption(QPushButton& button) const;
    QWidget* control(const QString& name) const;
    QRectF twips(const QRect& pixels) const;
    QRect pixels(const QRectF& twips) const;

    MainWindow& m_window;
    ControlGeometry& m_geometry;
    Appearance& m_appearance;
    MainWindowLayout m_layout;
    bool m_loaded = false;
};

} // namespace vrax
