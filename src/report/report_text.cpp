/*
 * Free functions that build the monthly report's texts: the month question, the subject, the CR LF
 * body, the clipboard text and the PDF name. Alongside them are the year before the report's year,
 * the new-member list read from the NewMember settings section, and the printed page written line
 * by line onto a LineDocument. None of them keeps state; the report window supplies the month,
 * year and counter texts.
 */
#include "report_text.h"

#include "month_totals.h"
#include "printer.h"
#include "settings_store.h"

namespace vrax {

namespace {
// The column at which the subject, the new-members heading and each member are printed.
constexpr int ReportIndent = 30;
// The line break used in the e-mail body and the clipboard text.
const QString CrLf = QStringLiteral("\r\n");
} // namespace

QString monthQuestion(const QString& reportMonth, bool forPrint)
{
    // The two wordings differ only in the case of "month".
    return (forPrint ? QStringLiteral("This Net Report is for the month of ") : QStringLiteral("This Net Report is for the Month of "))
           + reportMonth + QStringLiteral(" Is this correct?");
}

QString reportSubject(const QString& reportMonth, const QString& reportYear)
{
    return QStringLiteral("VELDORIA SECTION PHONE NET REPORT FOR ") + reportMonth + u' ' + reportYear;
}

QString reportBody(const QString& sessions, const QString& checkins, const QString& traffic)
{
    // The seven parts give six CR LF breaks. For example "4", "57", "2" yields the three counter
    // lines, three empty lines and then the closing line.
    return QStringList{QStringLiteral("SESSIONS CALLED: ") + sessions,
                       QStringLiteral("TOTAL CHECKINS: ") + checkins,
                       QStringLiteral("TRAFFIC COUNT: ") + traffic,
                       QString(),
                       QString(),
                       QString(),
                       QStringLiteral("THIS NET REPORT WAS SENT VIA THE VRAX Vx PROGRAM")}
        .join(CrLf);
}

QString clipboardText(const QString& subject, const QString& body) { return subject + CrLf + CrLf + body; }

// For example "2026" gives "2025". This depends on counterValue reading the year text as a number.
QString previousYear(const QString& reportYear) { return QString::number(counterValue(reportYear) - 1); }

QStringList newMembersToPrint(const SettingsStore& settings)
{
    const QString section = QStringLiteral("NewMember");
    QStringList members;
    // An empty key "0" means no list at all, even when later keys hold names.
    if (settings.GetSetting(Vrax, section, QStringLiteral("0")).isEmpty())
        return members;
    // Keys "0" to "14" are read in order. An empty key in between is skipped and does not end the
    // list.
    for (int key = 0; key < PrintedNewMemberKeys; ++key) {
        const QString member = settings.GetSetting(Vrax, section, QString::number(key));
        if (!member.isEmpty())
            members.append(member);
    }
    return members;
}

void printReportPage(LineDocument& document, const QString& subject, const QList<QPair<QString, QString>>& counters,
                     const QStringList& newMembers)
{
    // Three empty lines as a top margin before the heading.
    for (int i = 0; i < 3; ++i)
        document.printEmptyLine();
    document.printLine(subject, ReportIndent);
    document.printEmptyLine();
    // Caption and value go to printTexts as two texts, not indented like the headings.
    for (const auto& [caption, value] : counters)
        document.printTexts({caption, value});
    document.printEmptyLine();
    document.printEmptyLine();
    document.printLine(QStringLiteral("NEW CHECKINS ADDED THIS MONTH"), ReportIndent);
    document.printEmptyLine();
    for (const QString& member : newMembers)
        document.printLine(member, ReportIndent);
}

QString reportPdfName(const QString& reportMonth, const QString& reportYear)
{
    return QStringLiteral("VRAX Net Report %1 %2.pdf").arg(reportMonth, reportYear);
}

} // namespace vrax
