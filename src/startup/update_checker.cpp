/*
 * Runs the start's update check against the net's server. A pass walks four stages in order: a
 * newer program version, a newer build, the instructions and preamble texts, and the database
 * updater. Each stage first reads small number or date files before it fetches anything large.
 * Every downloaded program must match a detached signature under the net's public key from the
 * deployment folder. That check happens once when the program is fetched and again just before it
 * is started. UpdateCheck keeps the pass's state: where to resume after the first failure and
 * which downloads were already refused.
 */
#include "update_checker.h"

#include "app_data_file.h"
#include "deployment_data.h"
#include "folder_tree.h"
#include "http_client.h"
#include "message_boxes.h"
#include "safe_file_write.h"
#include "server_addresses.h"
#include "settings_store.h"
#include "shell.h"
#include "signature.h"
#include "startup_values.h"
#include "update_rules.h"
#include "whole_file.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QSet>

#include <optional>

namespace vrax {

namespace {
// Number and date files from the server, and the deployment's key and config files, are read only
// up to 64 KiB. A detached signature is read only up to 4 KiB.
constexpr qint64 SmallFileCap = 64 * 1024;
constexpr qint64 SignatureFileCap = 4 * 1024;

const QString VersionDownloaded = QStringLiteral("A NEW VERSION HAS BEEN DOWNLOADED. CLICK OK TO INSTALL.");
const QString BuildDownloaded = QStringLiteral("A NEW BUILD HAS BEEN DOWNLOADED. CLICK OK TO INSTALL.");
const QString AntivirusBlocking = QStringLiteral("ERROR! YOUR ANTIVIRUS PROGRAM MAY BE BLOCKING THE DOWNLOAD");
const QString VersionRefused = QStringLiteral(
    "THE NEW VERSION FROM THE NET'S SERVER COULD NOT BE VERIFIED AS SIGNED BY THE NET. IT WAS DELETED AND NOT INSTALLED.");
const QString BuildRefused = QStringLiteral(
    "THE NEW BUILD FROM THE NET'S SERVER COULD NOT BE VERIFIED AS SIGNED BY THE NET. IT WAS DELETED AND NOT INSTALLED.");
const QString DatabaseRefused = QStringLiteral("THE DATABASE UPDATE FROM THE NET'S SERVER COULD NOT BE VERIFIED AS "
                                               "SIGNED BY THE NET. IT WAS DELETED AND NOT STARTED.");

// The first SmallFileCap bytes of a deployment file.
std::optional<QByteArray> readSmallFile(const QString& path)
{
    FileRead read = readRegularFile(path, SmallFileCap);
    if (read.kind != ReadKind::Read)
        return std::nullopt;
    return std::move(read.bytes);
}

// A program file as a whole, or nothing.
std::optional<QByteArray> readWholeFile(const QString& path)
{
    FileRead read = readRegularFile(path, ProgramSizeCap);
    // Unlike readSmallFile, a read cut at the cap is refused, so a partial program is never
    // verified or started.
    if (read.kind != ReadKind::Read || read.cut())
        return std::nullopt;
    return std::move(read.bytes);
}

std::optional<QByteArray> fetch(UpdateServices& services, const QString& relativeUrl, qint64 cap)
{
    const QUrl url = services.addresses.updateFile(relativeUrl);
    // An empty URL fails the fetch without calling the HTTP client.
    if (url.isEmpty())
        return std::nullopt;
    HttpResult result = services.http.get({url, services.timeout, cap});
    // Every result that is not ok becomes nothing, so callers see a single kind of failure.
    if (!result.ok())
        return std::nullopt;
    return std::move(result.body);
}

std::optional<QByteArray> netPublicKey(const UpdateServices& services)
{
    // The key comes from the deployment folder, never from the server, so a download cannot bring
    // its own key.
    const std::optional<QByteArray> text = readSmallFile(services.deployment.path(QLatin1String(UpdateKeyFile)));
    if (!text)
        return std::nullopt;
    return readKeyFile(*text, SigningPublicKeyBytes);
}

// True when the file holds exactly the bytes the net signed.
bool fileIsSigned(const UpdateServices& services, const QString& path, const QByteArray& signature)
{
    const std::optional<QByteArray> key = netPublicKey(services);
    const std::optional<QByteArray> bytes = readWholeFile(path);
    // The key and the file are read fresh at each call, so what is verified is what is on disk
    // now, not what was downloaded.
    return key && bytes && verifyDetached(*bytes, signature, *key);
}

// The second and later steps of a download: each ignores its own failure.
void storeDownload(const QByteArray& bytes, const QString& path)
{
    // Removing first clears an old file of the same name. Because failures are ignored here,
    // callers check QFileInfo::exists afterwards.
    QFile::remove(path);
    QDir().mkpath(QFileInfo(path).absolutePath());
    saveWholeFile(path, bytes);
}

// The four stages of one pass, in the order the server is asked.
enum class Stage { Version, Build, HelpFiles, Database, End };
// The stage to run next, or nothing when the step failed.
using StageResult = std::optional<Stage>;
// Lets a stage return Failed where it would otherwise name the next stage.
constexpr StageResult Failed = std::nullopt;

// A new version or build: where it comes from and what the operator is told.
struct ProgramRelease {
    const char* numberFile; // in the updates folder
    const char* download;   // in the files folder, and its name in the download folder
    const char* installer;  // its name once copied for starting
    const QString& downloadedText;
    const QString& refusedText;
};

// For each release: the number file under "updates/", the zip under "files/" (also its name in the
// temp folder), and the installer name the copy gets.
const ProgramRelease NewVersion{"VraxVersion.txt", "VraxVerUpdate.zip", "VraxVerUpdate.exe", VersionDownloaded,
                                VersionRefused};
const ProgramRelease NewBuild{"Vraxbuild.txt", "VraxBldUpdate.zip", "VraxBldUpdate.exe", BuildDownloaded,
                              BuildRefused};

class UpdateCheck {
public:
    UpdateCheck(UpdateServices& services, StartupValues& values) : m_services(services), m_values(values) {}

