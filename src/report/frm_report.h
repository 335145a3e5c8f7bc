#pragma once

#include <QDialog>

class QLabel;
class QPushButton;

namespace vrax {

class LineDocument;
class MainWindow;
class Printer;
class StandardDialogs;

// The monthly report window, modeless beside the main window: the month's sessions, check-ins
// and traffic, copied as e-mail text, printed, saved as a PDF of the printed page, or reset for
// the new month. Its values are read once, when it opens.
class FrmReport : public QDialog {
    Q_OBJECT
public:
    FrmReport(MainWindow& window, Printer& printer, StandardDialogs& dialogs);

    void CmdCopy_Click();
    void cmdPrint_Click();
    void cmdSavePdf_Click();
    void cmdReset_Click();

private:
    void buildControls();
    void Form_Load();
    // Asks whether the report's month is right; on No the month picker corrects it.
    void confirmMonth(bool forPrint);
    // Confirms the month, builds the subject and body and stores both in one write; false when
    // they could not be stored.
    bool ComposeReport();
    void CopyToClipboard(const QString& text);
    // Tells the operator that `what` could not be stored, and what that means.
    void tellNotSaved(const QString& what, const QString& consequence);
    QString subject() const;
    // Writes the printed page of the report, as shown now.
    void writePage(LineDocument& page) const;

    MainWindow& m_window;
    Printer& m_printer;
    StandardDialogs& m_dialogs;
    QString m_reportSubject;
    QString m_reportBody;

    QLabel* m_lblSessions = nullptr;
    QLabel* m_lblSC = nullptr;
    QLabel* m_label1 = nullptr;
    QLabel* m_lblTchkin = nullptr;
    QLabel* m_label2 = nullptr;
    QLabel* m_lblTC = nullptr;
    QPushButton* m_CmdCopy = nullptr;
    QPushButton* m_cmdPrint = nullptr;
    QPushButton* m_cmdSavePdf = nullptr;
    QPushButton* m_cmdReset = nullptr;
    QPushButton* m_cmdClose = nullptr;
};

} // namespace vrax
