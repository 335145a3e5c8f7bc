/*
 * The monthly report window shows the month's sessions, check-ins and traffic, loaded from the
 * settings into the session's MonthValues. It turns them into a clipboard text, a printed page or
 * a PDF. Each output first asks the operator to confirm the report month, opening frmMonth on No,
 * so the subject and file name use the confirmed month and year. Copying also stores the subject
 * and body in the settings. Printing and PDF draw the same page through writePage. Reset zeros the
 * totals and labels only after the settings accept it.
 */
#include "frm_report.h"

#include "clock.h"
#include "frm_month.h"
#include "main_window.h"
#include "message_boxes.h"
#include "month_values.h"
#include "page_output.h"
#include "printer.h"
#include "report_text.h"
#include "screen_info.h"
#include "settings_store.h"
#include "widget_builders.h"
#include "window_placement.h"

#include <QClipboard>
#include <QGridLayout>
#include <QGuiApplication>
#include <QLabel>
#include <QPushButton>
#include <QVBoxLayout>

namespace vrax {

FrmReport::FrmReport(MainWindow& window, Printer& printer, StandardDialogs& dialogs)
    : m_window(window), m_printer(printer), m_dialogs(dialogs)
{
    setObjectName(QStringLiteral("FrmReport"));
    setWindowTitle(QStringLiteral("VRAX MONTHLY REPORT"));
    // The window deletes itself when closed, so a new one has to be made for each opening.
    setAttribute(Qt::WA_DeleteOnClose);
    // Left open, it must not keep the program running once the main window has closed.
    setAttribute(Qt::WA_QuitOnClose, false);
    // Non-modal, so the main window stays usable while the report is open.
    setModal(false);
    // The controls must exist before Form_Load, which writes into the labels and the print button.
    buildControls();
    Form_Load();
}

void FrmReport::buildControls()
{
    auto* layout = new QVBoxLayout(this);
    layout->setContentsMargins(24, 20, 24, 20);
    layout->setSpacing(16);

    auto* figures = new QGridLayout;
    figures->setHorizontalSpacing(16);
    figures->setVerticalSpacing(10);
    m_lblSessions = makeLabel(this, QStringLiteral("lblSessions"), QStringLiteral("SESSIONS CALLED:"));
    m_lblSC = makeLabel(this, QStringLiteral("lblSC"), QStringLiteral("0"));
    m_label1 = makeLabel(this, QStringLiteral("Label1"), QStringLiteral("TOTAL CHECKINS:"));
    m_lblTchkin = makeLabel(this, QStringLiteral("lblTchkin"), QStringLiteral("0"));
    m_label2 = makeLabel(this, QStringLiteral("Label2"), QStringLiteral("TRAFFIC COUNT:"));
    m_lblTC = makeLabel(this, QStringLiteral("lblTC"), QStringLiteral("0"));
    QFont big = font();
    big.setBold(true);
    big.setPointSizeF(big.pointSizeF() * 1.4);
    // Each row pairs a caption with its value label, so the loop styles and places both the same
    // way.
    QLabel* const rows[][2] = {{m_lblSessions, m_lblSC}, {m_label1, m_lblTchkin}, {m_label2, m_lblTC}};
    for (int row = 0; row < 3; ++row) {
        for (QLabel* label : rows[row])
            label->setFont(big);
        figures->addWidget(rows[row][0], row, 0);
        figures->addWidget(rows[row][1], row, 1);
        // Room for the largest count the report can hold.
        rows[row][1]->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
        // Six zero digits set the value column's minimum width.
        rows[row][1]->setMinimumWidth(QFontMetrics(big).horizontalAdvance(QStringLiteral("000000")));
    }
    layout->addLayout(figures);

    m_CmdCopy = makeButton(this, QStringLiteral("CmdCopy"), QStringLiteral("COPY REPORT TO CLIPBOARD"));
    m_cmdPrint = makeButton(this, QStringLiteral("cmdPrint"), QStringLiteral("&PRINT"));
    m_cmdSavePdf = makeButton(this, QStringLiteral("cmdSavePdf"), QStringLiteral("SAVE AS PDF"));
    m_cmdReset = makeButton(this, QStringLiteral("cmdReset"), QStringLiteral("RESET REPORT"));
    m_cmdClose = makeButton(this, QStringLiteral("cmdClose"), QStringLiteral("&CLOSE"));
    for (QPushButton* button : {m_CmdCopy, m_cmdPrint, m_cmdSavePdf, m_cmdReset, m_cmdClose})
        button->setMinimumHeight(34);
    auto* buttons = new QGridLayout;
    // The copy button spans both columns, above the two rows of paired buttons.
    buttons->addWidget(m_CmdCopy, 0, 0, 1, 2);
    buttons->addWidget(m_cmdPrint, 1, 0);
    buttons->addWidget(m_cmdSavePdf, 1, 1);
    buttons->addWidget(m_cmdReset, 2, 0);
    buttons->addWidget(m_cmdClose, 2, 1);
    layout->addLayout(buttons);

    connect(m_CmdCopy, &QPushButton::clicked, this, &FrmReport::CmdCopy_Click);
    connect(m_cmdPrint, &QPushButton::clicked, this, &FrmReport::cmdPrint_Click);
    connect(m_cmdSavePdf, &QPushButton::clicked, this, &FrmReport::cmdSavePdf_Click);
    connect(m_cmdReset, &QPushButton::clicked, this, &FrmReport::cmdReset_Click);
    connect(m_cmdClose, &QPushButton::clicked, this, &QWidget::close);
}

void FrmReport::Form_Load()
{
    // The window is placed over the main window within the screen size the services report.
    placeOverOwner(this, &m_window, m_window.services().screen.size());
    // With no printer counted at start the Print button is disabled; cmdPrint_Click checks the
    // count again.
    if (m_printer.count() == 0)
        m_cmdPrint->setEnabled(false);
    SettingsStore& settings = m_window.services().settings;
    // No stored session count means no report data, so the labels keep "0" and ReportYear is not
    // set here.
    if (settings.GetSetting(Vrax, QStringLiteral("Report"), QStringLiteral("Sessions")).isEmpty())
        return;
    MonthValues& month = m_window.session().month;
    // load returns "" on success and otherwise the text shown to the operator; on refusal the
    // labels stay at "0".
    const QString refused = month.load(settings);
    if (!refused.isEmpty()) {
        m_window.services().messages.inform(QStringLiteral("VRAX MONTHLY REPORT"), refused, MessageIcon::Exclamation);
        return;
    }
    m_lblSC->setText(QString::number(month.MonthSessions()));
    m_lblTchkin->setText(QString::number(month.MonthCheckins()));
    m_lblTC->setText(QString::number(month.MonthTraffic()));
    // The year is set to today's year after a successful load; the month picker may later move it
    // back one for DECEMBER.
    month.ReportYear = QString::number(m_window.services().clock.today().year());
}

void FrmReport::confirmMonth(bool forPrint)
{
    MonthValues& month = m_window.session().month;
    const Answer answer = m_window.services().messages.ask(
        {QString(), monthQuestion(month.ReportMonth, forPrint), MessageIcon::Exclamation, MessageButtons::YesNo, Answer::Yes});
    if (answer == Answer::No) {
        frmMonth picker(month, this);
        // The picker edits the same MonthValues, so the subject read afterwards already holds the
        // chosen month and year.
        picker.exec();
    }
}

QString FrmReport::subject() const
{
    const MonthValues& month = m_window.session().month;
    return reportSubject(month.ReportMonth, month.ReportYear);
}

bool FrmReport::ComposeReport()
{
    // The month is confirmed first so the subject built next uses the confirmed month and year.
    confirmMonth(false);
    m_reportSubject = subject();
    m_reportBody = reportBody(m_lblSC->text(), m_lblTchkin->text(), m_lblTC->text());
    // Subject and body are saved in one call; the result tells whether the settings accepted them.
    return m_window.services().settings.SaveSettings(Vrax, {{ReportSection, QStringLiteral("Subject"), m_reportSubject},
                                                            {ReportSection, QStringLiteral("MsgText"), m_reportBody}});
}

void FrmReport::CopyToClipboard(const QString& text)
{
    QClipboard* clipboard = QGuiApplication::clipboard();
    // The clipboard is cleared before the new text is set.
    clipboard->clear();
    clipboard->setText(text);
}

void FrmReport::CmdCopy_Click()
{
    const bool stored = ComposeReport();
    // The text goes to the clipboard even when storing it failed; the operator is only warned.
    CopyToClipboard(clipboardText(m_reportSubject, m_reportBody));
    m_CmdCopy->setText(QStringLiteral("REPORT COPIED"));
    if (!stored)
        tellNotSaved(QStringLiteral("THE REPORT TEXT"), QStringLiteral("IT IS ON THE CLIPBOARD ALL THE SAME."));
}

void FrmReport::tellNotSaved(const QString& what, const QString& consequence)
{
    m_window.services().messages.inform(
        windowTitle(), m_window.services().settings.notSavedText(what) + QStringLiteral(". ") + consequence,
        MessageIcon::Exclamation);
}

void FrmReport::writePage(LineDocument& page) const
{
    // The page takes the caption and value texts from the labels at the moment it is written,
    // together with the new members the settings list for printing.
    printReportPage(page, subject(),
                    {{m_lblSessions->text(), m_lblSC->text()},
                     {m_label1->text(), m_lblTchkin->text()},
                     {m_label2->text(), m_lblTC->text()}},
                    newMembersToPrint(m_window.services().settings));
}

void FrmReport::cmdPrint_Click()
{
    // Guards the click even though the button is disabled when no printer was found.
    if (m_printer.count() == 0)
        return;
    confirmMonth(true);
    // printPage receives writePage as the page's contents; what it does with failures is up to
    // printPage and the message boxes.
    printPage(m_printer, m_window.services().messages, [this](LineDocument& page) { writePage(page); });
}

void FrmReport::cmdSavePdf_Click()
{
    confirmMonth(true);
    const MonthValues& month = m_window.session().month;
    const QString saved = savePageAsPdf(this, m_printer, m_dialogs, m_window.services().messages,
                                        reportPdfName(month.ReportMonth, month.ReportYear),
                                        [this](LineDocument& page) { writePage(page); });
    // Only a non-empty result changes the caption; an empty one leaves the button as it was.
    if (!saved.isEmpty())
        m_cmdSavePdf->setText(QStringLiteral("PDF SAVED"));
}

void FrmReport::cmdReset_Click()
{
    // The zeros and the reset mark reach the disk together; until they do, the month stays as shown.
    if (!m_window.session().month.reset(m_window.services().settings)) {
        // The labels and the Reset button keep their state, matching the unchanged month totals.
        tellNotSaved(QStringLiteral("THE RESET OF THE REPORT"), QStringLiteral("THE MONTH TOTALS ARE UNCHANGED."));
        return;
    }
    for (QLabel* value : {m_lblSC, m_lblTchkin, m_lblTC})
        value->setText(QStringLiteral("0"));
    // After a successful reset the button stays disabled for the rest of this window's life.
    m_cmdReset->setEnabled(false);
}

} // namespace vrax
