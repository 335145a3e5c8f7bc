#pragma once

#include <QFont>
#include <QLabel>
#include <QSize>
#include <QStringList>

namespace vrax {

// A text as it fits a rectangle: the lines, word-wrapped, and the font they are drawn in.
struct FittedText {
    QFont font;
    QStringList lines;
    bool cut = false; // the last line ends in "…": the whole text did not fit
};

// Wraps `text` at blanks (a word longer than the line is broken) into `room`: in `font` when it
// fits, otherwise in the largest size down to `smallestPointSize` that fits, otherwise in that
// size with as many lines as the room holds (at least one), the last cut short with "…".
FittedText fitText(const QString& text, const QFont& font, const QSize& room, double smallestPointSize);

// A label for status texts whose text always ends inside its rectangle, however long the text
// and however small the window: a text too long for the rectangle is drawn a little smaller,
// down to three quarters of the label's font, and where even that is not enough its beginning is
// shown, the rest cut off with "…", and the whole text is the label's tool tip. The label's font,
// place and text stay as they are set: only the drawing adapts.
class FittingLabel : public QLabel {
    Q_OBJECT
public:
    explicit FittingLabel(QWidget* parent = nullptr);

    static constexpr double SmallestShare = 0.75;

    // The text as it is drawn at the label's present size and font.
    FittedText shown() const;

protected:
    void paintEvent(QPaintEvent* event) override;

private:
    QRect room() const;
};

} // namespace vrax
