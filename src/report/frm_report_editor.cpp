/*
 * A modal dialog for setting the three stored month counters by hand. The constructor builds one
 * label and box per entry of Rows, adds Save and Exit, centres the fixed-size window over its
 * owner and then loads the stored values through Form_Load. Any edit in a box enables Save;
 * loading and Exit disable it again. Saving checks every box with monthCounter first and, only if
 * all three pass, writes them in one SaveSettings call.
 */
#include "frm_report_editor.h"

#include "message_boxes.h"
#include "month_values.h"
#include "settings_store.h"
#include "widget_builders.h"
#include "window_placement.h"

#include <QGridLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>

namespace vrax {

namespace {
// One form row: the label's object name, its caption (also named in the range message) and the
// box's object name.
struct Row {
    const char* labelName;
    const char* caption;
    const char* boxName;
};
// In the order of the stored keys Sessions, Checkins, Traffic.
const Row Rows[] = {
    {"lblSessions", "SESSIONS CALLED", "txtSessions"},
    {"lblcheckin", "TOTAL CHECKINS", "txtCheckins"},
    {"lblTraffic", "TRAFFIC COUNT", "txtTraffic"},
};
} // namespace

frmReportEditor::frmReportEditor(SettingsStore& settings, MessageBoxes& messages, QWidget* owner, QSize screen)
    : m_settings(settings), m_messages(messages)
{
    setObjectName(QStringLiteral("frmReportEditor"));
    setWindowTitle(QStringLiteral("Report Editor"));
    setModal(true);
    auto* grid = new QGridLayout(this);
    grid->setContentsMargins(24, 20, 24, 20);
    grid->setHorizontalSpacing(16);
    grid->setVerticalSpacing(10);
    QFont bold = font();
    bold.setBold(true);
    // Row i, m_boxes[i] and MonthCounterKeys[i] share one index, so the order of Rows must follow
    // the order of the keys.
    for (int i = 0; i < 3; ++i) {
        QLabel* label = makeLabel(this, QString::fromLatin1(Rows[i].labelName), QString::fromLatin1(Rows[i].caption));
        label->setFont(bold);
        m_boxes[i] = makeBox(this, QString::fromLatin1(Rows[i].boxName));
        m_boxes[i]->setMinimumWidth(120);
        grid->addWidget(label, i, 0);
        grid->addWidget(m_boxes[i], i, 1);
    }
    m_cmdSave = makeButton(this, QStringLiteral("cmdSave"), QStringLiteral("SAVE CHANGES"));
    m_cmdExit = makeButton(this, QStringLiteral("cmdExit"), QStringLiteral("EXIT"));
    for (QPushButton* button : {m_cmdSave, m_cmdExit})
        button->setMinimumHeight(34);
    grid->addWidget(m_cmdSave, 3, 0);
    grid->addWidget(m_cmdExit, 3, 1);
    grid->setRowMinimumHeight(3, 50);

    // The slot runs in m_cmdSave's context, so any change in any of the three boxes re-enables
    // Save.
    for (QLineEdit* box : m_boxes)
        connect(box, &QLineEdit::textChanged, m_cmdSave, [this] { m_cmdSave->setEnabled(true); });
    connect(m_cmdSave, &QPushButton::clicked, this, &frmReportEditor::cmdSave_Click);
    connect(m_cmdExit, &QPushButton::clicked, this, &frmReportEditor::cmdExit_Click);

    // Placement fixes the window at its current layout size, so it comes after every widget has
    // been added.
    placeOverOwner(this, owner, screen);
    // Form_Load runs after the textChanged connections, so filling the boxes enables Save, and
    // Form_Load disables it again at its end.
    Form_Load();
}

void frmReportEditor::Form_Load()
{
    for (int i = 0; i < 3; ++i) {
        // A missing key reads as "0". The box shows counterValue's number as decimal text rather
        // than the stored text itself.
        const QString stored = m_settings.GetSetting(Vrax, ReportSection, MonthCounterKeys[i], QStringLiteral("0"));
        m_boxes[i]->setText(QString::number(counterValue(stored)));
    }
    // Last, since filling the boxes enabled it.
    m_cmdSave->setEnabled(false);
}

void frmReportEditor::cmdSave_Click()
{
    // A number the monthly report cannot hold is refused before anything is stored.
    for (int i = 0; i < 3; ++i) {
        const QString text = m_boxes[i]->text();
        // A box that passes moves on to the next one. The first failing box stops the save and
        // reports its caption, its text, the limit and the section/key it would go to.
        if (monthCounter(text))
            continue;
        m_messages.inform(windowTitle(),
                          QStringLiteral("%1 \"%2\" IS OUTSIDE 0 TO %3, THE MOST THE MONTHLY REPORT CAN HOLD (%4/%5). "
                                         "NOTHING WAS SAVED.")
                              .arg(QString::fromLatin1(Rows[i].caption), text)
                              .arg(MaxMonthCounter)
                              .arg(ReportSection, MonthCounterKeys[i]),
                          MessageIcon::Exclamation);
        // Focus and selection land on the refused box so the operator can type over it at once.
        m_boxes[i]->setFocus();
        m_boxes[i]->selectAll();
        return;
    }
    // The three counters reach the disk together or not at all.
    QList<SettingValue> counters;
    // The values are stored exactly as typed, now that each one has passed monthCounter.
    for (int i = 0; i < 3; ++i)
        counters.append({ReportSection, MonthCounterKeys[i], m_boxes[i]->text()});
    if (!m_settings.SaveSettings(Vrax, counters))
        m_messages.inform(windowTitle(),
                          m_settings.notSavedText(QStringLiteral("THE REPORT VALUES"))
                              + QStringLiteral(". THE STORED VALUES ARE UNCHANGED."),
                          MessageIcon::Exclamation);
}

void frmReportEditor::cmdExit_Click()
{
    // close() ends the modal exec() that ReportCommands started.
    m_cmdSave->setEnabled(false);
    close();
}

} // namespace vrax
