/*
 * A dialog that exports one of the offered sessions as a CSV or ADIF file. The session list,
 * format, net frequency and home state are filled from the "NetLog" settings section, and the
 * frequency and home state boxes are enabled only for ADIF. cmdExport_Click checks the boxes,
 * saves the choices, summarizes the chosen session, asks for a file through the standard save
 * dialog and writes the bytes. On success it emits exported. The dialog closes at once unless a
 * setting could not be saved; in that case it stays open with the reason shown in lblExportStatus.
 */
#include "net_log_export_window.h"

#include "clock.h"
#include "message_boxes.h"
#include "net_log_export.h"
#include "settings_store.h"
#include "standard_dialogs.h"
#include "whole_file.h"
#include "widget_builders.h"

#include <QComboBox>
#include <QDir>
#include <QFileInfo>
#include <QFormLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QRegularExpression>
#include <QStandardPaths>
#include <QVBoxLayout>

namespace vrax {

namespace {
// All of this window's choices are kept under this settings section.
const QString Section = QStringLiteral("NetLog");

QString setting(const SettingsStore& settings, const char* key)
{
    return settings.GetSetting(Vrax, Section, QString::fromLatin1(key));
}
} // namespace

// m_sessions and the combo box share indexes: item i of the list is session i, which
// cmdExport_Click relies on.
NetLogExportWindow::NetLogExportWindow(QList<ExportableSession> sessions, Services services, QWidget* parent)
    : QDialog(parent), m_sessions(std::move(sessions)), m_services(std::move(services))
{
    setObjectName(QStringLiteral("frmExportNetLog"));
    setWindowTitle(QStringLiteral("EXPORT NET LOG"));
    auto* layout = new QVBoxLayout(this);
    auto* form = new QFormLayout;
    layout->addLayout(form);

    m_cboSession = named(new QComboBox(this), QStringLiteral("cboSession"));
    for (const ExportableSession& session : m_sessions)
        m_cboSession->addItem(session.label);
    form->addRow(QStringLiteral("SESSION"), m_cboSession);

    m_optCsv = named(new QRadioButton(QStringLiteral("CSV FILE, FOR A SPREADSHEET"), this), QStringLiteral("OptCSV"));
    m_optAdif = named(new QRadioButton(QStringLiteral("ADIF FILE, FOR A LOGBOOK PROGRAM"), this), QStringLiteral("OptADIF"));
    auto* formats = new QVBoxLayout;
    formats->addWidget(m_optCsv);
    formats->addWidget(m_optAdif);
    form->addRow(QStringLiteral("FORMAT"), formats);

    m_txtFrequency = makeBox(this, QStringLiteral("txtFrequency"));
    m_txtFrequency->setMaxLength(12);
    form->addRow(QStringLiteral("NET FREQUENCY (MHz)"), m_txtFrequency);
    m_txtHomeState = makeBox(this, QStringLiteral("txtHomeState"));
    m_txtHomeState->setMaxLength(2);
    m_txtHomeState->setToolTip(QStringLiteral("The two-letter code of the section's state, for the county of each "
                                              "home member; may stay empty"));
    form->addRow(QStringLiteral("HOME STATE"), m_txtHomeState);

    m_lblExportStatus = makeLabel(this, QStringLiteral("lblExportStatus"), QString());
    m_lblExportStatus->setWordWrap(true);
    layout->addWidget(m_lblExportStatus);

    auto* buttons = new QHBoxLayout;
    buttons->addStretch(1);
    auto* cmdExport = named(new QPushButton(QStringLiteral("&Export..."), this), QStringLiteral("cmdExport"));
    cmdExport->setDefault(true);
    m_cmdCancel = named(new QPushButton(QStringLiteral("&Cancel"), this), QStringLiteral("cmdCancel"));
    buttons->addWidget(cmdExport);
    buttons->addWidget(m_cmdCancel);
    layout->addLayout(buttons);

    // The saved format is ADIF only for the exact text "ADIF"; anything else, including no
    // setting, selects CSV.
    const SettingsStore& settings = m_services.settings;
    (setting(settings, "Format") == QLatin1String("ADIF") ? m_optAdif : m_optCsv)->setChecked(true);
    const QString frequency = setting(settings, "Net Frequency");
    // A stored frequency that parseFrequency rejects is replaced by the default, so the box always
    // starts with a frequency it accepts.
    m_txtFrequency->setText(parseFrequency(frequency) ? frequency : DefaultNetFrequency);
    m_txtHomeState->setText(setting(settings, "Home State"));
    showChoice();

    connect(m_optAdif, &QRadioButton::toggled, this, [this] { showChoice(); });
    // textEdited fires only for typing, not for setText, so setting the upper-case text here does
    // not trigger the handler again.
    connect(m_txtHomeState, &QLineEdit::textEdited, this, [this](const QString& text) {
        m_txtHomeState->setText(text.toUpper());
    });
    connect(cmdExport, &QPushButton::clicked, this, &NetLogExportWindow::cmdExport_Click);
    connect(m_cmdCancel, &QPushButton::clicked, this, &QDialog::reject);
}

bool NetLogExportWindow::adifChosen() const { return m_optAdif->isChecked(); }

void NetLogExportWindow::showChoice()
{
    // The frequency and home state are used only in the ADIF file.
    m_txtFrequency->setEnabled(adifChosen());
    m_txtHomeState->setEnabled(adifChosen());
}

void NetLogExportWindow::tell(const QString& text)
{
    // Messages are always shown in red, whether they refuse an input or report a setting that was
    // not saved.
    m_lblExportStatus->setStyleSheet(QStringLiteral("color: rgb(192, 0, 0);"));
    m_lblExportStatus->setText(text);
    // A text of several lines makes the window taller, never narrower.
    const int needed = layout()->totalHeightForWidth(width());
    if (needed > height())
        resize(width(), needed);
}

void NetLogExportWindow::refuse(QLineEdit* box, const QString& text)
{
    tell(text);
    box->setFocus();
    box->selectAll();
}

void NetLogExportWindow::keepChoice(const char* key, const QString& value, const QString& what)
{
    // The label is collected for notSavedText when the settings store reports that a save failed.
    if (!m_services.settings.SaveSetting(Vrax, Section, QString::fromLatin1(key), value))
        m_notSaved.append(what);
}

QString NetLogExportWindow::notSavedText() const
{
    // Needs at least one entry. The last label is joined with " AND ", the others with ", ": three
    // labels give "THE FORMAT, THE NET FREQUENCY AND THE HOME STATE".
    QString what = m_notSaved.constFirst();
    for (qsizetype i = 1; i < m_notSaved.size(); ++i)
        what += (i + 1 < m_notSaved.size() ? QStringLiteral(", ") : QStringLiteral(" AND ")) + m_notSaved.at(i);
    // A value that could not be written still holds for this run of the program.
    return m_services.settings.notSavedText(what)
           + (m_notSaved.size() == 1 ? QStringLiteral(". THIS WINDOW STILL OFFERS IT UNTIL THE PROGRAM ENDS.")
                                     : QStringLiteral(". THIS WINDOW STILL OFFERS THEM UNTIL THE PROGRAM ENDS."));
}

QString NetLogExportWindow::chooseFile(const NetLogSummary& log)
{
    const QString suffix = adifChosen() ? QStringLiteral(".adi") : QStringLiteral(".csv");
    QString folder = setting(m_services.settings, "Folder");
    // If neither the saved folder nor the Documents folder exists, the home folder is used.
    if (folder.isEmpty() || !QFileInfo(folder).isDir())
        folder = QStandardPaths::writableLocation(QStandardPaths::DocumentsLocation);
    if (!QFileInfo(folder).isDir())
        folder = QDir::homePath();
    const QString proposed = QDir(folder).filePath(QStringLiteral("VRAX net ") + log.start.toString(QStringLiteral("yyyy-MM-dd"))
                                                   + suffix);
    const QString filter = adifChosen() ? QStringLiteral("ADIF files (*.adi *.adif)") : QStringLiteral("CSV files (*.csv)");
    QString path = m_services.dialogs.saveFileName(this, QStringLiteral("EXPORT NET LOG"), proposed, filter);
    // A name typed without an extension gets the format's: "net" becomes "net.csv", while
    // "net.txt" is kept as it is.
    if (!path.isEmpty() && QFileInfo(path).suffix().isEmpty())
        path += suffix;
    return path;
}

void NetLogExportWindow::cmdExport_Click()
{
    const int chosen = m_cboSession->currentIndex();
    // Nothing happens when no session is selected.
    if (chosen < 0 || chosen >= m_sessions.size())
        return;
    std::optional<double> frequency;
    const QString homeState = m_txtHomeState->text().trimmed().toUpper();
    // The frequency and home state are checked only for ADIF. frequency stays empty for CSV, and
    // is read only in the ADIF branch below.
    if (adifChosen()) {
        frequency = parseFrequency(m_txtFrequency->text());
        if (!frequency) {
            refuse(m_txtFrequency, QStringLiteral("TYPE THE NET FREQUENCY IN MHz, FOR EXAMPLE ") + DefaultNetFrequency);
            return;
        }
        // An empty home state is allowed; otherwise it must be exactly two letters, since the box
        // also accepts digits and single letters.
        if (!homeState.isEmpty() && !QRegularExpression(QStringLiteral("^[A-Z]{2}$")).match(homeState).hasMatch()) {
            refuse(m_txtHomeState, QStringLiteral("TYPE THE HOME STATE AS TWO LETTERS, OR LEAVE IT EMPTY"));
            return;
        }
    }
    // The choices are kept whatever becomes of the export; one that cannot be is told here.
    m_notSaved.clear();
    m_lblExportStatus->clear();
    // The frequency and home state are saved only with ADIF, so a CSV export keeps the ADIF values
    // saved earlier.
    keepChoice("Format", adifChosen() ? QStringLiteral("ADIF") : QStringLiteral("CSV"), QStringLiteral("THE FORMAT"));
    if (adifChosen()) {
        keepChoice("Net Frequency", m_txtFrequency->text().trimmed(), QStringLiteral("THE NET FREQUENCY"));
        keepChoice("Home State", homeState, QStringLiteral("THE HOME STATE"));
    }
    if (!m_notSaved.isEmpty())
        tell(notSavedText());

    // The summary is built from the chosen session's entries, for the file name proposed and for
    // the export.
    const NetLogSummary log = summarizeSession(m_sessions.at(chosen).entries);
    const QString path = chooseFile(log);
    // An empty path means the save dialog was cancelled. The choices saved above stay saved and
    // the window stays open.
    if (path.isEmpty())
        return;
    QByteArray bytes;
    if (adifChosen()) {
        // The creation stamp is the clock's current time, at the moment of writing.
        const AdifStation station{*frequency, homeState, m_services.stationCall, m_services.programVersion,
                                  m_services.clock.now()};
        bytes = netLogAdif(log, station);
    } else {
        bytes = netLogCsv(log);
    }
    if (const QString failed = saveWholeFile(path, bytes); !failed.isEmpty()) {
        m_services.messages.inform(QStringLiteral("EXPORT NET LOG"),
                                   QStringLiteral("THE NET LOG COULD NOT BE WRITTEN TO %1: %2")
                                       .arg(QDir::toNativeSeparators(path), failed),
                                   MessageIcon::Exclamation);
        return;
    }
    // The folder is remembered only after a file has been written to it, and is proposed at the
    // next export.
    keepChoice("Folder", QFileInfo(path).absolutePath(), QStringLiteral("THE EXPORT FOLDER"));
    emit exported(path);
    // With every setting saved, the dialog closes; this runs the NetLog handler that restores Caps
    // Lock.
    if (m_notSaved.isEmpty()) {
        accept();
        return;
    }
    // Open until the operator has read why a choice will not be offered at the next start.
    tell(QStringLiteral("NET LOG WRITTEN TO ") + QDir::toNativeSeparators(path) + QStringLiteral(". ") + notSavedText());
    // The dialog stays open to show the message, and the Cancel button, renamed Close, still only
    // rejects.
    m_cmdCancel->setText(QStringLiteral("&Close"));
}

} // namespace vrax
