/*
 * Fits a label's text into its rectangle, first by shrinking the font in half-point steps and then
 * by eliding. fitText wraps with QTextLayout at the given width and checks the line count times
 * the line spacing against the height. It lowers the point size toward the floor until the text
 * fits; otherwise it keeps as many lines as fit, with the last one elided. FittingLabel paints the
 * result itself by its alignment and sets the full text as its tool tip when the text is cut.
 */
#include "fitting_label.h"

#include <QFontMetrics>
#include <QPainter>
#include <QStyle>
#include <QTextLayout>

#include <algorithm>

namespace vrax {

namespace {
constexpr double SizeStep = 0.5;

struct Wrapped {
    QStringList lines;
    // Used to find where the elided last line begins in the original text.
    QList<int> starts; // where each line begins in the text
};

Wrapped wrap(const QString& text, const QFont& font, int width)
{
    QTextLayout layout(text, font);
    QTextOption option;
    option.setWrapMode(QTextOption::WrapAtWordBoundaryOrAnywhere);
    layout.setTextOption(option);
    Wrapped wrapped;
    layout.beginLayout();
    for (QTextLine line = layout.createLine(); line.isValid(); line = layout.createLine()) {
        line.setLineWidth(width);
        // trimmed() drops the blank at which a line was broken.
        wrapped.lines.append(text.mid(line.textStart(), line.textLength()).trimmed());
        wrapped.starts.append(line.textStart());
    }
    layout.endLayout();
    return wrapped;
}

bool fits(const Wrapped& wrapped, const QFont& font, int height)
{
    // Only the height is checked; wrapping already keeps each line within the width.
    return wrapped.lines.size() * QFontMetrics(font).lineSpacing() <= height;
}
} // namespace

FittedText fitText(const QString& text, const QFont& font, const QSize& room, double smallestPointSize)
{
    // At least 1, so the layout always gets a positive line width.
    const int width = std::max(1, room.width());
    QFont sized = font;
    Wrapped wrapped = wrap(text, sized, width);
    // A font set in pixels keeps its size: it is only cut.
    for (double size = font.pointSizeF(); size > 0 && !fits(wrapped, sized, room.height());) {
        if (size <= smallestPointSize)
            break;
        // The last step is clamped to the floor; for example, 9.2 becomes 9.
        size = std::max(smallestPointSize, size - SizeStep);
        sized.setPointSizeF(size);
        wrapped = wrap(text, sized, width);
    }
    if (fits(wrapped, sized, room.height()))
        return {sized, wrapped.lines, false};

    const QFontMetrics metrics(sized);
    // For example, a room 50 high with a spacing of 16 keeps 3 lines; a room lower than one line
    // still keeps one.
    const qsizetype kept = std::max<qsizetype>(1, room.height() / metrics.lineSpacing());
    QStringList lines = wrapped.lines.mid(0, kept);
    // The last line shown takes the rest of the text, as much of it as the line holds.
    const QString rest = text.mid(wrapped.starts.at(kept - 1)).simplified();
    lines.last() = metrics.elidedText(rest, Qt::ElideRight, width);
    return {sized, lines, true};
}

FittingLabel::FittingLabel(QWidget* parent) : QLabel(parent)
{
    setTextFormat(Qt::PlainText);
    setWordWrap(true);
}

QRect FittingLabel::room() const
{
    // contentsRect already leaves out the frame; the margin is taken off on each side as well.
    return contentsRect().adjusted(margin(), margin(), -margin(), -margin());
}

FittedText FittingLabel::shown() const
{
    // The floor is three quarters of the label's point size; for a pixel font it is negative, and
    // the loop in fitText does not run anyway.
    return fitText(text(), font(), room().size(), font().pointSizeF() * SmallestShare);
}

void FittingLabel::paintEvent(QPaintEvent* /*event*/)
{
    QPainter painter(this);
    drawFrame(&painter);
    if (text().isEmpty()) {
        // Cleared so that the tool tip of an earlier, longer text does not linger.
        setToolTip(QString());
        return;
    }
    const FittedText fitted = shown();
    // Whatever is cut off can still be read by pointing at the label.
    setToolTip(fitted.cut ? text() : QString());

    const QRect area = room();
    const int lineHeight = QFontMetrics(fitted.font).lineSpacing();
    const int blockHeight = int(fitted.lines.size()) * lineHeight;
    // Centred by default; when even one kept line is taller than the area, the offset goes
    // negative and the line overhangs both edges.
    int top = area.top() + (area.height() - blockHeight) / 2;
    if (alignment() & Qt::AlignTop)
        top = area.top();
    else if (alignment() & Qt::AlignBottom)
        top = area.bottom() + 1 - blockHeight;
    const int horizontal = int(alignment() & Qt::AlignHorizontal_Mask);
    painter.setFont(fitted.font);
    for (const QString& line : fitted.lines) {
        // Each line is drawn in its own strip, one line spacing high, and centred vertically in
        // it.
        style()->drawItemText(&painter, QRect(area.left(), top, area.width(), lineHeight), horizontal | Qt::AlignVCenter,
                              palette(), isEnabled(), line, foregroundRole());
        top += lineHeight;
    }
}

} // namespace vrax
