#pragma once

#include <QString>

namespace vrax {

// The net's name as the splash and the about window show it.
inline const QString NetTitle = QStringLiteral("VELDORIA SECTION PHONE NET");
// Credit and release of this program, on the splash and in the about window.
inline const QString ProgramTitle = QStringLiteral("THE VELDORIA SECTION PHONE NET CONTROL PROGRAM");
inline const QString AuthorCredit = QStringLiteral("WRITTEN FOR THE NET BY ORVANE SOFTWARE");
inline const QString ReleaseMonthYear = QStringLiteral("DECEMBER 2026");

} // namespace vrax