    // The first failure of the pass goes on at the stage ResumePoint names at that moment; any
    // further failure ends the check quietly.
    void run()
    {
        // Example: the version stage fails after setting the resume point to Build, so the loop
        // goes to Build. If that stage fails as well, the check ends. The database stage leaves
        // the resume point at Database, so its first failure runs it once more.
        Stage stage = Stage::Version;
        bool failedBefore = false;
        while (stage != Stage::End) {
            const StageResult next = runStage(stage);
            if (next) {
                stage = *next;
            } else if (failedBefore) {
                return;
            } else {
                failedBefore = true;
                stage = m_resumePoint;
            }
        }
    }

private:
    StageResult runStage(Stage stage)
    {
        switch (stage) {
        case Stage::Version: return versionStage();
        case Stage::Build: return buildStage();
        case Stage::HelpFiles: return helpFileStage();
        case Stage::Database: return databaseStage();
        case Stage::End: break;
        }
        // End stops the loop.
        return Stage::End;
    }

    StageResult versionStage()
    {
        // Set before any fetch, so a failure anywhere in this stage resumes at the build check.
        m_resumePoint = Stage::Build;
        const std::optional<float> server = fetchNumber(NewVersion);
        const std::optional<float> own = LeadingNumber(m_values.ProgramVersion);
        if (!server || !own)
            return Failed;
        // A downloaded update still waits for the clean-up at exit.
        if (FolderExists(m_services.folders.tempFolder()))
            return Stage::HelpFiles;
        // Only a server number newer than the running program's leads to an install; otherwise the
        // build is checked next.
        if (!isNewerRelease(*server, *own))
            return Stage::Build;
        // A completed install ends the program. Build follows only when the download left nothing
        // on disk.
        return installRelease(NewVersion, Stage::Build);
    }

    StageResult buildStage()
    {
        // Set before any fetch, so a failure here resumes at the help texts.
        m_resumePoint = Stage::HelpFiles;
        const std::optional<float> server = fetchNumber(NewBuild);
        const std::optional<float> own = LeadingNumber(m_values.ProgramBuild);
        if (!server || !own)
            return Failed;
        if (!isNewerRelease(*server, *own))
            return Stage::HelpFiles;
        return installRelease(NewBuild, Stage::HelpFiles);
    }

    StageResult helpFileStage()
    {
        const std::optional<QString> instructionsDate = fetchDate(QStringLiteral("VraxInstDate.txt"));
        // A failure before the resume point moves reruns this stage once, since the build stage
        // left it at HelpFiles.
        if (!instructionsDate)
            return Failed;
        // From here on, a failed refresh resumes at the database stage instead of repeating the
        // texts.
        m_resumePoint = Stage::Database;
        if (!refreshText(QStringLiteral("VraxInst.txt"), *instructionsDate))
            return Failed;
        const std::optional<QString> preambleDate = fetchDate(QStringLiteral("VraxPreambleDate.txt"));
        if (!preambleDate)
            return Failed;
        m_resumePoint = Stage::Database;
        if (!refreshText(QStringLiteral("VraxPreamble.txt"), *preambleDate))
            return Failed;
        return Stage::Database;
    }

