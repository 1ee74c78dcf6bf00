#include "core/session/KeychainSecureStore.h"

#include <qt6keychain/keychain.h>

#include <QAbstractEventDispatcher>
#include <QMetaObject>
#include <QThread>

#if defined(Q_OS_UNIX) && !defined(Q_OS_DARWIN) && !defined(Q_OS_ANDROID)
#define QELORA_SECRET_SERVICE 1
#include <QDBusConnection>
#include <QDBusError>
#include <QDBusMessage>
#include <QDBusPendingCallWatcher>
#include <QDBusPendingReply>
#include <QDBusVariant>
#endif

namespace qelora {

namespace {

// Long enough for a busy machine and for a keyring daemon that is being
// started on demand; short enough that a hung service does not hold the
// sign-in state for long.
constexpr int secretServiceTimeoutMs = 15000;

// Runs f from the event loop of the context's thread, unless the context is
// gone by then.
template<typename F>
void later(QObject *context, F f)
{
    QMetaObject::invokeMethod(context, std::move(f), Qt::QueuedConnection);
}

// Why the keychain could not answer on this thread's event loop, or empty.
// On Linux the keychain answers through libsecret, whose replies are
// delivered by the GLib main context: a Qt event loop not built on GLib
// (QT_NO_GLIB=1) never delivers them, and the caller would wait forever.
QString eventLoopProblem(const QObject *context)
{
#ifdef QELORA_SECRET_SERVICE
    const QAbstractEventDispatcher *dispatcher = QAbstractEventDispatcher::instance(context->thread());
    if (!dispatcher || !dispatcher->inherits("QEventDispatcherGlib"))
        return QStringLiteral("the keychain needs the GLib event loop");
#else
    Q_UNUSED(context);
#endif
    return QString();
}

QString jobError(const QKeychain::Job *job)
{
    if (!job->errorString().isEmpty())
        return job->errorString();
    switch (job->error()) {
    case QKeychain::NoError:
        return QString();
    case QKeychain::EntryNotFound:
        return QStringLiteral("entry not found");
    case QKeychain::CouldNotDeleteEntry:
        return QStringLiteral("could not delete the entry");
    case QKeychain::AccessDeniedByUser:
        return QStringLiteral("access denied by the user");
    case QKeychain::AccessDenied:
        return QStringLiteral("access denied");
    case QKeychain::NoBackendAvailable:
        return QStringLiteral("no keychain available");
    case QKeychain::NotImplemented:
        return QStringLiteral("keychain operation not implemented");
    case QKeychain::OtherError:
        break;
    }
    return QStringLiteral("keychain error");
}

// Jobs have no parent: a job that is still waiting for the keychain must not
// be destroyed under it. Each deletes itself once finished. The job starts
// from the event loop, so its answer can never arrive inside the call that
// asked for it.
template<typename JobType, typename Handler>
void startJob(JobType *job, const QString &key, QObject *context, Handler handler)
{
    job->setAutoDelete(true);
    job->setInsecureFallback(false);
    job->setKey(key);
    QObject::connect(job, &QKeychain::Job::finished, context,
                     [handler = std::move(handler)](QKeychain::Job *finished) mutable {
                         handler(static_cast<JobType *>(finished));
                     },
                     Qt::SingleShotConnection);
    later(job, [job] { job->start(); });
}

#ifdef QELORA_SECRET_SERVICE
// Why the default collection of the Secret Service could not be asked.
QString secretServiceFailure(const QDBusError &error)
{
    switch (error.type()) {
    case QDBusError::ServiceUnknown:
    case QDBusError::NoServer:
    case QDBusError::Disconnected:
        return QStringLiteral("no Secret Service available");
    case QDBusError::UnknownObject:
    case QDBusError::UnknownInterface:
    case QDBusError::UnknownMethod:
    case QDBusError::UnknownProperty:
    case QDBusError::InvalidArgs:
        // gnome-keyring answers UnknownMethod for an alias that points at
        // no collection.
        return QStringLiteral("Secret Service has no default keyring");
    case QDBusError::NoReply:
    case QDBusError::Timeout:
    case QDBusError::TimedOut:
        return QStringLiteral("Secret Service did not answer");
    default:
        break;
    }
    if (error.name() == QLatin1String("org.freedesktop.DBus.Error.NameHasNoOwner"))
        return QStringLiteral("no Secret Service available");
    return QStringLiteral("Secret Service failed: ") + error.name();
}
#endif

} // namespace

KeychainSecureStore::KeychainSecureStore(const QString &service, QObject *parent)
    : QObject(parent), m_service(service)
{
}

void KeychainSecureStore::read(const QString &key, ReadDone done)
{
    if (const QString problem = eventLoopProblem(this); !problem.isEmpty()) {
        later(this, [done = std::move(done), problem] { done(StoreRead{std::nullopt, problem}); });
        return;
    }
    auto *job = new QKeychain::ReadPasswordJob(m_service);
    startJob(job, key, this, [this, done = std::move(done)](QKeychain::ReadPasswordJob *job) mutable {
        StoreRead result;
        if (job->error() == QKeychain::NoError) {
            result.value = job->textData();
            done(result);
            return;
        }
        if (job->error() != QKeychain::EntryNotFound) {
            result.error = jobError(job);
            done(result);
            return;
        }
        // "Not found" is also the answer of a locked keyring.
        checkUsable([done = std::move(done)](QString error) {
            StoreRead absent;
            absent.error = error;
            done(absent);
        });
    });
}

void KeychainSecureStore::write(const QString &key, const QString &value, Done done)
{
    if (const QString problem = eventLoopProblem(this); !problem.isEmpty()) {
        later(this, [done = std::move(done), problem] { done(problem); });
        return;
    }
    auto *job = new QKeychain::WritePasswordJob(m_service);
    job->setTextData(value);
    startJob(job, key, this, [done = std::move(done)](QKeychain::WritePasswordJob *job) {
        done(job->error() == QKeychain::NoError ? QString() : jobError(job));
    });
}

void KeychainSecureStore::remove(const QStringList &keys, Done done)
{
    const QString problem = eventLoopProblem(this);
    if (!problem.isEmpty())
        later(this, [done = std::move(done), problem] { done(problem); });
    else
        removeFrom(keys, QString(), std::move(done));
}

void KeychainSecureStore::removeFrom(QStringList pending, QString firstError, Done done)
{
    // Every key is tried even after a failure, so that as little as possible
    // of a session stays behind; the first failure is the one reported.
    if (pending.isEmpty()) {
        if (!firstError.isEmpty()) {
            later(this, [done = std::move(done), firstError] { done(firstError); });
            return;
        }
        // "Deleted" and "not found" are also the answers of a locked keyring.
        checkUsable(std::move(done));
        return;
    }
    const QString key = pending.takeFirst();
    auto *job = new QKeychain::DeletePasswordJob(m_service);
    startJob(job, key, this,
             [this, pending = std::move(pending), firstError = std::move(firstError),
              done = std::move(done)](QKeychain::DeletePasswordJob *job) mutable {
                 const bool removed = job->error() == QKeychain::NoError
                     || job->error() == QKeychain::EntryNotFound;
                 if (!removed && firstError.isEmpty())
                     firstError = jobError(job);
                 removeFrom(std::move(pending), std::move(firstError), std::move(done));
             });
}

void KeychainSecureStore::checkUsable(Done done)
{
#ifdef QELORA_SECRET_SERVICE
    QDBusConnection bus = QDBusConnection::sessionBus();
    if (!bus.isConnected()) {
        later(this, [done = std::move(done)] { done(QStringLiteral("no D-Bus session bus")); });
        return;
    }
    // The default collection is where new secrets go and where a locked
    // login keyring shows. The call also starts the service if the bus
    // knows how to.
    QDBusMessage call = QDBusMessage::createMethodCall(
        QStringLiteral("org.freedesktop.secrets"),
        QStringLiteral("/org/freedesktop/secrets/aliases/default"),
        QStringLiteral("org.freedesktop.DBus.Properties"), QStringLiteral("Get"));
    call << QStringLiteral("org.freedesktop.Secret.Collection") << QStringLiteral("Locked");
    auto *watcher = new QDBusPendingCallWatcher(bus.asyncCall(call, secretServiceTimeoutMs), this);
    connect(watcher, &QDBusPendingCallWatcher::finished, this,
            [done = std::move(done)](QDBusPendingCallWatcher *watcher) {
                watcher->deleteLater();
                const QDBusPendingReply<QDBusVariant> reply = *watcher;
                if (reply.isError()) {
                    done(secretServiceFailure(reply.error()));
                    return;
                }
                const QVariant locked = reply.value().variant();
                if (locked.metaType().id() != QMetaType::Bool)
                    done(QStringLiteral("Secret Service gave an unexpected answer"));
                else if (locked.toBool())
                    done(QStringLiteral("Secret Service is locked"));
                else
                    done(QString());
            });
#else
    later(this, [done = std::move(done)] { done(QString()); });
#endif
}

} // namespace qelora
