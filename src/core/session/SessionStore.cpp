#include "core/session/SessionStore.h"

#include <QPointer>
#include <QTimer>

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
    const quint64 generation = m_generation;
    m_backend->read(accessTokenKey, [self, generation, done = std::move(done)](StoreRead result) {
        // A sign-in or sign-out made while the store was being read is newer
        // than what was read: it stays.
        if (self && self->m_generation == generation)
            self->setAccessToken(result.ok() ? result.value : std::nullopt);
        if (done)
            done(result.error);
    });
}

void SessionStore::readKey(const QString &key, ReadDone done)
{
    const auto saving = m_saving.constFind(key);
    if (saving == m_saving.cend()) {
        m_backend->read(key, std::move(done));
        return;
    }
    // Answered on the event loop, as the store answers.
    QTimer::singleShot(0, this, [done = std::move(done), value = *saving] { done(StoreRead{value, QString()}); });
}

void SessionStore::saveSession(const QString &access, const QString &fullName, const QString &phone,
                               const QString &refresh, const QString &userId, Done done)
{
    const quint64 generation = ++m_generation;
    setAccessToken(access);
    const QList<std::pair<QString, QString>> values = {{accessTokenKey, access},
                                                       {refreshTokenKey, refresh},
                                                       {userIdKey, userId},
                                                       {fullNameKey, fullName},
                                                       {phoneKey, phone}};
    m_saving.clear();
    for (const auto &[key, value] : values)
        m_saving.insert(key, value);
    QPointer<SessionStore> self(this);
    writeFrom(generation, values,
              [self, access, generation, done = std::move(done)](QString error) {
                  // Written or failed: reads go to the store again. A newer
                  // save's values, or a clear, are left alone.
                  if (self && self->m_generation == generation)
                      self->m_saving.clear();
                  if (!self || (error.isEmpty() && self->m_generation == generation)) {
                      if (done)
                          done(error);
                      return;
                  }
                  if (self->m_generation != generation) {
                      // Overtaken by a newer save or a sign-out: this save stops
                      // and leaves the newer state alone. Only a sign-out is
                      // repeated, since a key written after its delete would
                      // bring a part of the old session back.
                      const QString overtaken = QStringLiteral("the session changed while it was being saved");
                      if (self->m_clearedAt != self->m_generation) {
                          if (done)
                              done(overtaken);
                          return;
                      }
                      self->m_backend->remove(allKeys(), [done, overtaken](QString) {
                          if (done)
                              done(overtaken);
                      });
                      return;
                  }
                  // A session that cannot be kept is not kept in part: the
                  // token leaves memory and the keys written so far are
                  // deleted, as far as the store lets them be. The write's
                  // error is the one reported.
                  if (self->m_accessToken == access)
                      self->setAccessToken(std::nullopt);
                  self->m_backend->remove(allKeys(), [done, error](QString) {
                      if (done)
                          done(error);
                  });
              });
}

void SessionStore::writeFrom(quint64 generation, QList<std::pair<QString, QString>> pending, Done done)
{
    if (pending.isEmpty() || m_generation != generation) {
        if (done)
            done(QString());
        return;
    }
    const auto [key, value] = pending.takeFirst();
    QPointer<SessionStore> self(this);
    m_backend->write(key, value, [self, generation, pending, done = std::move(done)](QString error) mutable {
        if (!error.isEmpty() || !self) {
            if (done)
                done(error);
            return;
        }
        self->writeFrom(generation, std::move(pending), std::move(done));
    });
}

void SessionStore::clearSession(Done done)
{
    m_clearedAt = ++m_generation;
    m_saving.clear();
    setAccessToken(std::nullopt);
    m_backend->remove(allKeys(), [done = std::move(done)](QString error) {
        if (done)
            done(error);
    });
}

} // namespace qelora
