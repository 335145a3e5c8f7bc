#pragma once

#include <QList>
#include <QPair>
#include <QString>
#include <QStringList>

namespace vrax {

class LineDocument;
class SettingsStore;

// The question that confirms the report's month before a copy ("Month") or a print ("month").
QString monthQuestion(const QString& reportMonth, bool forPrint);

// "VELDORIA SECTION PHONE NET REPORT FOR " + month + " " + year.
QString reportSubject(const QString& reportMonth, const QString& reportYear);

// The e-mail body from the three values as shown: sessions, check-ins and traffic lines, three
// empty lines and the closing line, joined by CR LF with no break after the last.
QString reportBody(const QString& sessions, const QString& checkins, const QString& traffic);

// The clipboard text: the subject, one empty line, then the body.
QString clipboardText(const QString& subject, const QString& body);

// The year before `reportYear`, as decimal text.
QString previousYear(const QString& reportYear);

// How many NewMember keys, from "0" on, the printed report lists at most.
inline constexpr int PrintedNewMemberKeys = 15;

// The new members the printed report lists: the non-empty values of keys "0" to "14" in order,
// or none at all when key "0" is empty.
QStringList newMembersToPrint(const SettingsStore& settings);

// Prints the report page: the subject as heading, each counter as its caption immediately
// followed by its value, and the new members, headings and members indented 30 columns.
void printReportPage(LineDocument& document, const QString& subject, const QList<QPair<QString, QString>>& counters,
                     const QStringList& newMembers);

// The PDF file name proposed for a report: "VRAX Net Report NOVEMBER 2026.pdf".
QString reportPdfName(const QString& reportMonth, const QString& reportYear);

} // namespace vrax
