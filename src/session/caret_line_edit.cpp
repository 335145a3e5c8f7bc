/*
 * A line edit that replaces the native caret with a filled rectangle. A proxy style reports zero
 * caret width, so the base class draws none. paintEvent then paints a box of m_caret's size at the
 * cursor after the normal painting, and setCaretSize stores the size and repaints.
 */
#include "caret_line_edit.h"

#include <QPainter>
#include <QProxyStyle>

namespace vrax {

namespace {
// Hides the native caret; the box paints its own.
class NoCaretStyle final : public QProxyStyle {
public:
    int pixelMetric(PixelMetric metric, const QStyleOption* option, const QWidget* widget) const override
    {
        if (metric == PM_TextCursorWidth)
            return 0;
        return QProxyStyle::pixelMetric(metric, option, widget);
    }
};
} // namespace

CaretLineEdit::CaretLineEdit(QWidget* parent) : QLineEdit(parent)
{
    auto* style = new NoCaretStyle;
    // setStyle does not take ownership, so parenting the style to the edit deletes it along with
    // the edit.
    style->setParent(this);
    setStyle(style);
}

void CaretLineEdit::setCaretSize(QSize size)
{
    m_caret = size;
    update();
}

void CaretLineEdit::paintEvent(QPaintEvent* event)
{
    QLineEdit::paintEvent(event);
    // The native caret is hidden, so an unfocused box, or an empty size, shows no caret at all.
    if (!hasFocus() || m_caret.isEmpty())
        return;
    const QRect text = cursorRect();
    // The height is capped at the box's own height and centred vertically. For example, a 40-pixel
    // caret in a 30-pixel box is 30 high at top 0; its left edge is one pixel left of the cursor's
    // centre.
    const int height = qMin(m_caret.height(), this->height());
    const QRect caret(text.center().x() - 1, (this->height() - height) / 2, m_caret.width(), height);
    QPainter painter(this);
    painter.fillRect(caret, palette().color(QPalette::Text));
}

} // namespace vrax