    StageResult databaseStage()
    {
        const std::optional<QString> serverDate = fetchDate(QStringLiteral("VraxdBDate.txt"));
        if (!serverDate)
            return Failed;
        // Stored as soon as it is read, so it stays set even when a later step fails.
        m_values.ServerDatabaseDate = *serverDate;

        const QString updater = m_services.folders.programPath() + QStringLiteral("dBUpdate.exe");
        // Only an existing updater's file date is compared. With no updater, the update goes
        // ahead. A date that cannot be read or compared fails the stage, and less than one day
        // newer means nothing to do.
        if (QFileInfo::exists(updater)) {
            const std::optional<QString> localDate = fileDateText(updater);
            const std::optional<int> days = localDate ? daysNewer(*localDate, *serverDate) : std::nullopt;
            if (!days)
                return Failed;
            if (*days < 1)
                return Stage::End;
        }
        // Only the maintainer named in the deployment's update config is asked. Every other
        // operator gets the update without a question. Any answer but Yes, including the default
        // No, ends the check.
        if (operatorIsMaintainer()) {
            const Answer answer = m_services.messages.ask({QStringLiteral("dB UPDATE PERMISSION"),
                                                           QStringLiteral("DO YOU WANT TO UPDATE YOUR DATABASE?"),
                                                           MessageIcon::Exclamation, MessageButtons::YesNo,
                                                           Answer::No});
            if (answer != Answer::Yes)
                return Stage::End;
        }
        // Set before any download, so it stays true when a later step fails.
        m_values.DatabaseUpdateStarted = true;

        const QString download = m_services.folders.driveRoot() + QStringLiteral("dBUpdate.zip");
        const std::optional<QByteArray> signature
            = downloadProgram(QStringLiteral("files/dBUpdate.zip"), download, DatabaseRefused);
        if (!signature)
            return Failed;
        // A download that could not be stored (a full disk) is no refusal: the updater there stays.
        if (!QFileInfo::exists(download))
            return Failed;
        // The download is copied over the updater and then removed. If either step fails, the
        // stage fails, and a failed copy leaves the old updater as it was.
        if (!copyFileAtomically(download, updater).isEmpty() || !QFile::remove(download))
            return Failed;
        // Verified again on the copied file, since it is these bytes that will be started.
        if (!refuseUnlessSigned(updater, *signature, DatabaseRefused))
            return Failed;
        // Adds the owner and user execute bits so the updater can be started where the file system
        // keeps them.
        QFile::setPermissions(updater, QFile::permissions(updater) | QFile::ExeOwner | QFile::ExeUser);
        // Started detached: unlike an install, the program keeps running while the updater runs.
        if (!m_services.shell.startDetached(updater))
            return Failed;
        return Stage::End;
    }

    // Backs up the program, downloads the release and hands its installer to the desktop, which
    // ends the program. A download that left nothing behind is passed over quietly.
    StageResult installRelease(const ProgramRelease& release, Stage next)
    {
        // The running program is backed up before anything is downloaded; without a backup there
        // is no install.
        if (!backUpProgram())
            return Failed;
        const QString temp = m_services.folders.tempFolder();
        const QString download = temp + QLatin1String(release.download);
        const std::optional<QByteArray> signature
            = downloadProgram(QStringLiteral("files/") + QLatin1String(release.download), download, release.refusedText);
        if (!signature)
            return Failed;
        // Written once a download has been verified, even if storing it then failed.
        m_services.settings.SaveSetting(Vrax, QStringLiteral("Settings"), QStringLiteral("VBUpdate"),
                                        QStringLiteral("True"));
        // Storing ignores its own failure, so a missing file means nothing was saved; the pass
        // moves on without a message.
        if (!QFileInfo::exists(download))
            return next;
        const QString installer = temp + QLatin1String(release.installer);
        if (!copyFileAtomically(download, installer).isEmpty())
            return Failed;
        // The copy reported success but no installer is there; the operator is told, and the pass
        // moves on.
        if (!QFileInfo::exists(installer)) {
            m_services.messages.inform(QString(), AntivirusBlocking);
            return next;
        }
        // On refusal the installer is removed by refuseUnlessSigned and the zip here, so neither
        // can be started later.
        if (!refuseUnlessSigned(installer, *signature, release.refusedText)) {
            QFile::remove(download);
            return Failed;
        }
        m_services.messages.inform(QString(), release.downloadedText);
        // The operator is told before the installer starts. If the desktop cannot open it, the
        // path is shown.
        if (!m_services.shell.open(installer)) {
            m_services.messages.inform(QString(), QStringLiteral("THE INSTALLER COULD NOT BE STARTED: %1")
                                                      .arg(QDir::toNativeSeparators(installer)));
            return Failed;
        }
        m_services.endProgramNow();
        // End stops the stage loop if endProgramNow returns.
        return Stage::End;
    }

    // A program is started only when its bytes, read just before, are the ones the net signed.
    bool refuseUnlessSigned(const QString& program, const QByteArray& signature, const QString& refusalText)
    {
        if (fileIsSigned(m_services, program, signature))
            return true;
        // Removing the program keeps an unverified file from being started later.
        QFile::remove(program);
        m_services.messages.inform(QString(), refusalText, MessageIcon::Exclamation);
        return false;
    }

