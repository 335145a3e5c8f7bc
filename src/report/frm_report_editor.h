#pragma once

#include <QDialog>

class QLineEdit;
class QPushButton;

namespace vrax {

class MessageBoxes;
class SettingsStore;

// The report editor: sets the three stored month counters by hand. It works on the stored
// values only; the monthly report window takes them up the next time it opens.
class frmReportEditor : public QDialog {
    Q_OBJECT
public:
    frmReportEditor(SettingsStore& settings, MessageBoxes& messages, QWidget* owner, QSize screen);

    void cmdSave_Click();
    void cmdExit_Click();

private:
    void Form_Load();

    SettingsStore& m_settings;
    MessageBoxes& m_messages;
    QLineEdit* m_boxes[3] = {};
    QPushButton* m_cmdSave = nullptr;
    QPushButton* m_cmdExit = nullptr;
};

} // namespace vrax
