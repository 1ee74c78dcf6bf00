/*
 * Drives the patient's side of a video call from opening the devices to releasing them.
 * startSession creates an engine, opens the media, sets up the connection and starts the poll
 * timer; each poll appends its messages to m_inbox, and applyNext feeds them to the engine. Two
 * values guard the asynchronous steps: m_applying lets one message be in progress at a time, and
 * m_generation lets a late callback see that its engine is gone. Releasing is final, since
 * startSession refuses a released session.
 */
#include "features/telemedicine/TelemedicineSession.h"

#include "BuildSettings.h"
#include "core/api/ApiCall.h"
#include "core/api/ApiClient.h"
#include "core/state/StateContainer.h"

#include <QCoreApplication>
#include <QDir>
#include <QLibrary>
#include <QLoggingCategory>

namespace qelora {

Q_LOGGING_CATEGORY(lcCall, "qelora.call")

using telemedicine::IceCandidate;
using telemedicine::LocalMedia;
using telemedicine::MediaEngine;
using telemedicine::MediaError;
using telemedicine::MediaTrack;
using telemedicine::SessionDescription;
using telemedicine::TrackKind;

namespace {

// A function-local static is built on first use, so a factory can be installed whatever the
// initialisation order of other statics.
MediaEngineFactory &installedFactory()
{
    static MediaEngineFactory factory;
    return factory;
}

QStringList configuredIceServers()
{
    // The setting is a list separated by semicolons; empty parts are dropped, so "a;;b" gives two
    // servers and an empty setting gives none.
    return QString::fromUtf8(settings::stunServers).split(QLatin1Char(';'), Qt::SkipEmptyParts);
}

} // namespace

void setMediaEngineFactory(MediaEngineFactory factory)
{
    installedFactory() = std::move(factory);
}

std::unique_ptr<MediaEngine> loadMediaEngine(const telemedicine::MediaSources &sources)
{
    using Create = MediaEngine *(*)(const telemedicine::MediaSources *);
    // Next to the executable in the build tree and in an installed bundle;
    // otherwise wherever the dynamic loader finds it.
    static Create create = []() -> Create {
        const QStringList candidates{QDir(QCoreApplication::applicationDirPath()).filePath(QStringLiteral("libqelora_media")),
                                     QStringLiteral("qelora_media")};
        for (const QString &name : candidates) {
            // Destroying a QLibrary does not unload the library, so the entry point stays valid
            // after this local object is gone.
            QLibrary library(name);
            if (library.load()) {
                if (auto entry = reinterpret_cast<Create>(library.resolve("qeloraCreateMediaEngine")))
                    return entry;
                qCWarning(lcCall) << "media library without its entry point:" << library.fileName();
            }
        }
        qCInfo(lcCall) << "media library not found";
        // The static keeps this nullptr as well: a failed search is not repeated until the process
        // restarts.
        return nullptr;
    }();
    if (!create)
        return nullptr;
    // The entry point returns a raw pointer, and the caller becomes its owner here.
    return std::unique_ptr<MediaEngine>(create(&sources));
}

std::unique_ptr<MediaEngine> testMediaEngine()
{
    telemedicine::MediaSources sources;
    sources.camera = QStringLiteral("videotestsrc is-live=true pattern=smpte");
    sources.backCamera = QStringLiteral("videotestsrc is-live=true pattern=ball");
    sources.microphone = QStringLiteral("audiotestsrc is-live=true wave=sine freq=440 volume=0.05");
    // Lets both ends of a call run on one machine, where loopback addresses may be the ones that
    // connect.
    sources.allowLoopbackCandidates = true;
    return loadMediaEngine(sources);
}

std::unique_ptr<MediaEngine> createMediaEngine()
{
    // An installed factory decides alone: if it returns nullptr, the default engine is not tried
    // instead.
    if (installedFactory())
        return installedFactory()();
    return loadMediaEngine(telemedicine::MediaSources{});
}

TelemedicineSession::TelemedicineSession(QObject *parent) : QObject(parent), m_iceServers(configuredIceServers())
{
    // The timer is only configured here; it starts once startSession has a connection to poll for.
    m_pollTimer.setInterval(defaultPollInterval);
    connect(&m_pollTimer, &QTimer::timeout, this, &TelemedicineSession::pollSignals);
}

TelemedicineSession::TelemedicineSession(ApiClient &api, MediaEngineFactory factory, QObject *parent)
    : TelemedicineSession(parent)
{
    // An API set here is kept, because componentComplete looks for one only while m_api is null.
    m_api = &api;
    m_factory = std::move(factory);
}

TelemedicineSession::~TelemedicineSession()
{
    release(); // without a change signal: nothing may read a dying object
}

void TelemedicineSession::componentComplete()
{
    // Runs after QML has set the object's initial properties. If no container is found, m_api
    // stays null and startSession returns without doing anything.
    if (!m_api) {
        if (StateContainer *state = StateContainer::of(this))
            m_api = &state->api();
    }
}

void TelemedicineSession::setAppointmentId(const QString &id)
{
    if (id == m_appointmentId)
        return;
    m_appointmentId = id;
    emit changed();
}

void TelemedicineSession::setLocalVideoSink(QObject *sink)
{
    if (sink == m_localSink)
        return;
    m_localSink = sink;
    // The sink may be set before or after the call starts. Without an engine it is only
    // remembered, and startSession attaches it later.
    if (m_engine)
        m_engine->attachLocalVideo(sink);
    emit changed();
}

void TelemedicineSession::setRemoteVideoSink(QObject *sink)
{
    if (sink == m_remoteSink)
        return;
    m_remoteSink = sink;
    if (m_engine)
        m_engine->attachRemoteVideo(sink);
    emit changed();
}

void TelemedicineSession::fail(const QString &text)
{
    // The screen says why; for the log this is a state of the machine, not
    // a fault of the application.
    qCInfo(lcCall) << "the call cannot start:" << text;
    // m_connecting stays true while m_starting is cleared, which is the combination startSession
    // accepts, so the patient can retry.
    m_starting = false;
    m_failure = text;
    if (m_engine) {
        // Raised before the engine is taken down, so that callbacks it still delivers compare
        // unequal and return.
        ++m_generation;
        m_engine->attachLocalVideo(nullptr);
        m_engine->attachRemoteVideo(nullptr);
        m_engine->releaseLocalMedia();
        m_engine->closeConnection();
        m_engine.reset();
    }
    m_tracks.clear();
    m_trackEnabled.clear();
    emit changed();
}

void TelemedicineSession::startSession()
{
    // Refuses a released session, a start already under way, a call already connected and a
    // session without an API.
    if (m_released || m_starting || !m_connecting || !m_api)
        return;
    m_starting = true;
    m_failure.clear();
    emit changed();

    m_engine = m_factory ? m_factory() : createMediaEngine();
    if (!m_engine) {
        fail(tr("تعذّر تشغيل الاتصال المرئي على هذا الجهاز. تأكد من تثبيت مكوّنات الصوت والصورة ثم أعد المحاولة."));
        return;
    }
    // Each attempt gets its own number, and the callbacks below capture it together with a guarded
    // pointer, as they may run after a retry or after the session's destruction.
    const quint64 generation = ++m_generation;
    QPointer<TelemedicineSession> self(this);

    m_engine->onRemoteTrack = [self, generation](TrackKind kind) {
        // Only the first video track marks the doctor as joined; audio alone does not, and repeats
        // emit nothing.
        if (!self || self->m_generation != generation || kind != TrackKind::Video || self->m_remoteJoined)
            return;
        self->m_remoteJoined = true;
        emit self->changed();
    };
    // Local candidates are posted as soon as they appear, without waiting for m_applying or for
    // the answer's post to finish.
    m_engine->onLocalCandidate = [self, generation](const IceCandidate &candidate) {
        if (self && self->m_generation == generation)
            self->sendSignal(candidateSignal(candidate));
    };

    m_engine->attachLocalVideo(m_localSink);
    m_engine->attachRemoteVideo(m_remoteSink);
    m_engine->openUserMedia([self, generation](const LocalMedia &media) {
        if (!self || self->m_generation != generation)
            return;
        if (!media.ok()) {
            switch (media.error) {
            case MediaError::NoCamera:
                self->fail(tr("تعذّر فتح الكاميرا. تأكد من توصيلها وأنها غير مستخدمة في برنامج آخر، ثم أعد المحاولة."));
                break;
            case MediaError::NoMicrophone:
                self->fail(tr("تعذّر فتح الميكروفون. تأكد من توصيله وأنه غير مستخدم في برنامج آخر، ثم أعد المحاولة."));
                break;
            default:
                self->fail(tr("تعذّر تشغيل الاتصال المرئي على هذا الجهاز. تأكد من تثبيت مكوّنات الصوت والصورة ثم أعد المحاولة."));
                break;
            }
            return;
        }
        const QString error = self->m_engine->createConnection(self->m_iceServers);
        if (!error.isEmpty()) {
            self->fail(tr("تعذّر تجهيز الاتصال بالطبيب. أعد المحاولة."));
            return;
        }
        // Audio tracks first, then video.
        self->m_tracks.clear();
        // Two passes over the same list give the audio-then-video order whatever order the engine
        // reported its tracks in.
        for (TrackKind kind : {TrackKind::Audio, TrackKind::Video}) {
            for (const MediaTrack &track : media.tracks) {
                if (track.kind != kind)
                    continue;
                self->m_engine->addTrack(track.id);
                self->m_tracks.append(track);
                self->m_trackEnabled.insert(track.id, true);
            }
        }
        self->m_starting = false;
        // From here on startSession does nothing, since it requires m_connecting.
        self->m_connecting = false;
        // The first poll happens one interval later, not at once.
        self->m_pollTimer.start();
        emit self->changed();
    });
}

void TelemedicineSession::sendSignal(const json::Json &message, std::function<void()> then)
{
    if (!m_api)
        return;
    ApiCall *call = m_api->post(signalPath(m_appointmentId), message);
    // The follow-up runs once the call has finished, whether or not it succeeded, so a failed post
    // does not hold up the queue.
    if (then)
        call->onFinished(this, [then](const ApiCall &) { then(); }); // failures ignored
}

void TelemedicineSession::pollSignals()
{
    if (m_released || !m_api || m_pollInFlight)
        return; // the previous poll still awaits the server: the next tick polls
    ApiCall *call = m_api->get(signalPath(m_appointmentId));
    m_pollInFlight = call;
    const quint64 generation = m_generation;
    call->onFinished(this, [this, generation](const ApiCall &finished) {
        m_pollInFlight = nullptr;
        // The reply may arrive after a release; it belongs to the engine that was current when the
        // poll was sent.
        if (m_released || generation != m_generation)
            return;
        if (!finished.succeeded() || !finished.response().isSuccessEnvelope())
            return; // dropped; the next tick polls again
        // Appended behind whatever earlier polls left waiting, which keeps the order across
        // replies.
        m_inbox.append(readSignalMessages(finished.response().data()));
        applyNext();
    });
}

void TelemedicineSession::applyNext()
{
    // Messages that need no engine step are handled straight away in this loop. One that does sets
    // m_applying, which ends the loop, and applied() enters it again when the engine reports back.
    while (!m_applying && !m_inbox.isEmpty() && m_engine && !m_released) {
        const SignalMessage message = m_inbox.takeFirst();
        switch (message.kind) {
        case SignalMessage::Kind::Offer:
            applyOffer(message.description);
            break;
        case SignalMessage::Kind::Answer: {
            // Set before the engine is called: if the callback came at once, setting the flag
            // afterwards would undo applied() and stop the queue.
            m_applying = true;
            QPointer<TelemedicineSession> self(this);
            const quint64 generation = m_generation;
            m_engine->setRemoteDescription(message.description, [self, generation](const QString &error) {
                if (!self || self->m_generation != generation)
                    return;
                if (error.isEmpty())
                    self->remoteDescriptionApplied();
                else
                    qCWarning(lcCall) << "answer refused:" << error;
                // A refused answer also reaches this call, otherwise the messages behind it would
                // wait forever.
                self->applied();
            });
            break;
        }
        case SignalMessage::Kind::IceCandidate: {
            if (!m_remoteDescriptionSet) {
                m_heldCandidates.append(message.candidate); // applied after the offer
                break;
            }
            m_applying = true;
            QPointer<TelemedicineSession> self(this);
            const quint64 generation = m_generation;
            m_engine->addIceCandidate(message.candidate, [self, generation](const QString &error) {
                if (!self || self->m_generation != generation)
                    return;
                if (!error.isEmpty())
                    qCWarning(lcCall) << "candidate refused:" << error;
                self->applied();
            });
            break;
        }
        case SignalMessage::Kind::Other:
            break;
        }
    }
}

// Runs the offer through four asynchronous steps: set the remote description, create the answer,
// set it locally, post it. m_applying stays set throughout, so later messages wait until the post
// has finished, and each refusal ends in applied() to let them continue.
void TelemedicineSession::applyOffer(const SessionDescription &offer)
{
    m_applying = true;
    QPointer<TelemedicineSession> self(this);
    const quint64 generation = m_generation;
    // Checked at the start of each step, since a release between two steps takes the engine away.
    auto current = [self, generation] { return self && self->m_generation == generation && self->m_engine; };
    m_engine->setRemoteDescription(offer, [self, current](const QString &error) {
        if (!current())
            return;
        if (!error.isEmpty()) {
            qCWarning(lcCall) << "offer refused:" << error;
            self->applied();
            return;
        }
        // Moves the held candidates into the inbox now, yet they are applied only after the answer
        // has been posted, because m_applying is still set.
        self->remoteDescriptionApplied();
        self->m_engine->createAnswer([self, current](const SessionDescription &answer, const QString &error) {
            if (!current())
                return;
            if (!error.isEmpty()) {
                qCWarning(lcCall) << "no answer:" << error;
                self->applied();
                return;
            }
            self->m_engine->setLocalDescription(answer, [self, current, answer](const QString &error) {
                if (!current())
                    return;
                if (!error.isEmpty()) {
                    qCWarning(lcCall) << "answer not applied:" << error;
                    self->applied();
                    return;
                }
                self->sendSignal(answerSignal(answer), [self, current] {
                    if (current())
                        self->applied();
                });
            });
        });
    });
    Q_UNUSED(generation)
}

void TelemedicineSession::remoteDescriptionApplied()
{
    m_remoteDescriptionSet = true;
    // Candidates that came before the description go first, in their order.
    for (auto it = m_heldCandidates.crbegin(); it != m_heldCandidates.crend(); ++it) {
        SignalMessage message;
        message.kind = SignalMessage::Kind::IceCandidate;
        message.candidate = *it;
        m_inbox.prepend(message);
    }
    m_heldCandidates.clear();
}

void TelemedicineSession::applied()
{
    m_applying = false;
    applyNext();
}

std::optional<MediaTrack> TelemedicineSession::firstTrack(TrackKind kind) const
{
    for (const MediaTrack &track : m_tracks)
        if (track.kind == kind)
            return track;
    return std::nullopt;
}

// Flips the first track of the kind and records the opposite in the caller's flag: an enabled
// microphone becomes false in m_trackEnabled and m_micMuted becomes true. Without a track, an
// engine or a live session nothing changes.
void TelemedicineSession::toggleTrack(TrackKind kind, bool &offFlag)
{
    const std::optional<MediaTrack> track = firstTrack(kind);
    if (!track || !m_engine || m_released)
        return;
    const bool enabled = !m_trackEnabled.value(track->id, true);
    m_trackEnabled.insert(track->id, enabled);
    m_engine->setTrackEnabled(track->id, enabled);
    offFlag = !enabled;
    emit changed();
}

void TelemedicineSession::toggleMic()
{
    toggleTrack(TrackKind::Audio, m_micMuted);
}

void TelemedicineSession::toggleCamera()
{
    toggleTrack(TrackKind::Video, m_cameraOff);
}

void TelemedicineSession::switchCamera()
{
    if (const std::optional<MediaTrack> track = firstTrack(TrackKind::Video); track && m_engine && !m_released)
        m_engine->switchCamera(track->id);
}

void TelemedicineSession::endSession()
{
    if (m_released)
        return;
    // Posted before the release, while the session still counts as active; the result is not
    // looked at.
    if (m_api)
        m_api->post(sessionStatusPath(m_appointmentId), endSessionBody()); // failures ignored
    releaseSession();
}

void TelemedicineSession::releaseSession()
{
    if (m_released)
        return;
    release();
    emit changed();
}

void TelemedicineSession::release()
{
    if (m_released)
        return;
    // Set before anything is taken down, so that whatever the steps below trigger finds the
    // session already released.
    m_released = true;
    m_starting = false;
    // Makes the engine callbacks still on their way stale.
    ++m_generation;
    m_pollTimer.stop();
    if (m_pollInFlight)
        m_pollInFlight->cancel();
    m_pollInFlight = nullptr;
    m_inbox.clear();
    m_heldCandidates.clear();
    if (m_engine) {
        // Tracks are stopped before the media and the connection close, because closing drops the
        // engine's track list and stopTrack would find nothing.
        for (TrackKind kind : {TrackKind::Audio, TrackKind::Video})
            for (const MediaTrack &track : std::as_const(m_tracks))
                if (track.kind == kind)
                    m_engine->stopTrack(track.id);
        m_engine->releaseLocalMedia();
        m_engine->closeConnection();
        m_engine->attachLocalVideo(nullptr);
        m_engine->attachRemoteVideo(nullptr);
        // The callbacks are cleared before the engine is destroyed, so its destruction cannot call
        // back into the session.
        m_engine->onRemoteTrack = nullptr;
        m_engine->onLocalCandidate = nullptr;
        m_engine.reset();
    }
    m_tracks.clear();
}

} // namespace qelora
