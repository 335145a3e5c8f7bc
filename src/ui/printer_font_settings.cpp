/*
 * Reads and writes the printer font kept in the Print section of the settings store, under the
 * keys Font, Bold, Italic and Size. Reading starts from a font the caller passes and overwrites
 * only the parts whose stored text is usable. Writing always saves all four keys, in the forms the
 * reader takes back.
 */
#include "printer_font_settings.h"

#include "settings_store.h"

namespace vrax {

namespace {
const QString PrintSection = QStringLiteral("Print");

// Only the words True or False, in any case and with spaces trimmed, change `flag`; empty or other
// text, such as "1" or "yes", leaves the caller's value.
void readFlag(const SettingsStore& settings, const QString& key, bool& flag)
{
    const QString text = settings.GetSetting(Vrax, PrintSection, key).trimmed();
    if (text.compare(QLatin1String("True"), Qt::CaseInsensitive) == 0)
        flag = true;
    else if (text.compare(QLatin1String("False"), Qt::CaseInsensitive) == 0)
        flag = false;
}

QString flagText(bool flag) { return flag ? QStringLiteral("True") : QStringLiteral("False"); }
} // namespace

PrinterFont storedPrinterFont(const SettingsStore& settings, PrinterFont current)
{
    const QString name = settings.GetSetting(Vrax, PrintSection, QStringLiteral("Font")).trimmed();
    if (!name.isEmpty())
        current.name = name;
    readFlag(settings, QStringLiteral("Bold"), current.bold);
    readFlag(settings, QStringLiteral("Italic"), current.italic);
    bool ok = false;
    // toFloat clears `ok` on empty or non-numeric text, so a missing key keeps the current size;
    // "12.5" gives 12.5, while "0" parses but fails the range and is ignored.
    const float size = settings.GetSetting(Vrax, PrintSection, QStringLiteral("Size")).trimmed().toFloat(&ok);
    // Sizes a printer can take; anything else is a damaged value.
    if (ok && size >= 1.0f && size <= 1638.0f)
        current.size = size;
    return current;
}

void storePrinterFont(SettingsStore& settings, const PrinterFont& font)
{
    settings.SaveSetting(Vrax, PrintSection, QStringLiteral("Font"), font.name);
    settings.SaveSetting(Vrax, PrintSection, QStringLiteral("Bold"), flagText(font.bold));
    settings.SaveSetting(Vrax, PrintSection, QStringLiteral("Italic"), flagText(font.italic));
    settings.SaveSetting(Vrax, PrintSection, QStringLiteral("Size"), QString::number(font.size));
}

} // namespace vrax
