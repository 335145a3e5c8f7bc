#pragma once

#include <QDialog>

class QLabel;
class QLineEdit;
class QPushButton;

namespace vrax {

class MessageBoxes;
class ScreenInfo;
class SettingsStore;

// Asks the operator for a first name and callsign. Opened with a name already stored, it asks
// for the callsign only: the call box is then first in the tab order, and that is the mode.
// Continue stores the name (upper-cased) with the callsign in one write; a write that fails is
// told, stores neither and keeps the window open.
class frmUserName final : public QDialog {
    Q_OBJECT
public:
    // userName pre-fills the name box; a non-empty one opens the call-only mode.
    frmUserName(SettingsStore& settings, MessageBoxes& messages, const ScreenInfo& screen,
                const QString& userName = {}, QWidget* parent = nullptr);

    void cmdExit_Click();

    // The call box's place in the tab order: 0 in the call-only mode, 3 otherwise.
    int callTabPosition() const { return m_callTabPosition; }
    // The name as typed when Continue stored it; "" when the window closed without it.
    QString typedName() const { return m_typedName; }

private:
    void Form_Load(const QString& userName);

    SettingsStore& m_settings;
    MessageBoxes& m_messages;
    int m_callTabPosition = 3;
    QString m_typedName;
    QLabel* m_lblUser = nullptr;
    QLineEdit* m_txtUser = nullptr;
    QLineEdit* m_TxtUserCall = nullptr;
    QPushButton* m_cmdExit = nullptr;
};

} // namespace vrax
