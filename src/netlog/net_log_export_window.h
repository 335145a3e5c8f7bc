#pragma once

#include "journal.h"

#include <QDialog>
#include <QList>
#include <QString>
#include <QStringList>

class QComboBox;
class QLabel;
class QLineEdit;
class QPushButton;
class QRadioButton;

namespace vrax {

class Clock;
class MessageBoxes;
struct NetLogSummary;
class SettingsStore;
class StandardDialogs;

struct ExportableSession {
    QString label;
    QList<JournalEntry> entries;
};

// "EXPORT NET LOG": the session to export, CSV or ADIF, and for ADIF the net frequency and the
// home section's state; the file is chosen in the save dialog and written as a whole. The
// choices are kept in the settings (section `NetLog`).
class NetLogExportWindow : public QDialog {
    Q_OBJECT
public:
    struct Services {
        SettingsStore& settings;
        StandardDialogs& dialogs;
        MessageBoxes& messages;
        const Clock& clock;
        QString stationCall;
        QString programVersion;
    };
    NetLogExportWindow(QList<ExportableSession> sessions, Services services, QWidget* parent);

    void cmdExport_Click();

signals:
    void exported(const QString& path);

private:
    bool adifChosen() const;
    void showChoice();
    void tell(const QString& text);
    void refuse(QLineEdit* box, const QString& text);
    // Stores one choice; `what` names it for the operator should the write fail.
    void keepChoice(const char* key, const QString& value, const QString& what);
    QString notSavedText() const;
    // The file to write, or "" when the operator cancelled.
    QString chooseFile(const NetLogSummary& log);

    QList<ExportableSession> m_sessions;
    Services m_services;
    QComboBox* m_cboSession = nullptr;
    QRadioButton* m_optCsv = nullptr;
    QRadioButton* m_optAdif = nullptr;
    QLineEdit* m_txtFrequency = nullptr;
    QLineEdit* m_txtHomeState = nullptr;
    QLabel* m_lblExportStatus = nullptr;
    QPushButton* m_cmdCancel = nullptr;
    QStringList m_notSaved; // the choices of this export that could not be stored
};

} // namespace vrax
