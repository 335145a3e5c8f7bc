/*
 * Converts the appearance settings between their stored text and the values the window uses:
 * booleans as True or False or a number, point sizes with a rounding rule per group, and colours
 * as the decimal text of 0x00BBGGRR. Each reader gives nothing or a default rather than an
 * out-of-range value, so no stored text can set a font size above 500 points.
 */
#include "appearance_values.h"

#include <QRegularExpression>

#include <cmath>

namespace vrax {

namespace {
// Larger sizes come only from a damaged store; they would make the window unusable.
constexpr double LargestFontSize = 500;

// For example 0, -3 and 501 are no font sizes; 0.5 and 500 are.
bool isFontSize(double size) { return size > 0 && size <= LargestFontSize; }
} // namespace

std::optional<bool> settingBool(const QString& text)
{
    const QString value = text.trimmed();
    if (value.compare(QLatin1String("True"), Qt::CaseInsensitive) == 0)
        return true;
    if (value.compare(QLatin1String("False"), Qt::CaseInsensitive) == 0)
        return false;
    bool isNumber = false;
    const double number = value.toDouble(&isNumber);
    // Any number counts: "0" is false, while "-1" and "0.5" are true.
    if (isNumber)
        return number != 0;
    return std::nullopt;
}

QString boolSetting(bool value) { return value ? QStringLiteral("True") : QStringLiteral("False"); }

double leadingNumber(const QString& text)
{
    // An optional sign and digits, with an optional fraction and exponent, at the start of the
    // text: " 12pt" matches " 12", while "abc" and "" match nothing and give 0. A non-finite
    // result also gives 0.
    static const QRegularExpression number(QStringLiteral(R"(^\s*[+-]?(\d+\.?\d*|\.\d+)([eE][+-]?\d+)?)"));
    const QRegularExpressionMatch match = number.match(text);
    if (!match.hasMatch())
        return 0;
    const double value = match.captured(0).trimmed().toDouble();
    return std::isfinite(value) ? value : 0;
}

int controlsFontSize(const QString& text)
{
    // For example "9.75" gives 9, and "0.5" rounds down to 0 and so gives 10.
    const double size = std::floor(leadingNumber(text));
    return isFontSize(size) ? int(size) : 10;
}

std::optional<double> formFontSize(const QString& text)
{
    bool isNumber = false;
    // The whole trimmed text must be a number: " 9.75 " gives 9.75, "12pt" gives nothing.
    const float size = text.trimmed().toFloat(&isNumber);
    if (!isNumber || !isFontSize(size))
        return std::nullopt;
    return double(size);
}

std::optional<int> formDataFontSize(const QString& text)
{
    const double size = std::floor(leadingNumber(text));
    if (!isFontSize(size))
        return std::nullopt;
    return int(size);
}

QString sizeSetting(double pointSize) { return QString::number(float(pointSize)); }

std::optional<QColor> settingColor(const QString& text)
{
    bool isNumber = false;
    const qlonglong value = text.trimmed().toLongLong(&isNumber);
    // For example "255" is pure red and "16711680" pure blue; anything below 0 or above 0xFFFFFF
    // is refused.
    if (!isNumber || value < 0 || value > 0xFFFFFF)
        return std::nullopt;
    return QColor(int(value & 0xFF), int((value >> 8) & 0xFF), int((value >> 16) & 0xFF));
}

QString colorSetting(const QColor& color)
{
    const QColor rgb = color.toRgb();
    // The inverse of settingColor, with red in the low byte: pure blue gives "16711680".
    return QString::number(qlonglong(rgb.red()) | (qlonglong(rgb.green()) << 8) | (qlonglong(rgb.blue()) << 16));
}

double cappedCaptionSize(double size) { return size > 14 ? 14 : size; }

// For example 18 on a 1440-pixel-wide screen gives 16, 17 stays 17, and 20 on a 1920-pixel one
// stays 20.
double nonListedFrameSize(double size, int screenWidth) { return size >= 18 && screenWidth <= 1440 ? 16 : size; }

} // namespace vrax
