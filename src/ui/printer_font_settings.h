#pragma once

#include "printer.h"

namespace vrax {

class SettingsStore;

// The printer font as kept in settings section Print: Font (name), Bold and Italic ("True" or
// "False") and Size (points, decimal text). A key that is empty or unreadable leaves that part
// of `current` as it is.
PrinterFont storedPrinterFont(const SettingsStore& settings, PrinterFont current);

void storePrinterFont(SettingsStore& settings, const PrinterFont& font);

} // namespace vrax
