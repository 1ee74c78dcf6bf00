#pragma once

#include "core/session/SecureStoreBackend.h"

#include <QHash>
#include <QObject>
#include <QString>

#include <functional>
#include <optional>

namespace qelora {

// The five values of the platform session kept on the machine, and the access
// token held in memory for the request pipeline.
class SessionStore : public QObject
{
    Q_OBJECT
public:
    static inline const QString accessTokenKey = QStringLiteral("qelora_access_token");
    static inline const QString refreshTokenKey = QStringLiteral("qelora_refresh_token");
    static inline const QString userIdKey = QStringLiteral("qelora_user_id");
    static inline const QString fullNameKey = QStringLiteral("qelora_full_name");
    static inline const QString phoneKey = QStringLiteral("qelora_phone");
    static QStringList allKeys();

    using Done = SecureStoreBackend::Done;
    using ReadDone = SecureStoreBackend::ReadDone;

    explicit SessionStore(SecureStoreBackend *backend, QObject *parent = nullptr);

    std::optional<QString> accessToken() const { return m_accessToken; }
    bool isSignedIn() const { return m_accessToken && !m_accessToken->isEmpty(); }

    // accessToken := the stored access token (absent when not stored). On a
    // store error the token stays absent and the error is passed on.
    void loadAccessToken(Done done = {});
    // Sets the in-memory token at once, then writes the five keys one after
    // the other, each awaited. At the first failed write it stops, forgets
    // the in-memory token again and deletes the five keys (best effort), so
    // that no half-kept session is used; `done` gets the write's error.
    void saveSession(const QString &access, const QString &fullName, const QString &phone,
                     const QString &refresh, const QString &userId, Done done = {});
    // Forgets the in-memory token, then deletes the five keys. A save still
    // writing stops, and deletes again after its last write.
    void clearSession(Done done = {});

    // Changes with every save and every clear: work that read the session
    // and then waited (a token renewal) can tell whether it still holds. A
    // save overtaken by a newer save or a clear reports an error and leaves
    // the newer state alone.
    quint64 generation() const { return m_generation; }

    // A read made while a save is writing its keys answers with the value
    // being saved, not with what the store still holds from before (a token
    // renewal right after a sign-in needs the new refresh token).
    void readRefreshToken(ReadDone done) { readKey(refreshTokenKey, std::move(done)); }
    void readUserId(ReadDone done) { readKey(userIdKey, std::move(done)); }
    void readFullName(ReadDone done) { readKey(fullNameKey, std::move(done)); }
    void readPhone(ReadDone done) { readKey(phoneKey, std::move(done)); }

signals:
    void accessTokenChanged();

private:
    void setAccessToken(std::optional<QString> token);
    void readKey(const QString &key, ReadDone done);
    // Writes the keys one after the other while the generation holds.
    void writeFrom(quint64 generation, QList<std::pair<QString, QString>> pending, Done done);

    SecureStoreBackend *m_backend;
    std::optional<QString> m_accessToken;
    quint64 m_generation = 0;
    quint64 m_clearedAt = 0; // the generation of the last clear
    // The values of the save in progress, by key, until its last write ends.
    QHash<QString, QString> m_saving;
};

} // namespace qelora
