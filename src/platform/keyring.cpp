/*
 * Runs each keyring call as a QtKeychain job and waits for it through one helper, run, which maps
 * the job's error to a KeyringStatus. A read copies the secret only when the job succeeded; write
 * and remove return only the status. Each job is made with new and handed to run, which schedules
 * its deletion once the job has finished, whether within the wait or later.
 */
#include "keyring.h"

#include <qt6keychain/keychain.h>

#include <QEventLoop>
#include <QTimer>

#include <functional>

namespace vrax {

namespace {
// Folds the library's errors into four statuses. A missing entry and a missing backend stay
// distinct, and each refusal or other error becomes Failed.
KeyringStatus statusOf(QKeychain::Error error)
{
    switch (error) {
    case QKeychain::NoError: return KeyringStatus::Ok;
    case QKeychain::EntryNotFound: return KeyringStatus::NotFound;
    case QKeychain::NoBackendAvailable:
    case QKeychain::NotImplemented: return KeyringStatus::Unavailable;
    case QKeychain::CouldNotDeleteEntry:
    case QKeychain::AccessDeniedByUser:
    case QKeychain::AccessDenied:
    case QKeychain::OtherError: return KeyringStatus::Failed;
    }
    return KeyringStatus::Failed;
}

// Starts the job and waits for it. A job that outlives the wait is left to finish on its own
// and deleted then; its answer no longer counts.
KeyringResult run(QKeychain::Job* job, const QString& key, std::chrono::milliseconds wait,
                  const std::function<void(QKeychain::Job*, KeyringResult&)>& onSuccess = {})
{
    // Auto-delete is off so the job can still be read after finished and then deleted by run's own
    // rule. The fallback to an unencrypted store is switched off.
    job->setAutoDelete(false);
    job->setInsecureFallback(false);
    job->setKey(key);
    // The result starts as Failed, so a wait that runs out returns Failed with no secret.
    KeyringResult result{KeyringStatus::Failed, {}};
    bool finished = false;
    QEventLoop loop;
    QObject::connect(job, &QKeychain::Job::finished, &loop, [&] {
        finished = true;
        result.status = statusOf(job->error());
        if (result.ok() && onSuccess)
            onSuccess(job, result);
        loop.quit();
    });
    QTimer guard;
    guard.setSingleShot(true);
    QObject::connect(&guard, &QTimer::timeout, &loop, &QEventLoop::quit);
    job->start();
    guard.start(wait);
    // A job that finished during start() skips the loop. Otherwise the loop runs until the answer
    // or the guard's timeout.
    if (!finished)
        loop.exec(QEventLoop::ExcludeUserInputEvents);
    if (finished) {
        job->deleteLater();
    } else {
        // A late job must not reach this frame's loop, flag or result, so its handlers here are
        // removed before those go out of scope.
        QObject::disconnect(job, nullptr, &loop, nullptr);
        QObject::connect(job, &QKeychain::Job::finished, job, &QObject::deleteLater);
    }
    return result;
}
} // namespace

QtKeychainKeyring::QtKeychainKeyring(QString service, std::chrono::milliseconds wait)
    : m_service(std::move(service)), m_wait(wait)
{
}

KeyringResult QtKeychainKeyring::read(const QString& key)
{
    return run(new QKeychain::ReadPasswordJob(m_service), key, m_wait, [](QKeychain::Job* job, KeyringResult& result) {
        result.secret = static_cast<QKeychain::ReadPasswordJob*>(job)->textData();
    });
}

KeyringResult QtKeychainKeyring::write(const QString& key, const QString& secret)
{
    auto* job = new QKeychain::WritePasswordJob(m_service);
    job->setTextData(secret);
    return run(job, key, m_wait);
}

KeyringResult QtKeychainKeyring::remove(const QString& key)
{
    return run(new QKeychain::DeletePasswordJob(m_service), key, m_wait);
}

} // namespace vrax
