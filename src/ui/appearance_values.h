#pragma once

#include <QColor>
#include <QString>

#include <optional>

namespace vrax {

// How the stored fonts and colours of the main window read and write as settings text.

// "True" / "False" in any case, or a number (not 0 is true); nothing for any other text.
std::optional<bool> settingBool(const QString& text);
QString boolSetting(bool value);

// The leading number of a text, as a number read from the start of the text gives it
// ("9.75" 9.75, " 12pt" 12, "abc" 0).
double leadingNumber(const QString& text);

// The controls' size: the stored number rounded down; 0, a text that is not a number or a size
// no font can have gives 10.
int controlsFontSize(const QString& text);
// The captions' size, fractions kept; nothing for a text that is not a number or no font size.
std::optional<double> formFontSize(const QString& text);
// The net info values' size: the stored number rounded down; nothing when that is no font size.
std::optional<int> formDataFontSize(const QString& text);
// A size as stored: the decimal text of a single-precision number ("9.75", "12").
QString sizeSetting(double pointSize);

// A colour stored as the decimal text of its 32-bit value 0x00BBGGRR. Nothing for other text
// and for values that are not plain colours (the system colour references, negative numbers).
std::optional<QColor> settingColor(const QString& text);
QString colorSetting(const QColor& color);

// The status, city and mode captions never grow beyond 14 points.
double cappedCaptionSize(double size);
// The non-listed stations frame: 16 points instead of 18 or more on screens 1440 pixels wide or less.
double nonListedFrameSize(double size, int screenWidth);

} // namespace vrax
