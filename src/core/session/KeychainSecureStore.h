#pragma once

#include "core/session/SecureStoreBackend.h"

#include <QObject>
#include <QString>

namespace qelora {

// The secure store of the desktop: the platform keychain reached through
// QtKeychain (Secret Service on Linux, Credential Manager on Windows), with
// every value kept under one service name. There is no plain-text fallback.
//
// On Linux a locked or missing keyring can make the keychain answer "not
// found" for a read and "done" for a delete although nothing was read or
// deleted. Such answers are trusted only after the Secret Service has
// confirmed that its default collection exists and is unlocked; otherwise
// the operation reports an error.
//
// Answers arrive on the event loop of the store's thread, which on Linux must
// be Qt's GLib-based one (the default); any other loop gets an error at once.
// A store destroyed before an answer drops that answer.
class KeychainSecureStore : public QObject, public SecureStoreBackend
{
    Q_OBJECT
public:
    static inline const QString defaultService = QStringLiteral("org.qelora.patient");

    explicit KeychainSecureStore(const QString &service = defaultService, QObject *parent = nullptr);

    QString service() const { return m_service; }

    void read(const QString &key, ReadDone done) override;
    void write(const QString &key, const QString &value, Done done) override;
    void remove(const QStringList &keys, Done done) override;

    // Asks the Secret Service whether its default collection exists and is
    // unlocked: done(empty) when it is usable, done(reason) otherwise. The
    // question is asked over the session bus without blocking; done runs
    // later on the event loop. On platforms without a Secret Service the
    // keychain's own answers are final and done(empty) is passed at once
    // (still from the event loop).
    void checkUsable(Done done);

private:
    void removeFrom(QStringList pending, QString firstError, Done done);

    QString m_service;
};

} // namespace qelora
