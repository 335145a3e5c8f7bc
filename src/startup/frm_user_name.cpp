/*
 * Asks for the operator's name and callsign. The constructor lays out the form. Form_Load picks
 * the mode from the name it is given: an empty name asks for both, and a stored name asks for the
 * call only. cmdExit_Click checks the input, upper-cases it and writes it in a single SaveSettings
 * call. typedName is set only after that write succeeds, so a caller can tell a stored entry from
 * a window closed without one.
 */
#include "frm_user_name.h"

#include "centre_on_screen.h"
#include "message_boxes.h"
#include "settings_store.h"
#include "startup_widgets.h"
#include "widget_builders.h"

#include <QGridLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>

namespace vrax {

frmUserName::frmUserName(SettingsStore& settings, MessageBoxes& messages, const ScreenInfo& screen,
                         const QString& userName, QWidget* parent)
    : QDialog(parent), m_settings(settings), m_messages(messages)
{
    setObjectName(QStringLiteral("frmUserName"));
    setWindowTitle(QStringLiteral("USER NAME"));
    setModal(true);

    m_lblUser = makeBoldLabel(this, QStringLiteral("lblUser"), QString());
    m_lblUser->setWordWrap(true);
    QLabel* label1 = makeLabel(this, QStringLiteral("Label1"), QStringLiteral("NAME"));
    m_txtUser = makeBox(this, QStringLiteral("txtUser"));
    QLabel* label2 = makeLabel(this, QStringLiteral("Label2"), QStringLiteral("CALL"));
    m_TxtUserCall = makeBox(this, QStringLiteral("TxtUserCall"));
    m_cmdExit = makeDialogButton(this, QStringLiteral("cmdExit"), QStringLiteral("Continue"));
    m_cmdExit->setDefault(true);
    label1->setBuddy(m_txtUser);
    label2->setBuddy(m_TxtUserCall);

    auto* grid = new QGridLayout(this);
    grid->setContentsMargins(20, 16, 20, 16);
    grid->setVerticalSpacing(10);
    grid->addWidget(m_lblUser, 0, 0, 1, 2);
    grid->addWidget(label1, 1, 0);
    grid->addWidget(m_txtUser, 1, 1);
    grid->addWidget(label2, 2, 0);
    grid->addWidget(m_TxtUserCall, 2, 1);
    grid->addWidget(m_cmdExit, 3, 1, Qt::AlignRight);
    connect(m_cmdExit, &QPushButton::clicked, this, &frmUserName::cmdExit_Click);

    // Filled before sizing, so sizeHint includes the prompt text.
    Form_Load(userName);
    // Without a minimum width, the wrapped prompt could shrink to a narrow, tall column.
    m_lblUser->setMinimumWidth(380);
    resize(sizeHint());
    centreOnScreen(*this, screen);
}

void frmUserName::Form_Load(const QString& userName)
{
    m_lblUser->setText(QStringLiteral("PLEASE ENTER YOUR FIRST NAME AND CALLSIGN INTO THE BOXES BELOW"));
    m_txtUser->setText(userName);
    // Full mode: the tab order runs name, call, Continue, and the cursor starts in the name box.
    if (userName.isEmpty()) {
        setTabOrder(m_txtUser, m_TxtUserCall);
        setTabOrder(m_TxtUserCall, m_cmdExit);
        m_txtUser->setFocus();
    } else {
        // The stored name is kept: only the callsign is asked for.
        m_callTabPosition = 0;
        // In call-only mode the name is never saved, so the box is locked to show the stored name.
        m_txtUser->setReadOnly(true);
        setTabOrder(m_TxtUserCall, m_cmdExit);
        setTabOrder(m_cmdExit, m_txtUser);
        m_TxtUserCall->setFocus();
    }
}

void frmUserName::cmdExit_Click()
{
    const QString section = QStringLiteral("Settings");
    // The mode is read back from the value Form_Load set.
    const bool callOnly = m_callTabPosition == 0;
    const QString name = callOnly ? QString() : m_txtUser->text().trimmed();
    // A name of only spaces trims to empty. Continue then does nothing and leaves the dialog open.
    if (!callOnly && name.isEmpty())
        return;
    QList<SettingValue> values;
    if (!callOnly)
        values.append({section, QStringLiteral("User Name"), name.toUpper()});
    // Trimmed and upper-cased, for example " ab1cd " is stored as "AB1CD".
    values.append({section, QStringLiteral("User Call"), m_TxtUserCall->text().trimmed().toUpper()});
    // The keys go in a single write. On failure the dialog stays open and m_typedName is left
    // unchanged.
    if (!m_settings.SaveSettings(Vrax, values)) {
        const QString what = callOnly ? QStringLiteral("YOUR CALLSIGN") : QStringLiteral("YOUR NAME AND CALLSIGN");
        m_messages.inform(windowTitle(),
                          m_settings.notSavedText(what)
                              + QStringLiteral(". PRESS CONTINUE TO TRY AGAIN, OR CLOSE THIS WINDOW TO GO ON; "
                                               "THE PROGRAM WILL ASK AGAIN AT ITS NEXT START."),
                          MessageIcon::Exclamation);
        return;
    }
    // In call-only mode name is empty, so typedName stays "" even after a successful save.
    m_typedName = name;
    accept();
}

} // namespace vrax
