#pragma once

#include "core/api/ApiClient.h"
#include "core/state/Load.h"

namespace qelora {

// A fetcher for a load that GETs a path and reads the envelope's "data" with
// `read` (a function from the data to std::optional<T>). An envelope without
// "success" is an ApiFailure with its message or `defaultMessage`; data that
// cannot be read is an OtherFailure; transport failures pass on.
template <class T, class Read>
typename LoadOf<T>::Fetcher envelopeFetcher(ApiClient *api, QString path, QueryItems query, QString defaultMessage,
                                            Read read)
{
    return [=](QObject *context, std::function<void(typename LoadOf<T>::Result)> done) {
        ApiCall *call = api->get(path, query);
        call->onFinished(context, [=](const ApiCall &finished) {
            if (!finished.succeeded()) {
                done(finished.failure());
                return;
            }
            const ApiResponse &reply = finished.response();
            if (!reply.isSuccessEnvelope()) {
                done(Failure{ApiFailure::fromEnvelope(reply, defaultMessage)});
                return;
            }
            std::optional<T> value = read(reply.data());
            if (!value) {
                done(Failure{OtherFailure{defaultMessage}});
                return;
            }
            done(std::move(*value));
        });
    };
}

} // namespace qelora