    // The signature of a stored download, or nothing. A program refused once in this pass is not
    // fetched again when a stage is repeated, so the operator is told only once.
    std::optional<QByteArray> downloadProgram(const QString& relativeUrl, const QString& path, const QString& refusalText)
    {
        if (m_refused.contains(relativeUrl))
            return std::nullopt;
        ProgramDownload download = DownloadFile(m_services, relativeUrl, path, refusalText);
        if (download.outcome == ProgramDownload::Outcome::Refused)
            m_refused.insert(relativeUrl);
        if (download.outcome != ProgramDownload::Outcome::Stored)
            return std::nullopt;
        return std::move(download.signature);
    }

    bool backUpProgram()
    {
        const QString folder = m_services.folders.backupFolder();
        // Creates the backup folder when missing.
        if (!FolderExists(folder) && !QDir().mkpath(folder))
            return false;
        const QString program = m_services.programFile;
        // The backup keeps the program's file name, so each backup replaces the last one in a
        // single save.
        return copyFileAtomically(program, folder + QFileInfo(program).fileName()).isEmpty();
    }

    // Replaces the local text with the server's when the server's date is at least one day newer.
    bool refreshText(const QString& name, const QString& serverDate)
    {
        // Example: a server date one day newer than the local file gives 1, so the text is fetched
        // and saved. The same date gives 0, and the step succeeds without fetching. A local date
        // that cannot be read fails the step.
        const QString local = appDataFile(m_services.folders, name);
        const std::optional<QString> localDate = fileDateText(local);
        const std::optional<int> days = localDate ? daysNewer(*localDate, serverDate) : std::nullopt;
        if (!days)
            return false;
        if (*days < 1)
            return true;
        const std::optional<QByteArray> text = fetch(m_services, QStringLiteral("files/") + name, TextSizeCap);
        return text && saveWholeFile(local, *text).isEmpty();
    }

    bool operatorIsMaintainer() const
    {
        const std::optional<QByteArray> bytes
            = readSmallFile(m_services.deployment.path(QLatin1String(UpdateConfigFile)));
        const QString maintainer = bytes ? readUpdateConfig(*bytes).maintainerCall : QString();
        // An unreadable config or an empty maintainer callsign means nobody is asked.
        return !maintainer.isEmpty()
            && m_services.settings.GetSetting(Vrax, QStringLiteral("Settings"), QStringLiteral("User Call"))
            == maintainer;
    }

    std::optional<float> fetchNumber(const ProgramRelease& release)
    {
        const std::optional<QByteArray> text
            = fetch(m_services, QStringLiteral("updates/") + QLatin1String(release.numberFile), SmallFileCap);
        // A fetch failure and an unreadable number both come back as nothing.
        return text ? readServerNumber(*text) : std::nullopt;
    }

    std::optional<QString> fetchDate(const QString& name)
    {
        const std::optional<QByteArray> text = fetch(m_services, QStringLiteral("updates/") + name, SmallFileCap);
        return text ? readServerDate(*text) : std::nullopt;
    }

    UpdateServices& m_services;
    StartupValues& m_values;
    // Starts at Build, so a failure before the version stage sets it still resumes at the build
    // check.
    Stage m_resumePoint = Stage::Build;
    QSet<QString> m_refused;
};
} // namespace

// Fetches the program and the ".sig" file beside it, then verifies both with the deployment key
// before writing anything. A failed program fetch returns the default result without telling the
// operator.
ProgramDownload DownloadFile(UpdateServices& services, const QString& relativeUrl, const QString& path,
                             const QString& refusalText)
{
    const std::optional<QByteArray> program = fetch(services, relativeUrl, ProgramSizeCap);
    if (!program)
        return {};
    const std::optional<QByteArray> signature = fetch(services, relativeUrl + QStringLiteral(".sig"), SignatureFileCap);
    const std::optional<QByteArray> key = netPublicKey(services);
    if (!signature || !key || !verifyDetached(*program, *signature, *key)) {
        // Any older file at the path is removed on refusal, so it cannot be taken for this
        // download.
        QFile::remove(path);
        services.messages.inform(QString(), refusalText, MessageIcon::Exclamation);
        return {ProgramDownload::Outcome::Refused, {}};
    }
    storeDownload(*program, path);
    // The signature is handed back so the stored copy can be checked against it again just before
    // it is started.
    return {ProgramDownload::Outcome::Stored, *signature};
}

// Each call runs a fresh pass, with the resume point and refused set starting empty.
void CheckForUpdates(UpdateServices& services, StartupValues& values) { UpdateCheck(services, values).run(); }

} // namespace vrax
