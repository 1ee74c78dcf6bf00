#pragma once

#include "core/api/ApiFailure.h"

#include <QObject>
#include <QPointer>
#include <QtQml/qqmlregistration.h>

#include <functional>
#include <variant>

namespace qelora {

class AuthStateHolder;

// The state of one asynchronous load: loading, data, or error. A load fetches
// when it is first watched, again when it is invalidated while watched (or on
// the next watch after that), and on refresh(). A load that belongs to the
// patient yields its empty value without any request while signed out, and
// fetches again when the patient changes.
class Load : public QObject
{
    Q_OBJECT
    Q_PROPERTY(bool loading READ isLoading NOTIFY stateChanged)
    Q_PROPERTY(bool ready READ isReady NOTIFY stateChanged)
    Q_PROPERTY(bool failed READ isFailed NOTIFY stateChanged)
    Q_PROPERTY(QString errorText READ errorText NOTIFY stateChanged)
    Q_PROPERTY(QString failureText READ failureText NOTIFY stateChanged)
    // Data from an earlier fetch is at hand while a new fetch runs (after an
    // invalidation or a refresh), so a view can keep showing it.
    Q_PROPERTY(bool refreshing READ isRefreshing NOTIFY stateChanged)
    QML_ELEMENT
    QML_UNCREATABLE("made by the areas")

public:
    enum class Status { Idle, Loading, Ready, Failed };

    explicit Load(QObject *parent = nullptr);

    Status status() const { return m_status; }
    bool isLoading() const { return m_status == Status::Loading; }
    bool isReady() const { return m_status == Status::Ready; }
    bool isFailed() const { return m_status == Status::Failed; }
    bool isRefreshing() const { return m_status == Status::Loading && m_hasData; }
    const std::optional<Failure> &failure() const { return m_failure; }
    QString errorText() const { return m_failure ? describeFailure(*m_failure) : QString(); }
    // The failure's own text (the server's message, or the network layer's
    // description of a transport failure), for error views that show it.
    QString failureText() const { return m_failure ? failureTextForm(*m_failure) : QString(); }
    int watchers() const { return m_watchers; }

    // Screens watch the loads they show for as long as they are shown.
    Q_INVOKABLE void watch();
    Q_INVOKABLE void unwatch();
    // Fetches now.
    Q_INVOKABLE void refresh();
    // The data is stale: fetch now when watched, else on the next watch.
    Q_INVOKABLE void invalidate();

    // Makes this a load of the patient's data.
    void belongsToPatient(AuthStateHolder *auth);

signals:
    void stateChanged();

protected:
    // Starts a fetch; the subclass later calls succeed() or fail() with the
    // same generation. Results of an older generation are dropped.
    virtual void startFetch(quint64 generation) = 0;
    // Sets the empty value (signed out).
    virtual void setEmpty() = 0;

    bool isCurrent(quint64 generation) const { return generation == m_generation; }
    void succeed(quint64 generation);
    void fail(quint64 generation, Failure failure);

private:
    bool signedOut() const;

    Status m_status = Status::Idle;
    std::optional<Failure> m_failure;
    bool m_stale = true;
    bool m_hasData = false;
    int m_watchers = 0;
    quint64 m_generation = 0;
    QPointer<AuthStateHolder> m_auth;
};

// A load whose data is a T, fetched by a function that reports a T or a failure.
template <class T>
class LoadOf : public Load
{
public:
    using Result = std::variant<T, Failure>;
    using Fetcher = std::function<void(QObject *context, std::function<void(Result)> done)>;

    explicit LoadOf(Fetcher fetcher, T empty = T{}, QObject *parent = nullptr)
        : Load(parent), m_fetcher(std::move(fetcher)), m_empty(empty), m_value(std::move(empty))
    {
    }

    // The last data (the empty value before the first success).
    const T &value() const { return m_value; }

protected:
    void startFetch(quint64 generation) override
    {
        m_fetcher(this, [this, generation](Result result) {
            if (!isCurrent(generation))
                return;
            if (auto *value = std::get_if<T>(&result)) {
                m_value = std::move(*value);
                succeed(generation);
            } else {
                fail(generation, std::get<Failure>(std::move(result)));
            }
        });
    }
    void setEmpty() override { m_value = m_empty; }

private:
    Fetcher m_fetcher;
    T m_empty;
    T m_value;
};

} // namespace qelora
