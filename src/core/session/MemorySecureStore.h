#pragma once

#include "core/session/SecureStoreBackend.h"

#include <QMap>
#include <QObject>

namespace qelora {

// An in-memory store for tests. It can be told to fail every operation, or
// only writes, with a given error, and it counts the operations it served.
class MemorySecureStore : public QObject, public SecureStoreBackend
{
    Q_OBJECT
public:
    explicit MemorySecureStore(QObject *parent = nullptr);

    void read(const QString &key, ReadDone done) override;
    void write(const QString &key, const QString &value, Done done) override;
    void remove(const QStringList &keys, Done done) override;

    QMap<QString, QString> values() const { return m_values; }
    void setValues(const QMap<QString, QString> &values) { m_values = values; }
    void setFailure(const QString &error) { m_failure = error; }
    // Fails writes only, as a keyring that can be read but not written.
    void setWriteFailure(const QString &error) { m_writeFailure = error; }
    int operationCount() const { return m_operations; }

private:
    QMap<QString, QString> m_values;
    QString m_failure;
    QString m_writeFailure;
    int m_operations = 0;
};

} // namespace qelora
