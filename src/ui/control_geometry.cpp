/*
 * Records every named control's geometry and point size once, then on each resize sets them again
 * from that record times the ratio of the client's present size to the recorded one. Chosen font
 * sizes are kept in the record, so setPointSize after recording changes the base later rescales
 * start from, and pointSize returns that base rather than the size on screen.
 * RecordControlGeometry must run before ScaleControls; until then the recorded client size is
 * empty and ScaleControls does nothing.
 */
#include "control_geometry.h"

#include <QWidget>

#include <cmath>

namespace vrax {

namespace {
// The controls of the window: every named widget, not the toolkit's own parts of them.
bool isControl(const QWidget* widget)
{
    const QString name = widget->objectName();
    // The toolkit's own children, such as a scroll area's viewport, have names starting with qt_;
    // unnamed widgets are skipped as well.
    return !name.isEmpty() && !name.startsWith(QLatin1String("qt_"));
}
} // namespace

void ControlGeometry::RecordControlGeometry(const QWidget& client)
{
    m_entries.clear();
    for (QWidget* control : client.findChildren<QWidget*>()) {
        if (!isControl(control))
            continue;
        const double size = control->font().pointSizeF();
        // A pixel-sized font reports a point size of -1; such a control is stored with 0 and its
        // font is never rescaled.
        m_entries.append({control, QRectF(control->geometry()), size > 0 ? size : 0});
    }
    m_client = QSizeF(client.size());
    m_fontScale = 1;
}

void ControlGeometry::ScaleControls(const QWidget& client, Qt::WindowStates state)
{
    // An empty recorded size means nothing usable was recorded, and skipping it also keeps the
    // divisions below from dividing by zero.
    if (state & Qt::WindowMinimized || m_client.isEmpty())
        return;
    const double x = client.width() / m_client.width();
    // For example recorded at 800x600 and now 1200x900: x and y are 1.5, a control at (100, 50)
    // sized 200x30 moves to (150, 75) sized 300x45, and a 10-point font shows 15.
    const double y = client.height() / m_client.height();
    const bool maximised = state & Qt::WindowMaximized;
    // A maximised window shows the chosen sizes unscaled, while its places and sizes are still
    // stretched.
    m_fontScale = maximised ? 1 : y;
    for (const Entry& entry : std::as_const(m_entries)) {
        QWidget* control = entry.control;
        // QPointer turns null once the control is deleted, so deleted controls are passed over.
        if (!control)
            continue;
        control->setGeometry(QRectF(entry.rect.left() * x, entry.rect.top() * y, entry.rect.width() * x,
                                    entry.rect.height() * y)
                                 .toRect());
        if (entry.pointSize > 0)
            showFont(*control, entry.pointSize * m_fontScale);
    }
}

void ControlGeometry::setPointSize(QWidget& control, double chosen)
{
    // A recorded control takes the chosen size as its new base and shows it at the present scale:
    // chosen 12 at scale 1.5 shows 18. An unrecorded control shows the chosen size as it is, and
    // nothing keeps it.
    for (Entry& entry : m_entries) {
        if (entry.control == &control) {
            entry.pointSize = chosen;
            showFont(control, chosen * m_fontScale);
            return;
        }
    }
    showFont(control, chosen);
}

double ControlGeometry::pointSize(const QWidget& control) const
{
    const Entry* entry = find(control);
    // An entry holding 0 had no point size when recorded, so the font's own present size is
    // reported instead.
    return entry && entry->pointSize > 0 ? entry->pointSize : control.font().pointSizeF();
}

double ControlGeometry::shownPointSize(const QWidget& control) const
{
    const Entry* entry = find(control);
    return entry && entry->pointSize > 0 ? entry->pointSize * m_fontScale : control.font().pointSizeF();
}

const ControlGeometry::Entry* ControlGeometry::find(const QWidget& control) const
{
    for (const Entry& entry : m_entries)
        if (entry.control == &control)
            return &entry;
    return nullptr;
}

void ControlGeometry::showFont(QWidget& control, double pointSize) const
{
    if (pointSize <= 0)
        return;
    QFont font = control.font();
    // A size already shown, within a thousandth of a point, is not set again, so repeated rescales
    // cause no needless setFont.
    if (std::abs(font.pointSizeF() - pointSize) < 0.001)
        return;
    font.setPointSizeF(pointSize);
    control.setFont(font);
}

} // namespace vrax
