#pragma once

#include "core/api/ApiClient.h"
#include "core/state/Load.h"

#include <functional>
#include <optional>
#include <variant>

namespace qelora {

// What a load makes of a fetch that did not give a readable record.
template <class T>
struct FailurePolicy
{
    enum class Kind {
        Error,                     // every failure is the load's error
        FallbackUnlessUnreachable, // the server's refusal or an unreadable reply gives the fallback
        Fallback,                  // every failure gives the fallback
    };
    Kind kind = Kind::Error;
    QString failureText; // Error: the text of a refusal without message, or of an unreadable reply
    T fallback{};

    static FailurePolicy error(QString text) { return {Kind::Error, std::move(text), T{}}; }
    static FailurePolicy fallbackUnlessUnreachable(T value)
    {
        return {Kind::FallbackUnlessUnreachable, {}, std::move(value)};
    }
    static FailurePolicy fallbackOnFailure(T value) { return {Kind::Fallback, {}, std::move(value)}; }
};

// Reads the reply of a call: the "data" of a "success" envelope through
// `read`, with the policy for everything else. `done` runs once, unless the
// context is destroyed first.
template <class T, class Read>
void readEnvelope(ApiCall *call, QObject *context, Read read, FailurePolicy<T> policy,
                  std::function<void(std::variant<T, Failure>)> done)
{
    using Kind = typename FailurePolicy<T>::Kind;
    call->onFinished(context, [read, policy, done](const ApiCall &finished) {
        if (!finished.succeeded()) {
            if (policy.kind == Kind::Fallback)
                done(policy.fallback);
            else
                done(finished.failure());
            return;
        }
        const ApiResponse &reply = finished.response();
        if (!reply.isSuccessEnvelope()) {
            if (policy.kind == Kind::Error)
                done(Failure{ApiFailure::fromEnvelope(reply, policy.failureText)});
            else
                done(policy.fallback);
            return;
        }
        std::optional<T> value = read(reply.data());
        if (value)
            done(std::move(*value));
        else if (policy.kind == Kind::Error)
            done(Failure{OtherFailure{policy.failureText}});
        else
            done(policy.fallback);
    });
}

// A fetcher for a load that GETs a path and reads the envelope's "data" with
// `read` (a function from the data to std::optional<T>), under the policy.
template <class T, class Read>
typename LoadOf<T>::Fetcher envelopeFetcher(ApiClient *api, QString path, QueryItems query, Read read,
                                            FailurePolicy<T> policy)
{
    return [=](QObject *context, std::function<void(typename LoadOf<T>::Result)> done) {
        readEnvelope<T>(api->get(path, query), context, read, policy, done);
    };
}

} // namespace qelora
