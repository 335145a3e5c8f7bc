#pragma once

#include <QList>
#include <QPointer>
#include <QRectF>
#include <QSizeF>

class QWidget;

namespace vrax {

// Font sizes as the operator chose them. A control shows its chosen size while the window has
// the size it was recorded at, or is maximised; in between the size follows the window's height.
class FontSizes {
public:
    virtual ~FontSizes() = default;
    virtual void setPointSize(QWidget& control, double chosen) = 0;
    virtual double pointSize(const QWidget& control) const = 0;
};

// The proportional rescaling of the main window: every control's place, size and font size is
// noted once, and every later resize stretches them from that one record, not from the size before.
class ControlGeometry final : public FontSizes {
public:
    // Notes the place, size and font size of every control in `client` (the window's client area)
    // and the client's size.
    void RecordControlGeometry(const QWidget& client);
    // Stretches every recorded control by the client's size against the recorded one: places and
    // sizes always, font sizes only when the window is not maximised. A minimised window is left alone.
    void ScaleControls(const QWidget& client, Qt::WindowStates state);

    void setPointSize(QWidget& control, double chosen) override;
    double pointSize(const QWidget& control) const override;

    // The size a control's font has at the window's present size.
    double shownPointSize(const QWidget& control) const;

private:
    struct Entry {
        QPointer<QWidget> control;
        QRectF rect;
        double pointSize = 0; // the chosen size; 0 for a control without a point-sized font
    };
    const Entry* find(const QWidget& control) const;
    void showFont(QWidget& control, double pointSize) const;

    QList<Entry> m_entries;
    QSizeF m_client;
    double m_fontScale = 1; // shown size / chosen size, from the last rescale
};

} // namespace vrax
