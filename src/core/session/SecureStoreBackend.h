#pragma once

#include <QString>
#include <QStringList>

#include <functional>
#include <optional>

namespace qelora {

// The outcome of reading one key: its value (absent when the key is not
// stored) or the store's error text.
struct StoreRead
{
    std::optional<QString> value;
    QString error; // empty when the read worked

    bool ok() const { return error.isEmpty(); }
};

// A secure key-value store of text values. Every operation is asynchronous:
// its callback runs later on the event loop, never inside the call. A store
// that cannot be used (locked, missing) reports an error; it never reports
// success for work it did not do.
class SecureStoreBackend
{
public:
    using ReadDone = std::function<void(StoreRead)>;
    using Done = std::function<void(QString error)>; // empty error: done

    virtual ~SecureStoreBackend() = default;
    virtual void read(const QString &key, ReadDone done) = 0;
    virtual void write(const QString &key, const QString &value, Done done) = 0;
    virtual void remove(const QStringList &keys, Done done) = 0;
};

} // namespace qelora
