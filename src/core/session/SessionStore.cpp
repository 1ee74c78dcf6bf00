#include "core/session/SessionStore.h"

#include <QPointer>

namespace qelora {

QStringList SessionStore::allKeys()
{
    return {accessTokenKey, refreshTokenKey, userIdKey, fullNameKey, phoneKey};
}

SessionStore::SessionStore(SecureStoreBackend *backend, QObject *parent)
    : QObject(parent), m_backend(backend)
{
}

void SessionStore::setAccessToken(std::optional<QString> token)
{
    if (m_accessToken == token)
        return;
    m_accessToken = std::move(token);
    emit accessTokenChanged();
}

void SessionStore::loadAccessToken(Done done)
{
    QPointer<SessionStore> self(this);
    m_backend->read(accessTokenKey, [self, done = std::move(done)](StoreRead result) {
        if (self)
            self->setAccessToken(result.ok() ? result.value : std::nullopt);
        if (done)
            done(result.error);
    });
}

void SessionStore::saveSession(const QString &access, const QString &fullName, const QString &phone,
                               const QString &refresh, const QString &userId, Done done)
{
    setAccessToken(access);
    QPointer<SessionStore> self(this);
    writeFrom({{accessTokenKey, access},
               {refreshTokenKey, refresh},
               {userIdKey, userId},
               {fullNameKey, fullName},
               {phoneKey, phone}},
              [self, access, done = std::move(done)](QString error) {
                  if (error.isEmpty() || !self) {
                      if (done)
                          done(error);
                      return;
                  }
                  // A session that cannot be kept is not kept in part: the
                  // token leaves memory (unless a newer save has replaced it)
                  // and the keys written so far are deleted, as far as the
                  // store lets them be. The write's error is the one reported.
                  if (self->m_accessToken == access)
                      self->setAccessToken(std::nullopt);
                  self->m_backend->remove(allKeys(), [done, error](QString) {
                      if (done)
                          done(error);
                  });
              });
}

void SessionStore::writeFrom(QList<std::pair<QString, QString>> pending, Done done)
{
    if (pending.isEmpty()) {
        if (done)
            done(QString());
        return;
    }
    const auto [key, value] = pending.takeFirst();
    QPointer<SessionStore> self(this);
    m_backend->write(key, value, [self, pending, done = std::move(done)](QString error) mutable {
        if (!error.isEmpty() || !self) {
            if (done)
                done(error);
            return;
        }
        self->writeFrom(std::move(pending), std::move(done));
    });
}

void SessionStore::clearSession(Done done)
{
    setAccessToken(std::nullopt);
    m_backend->remove(allKeys(), [done = std::move(done)](QString error) {
        if (done)
            done(error);
    });
}

} // namespace qelora
