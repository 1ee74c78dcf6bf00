#pragma once

#include "features/telemedicine/SignalMessage.h"
#include "features/telemedicine/engine/MediaEngine.h"

#include <QHash>
#include <QObject>
#include <QPointer>
#include <QQmlParserStatus>
#include <QTimer>
#include <QtQml/qqmlregistration.h>

#include <functional>
#include <memory>

namespace qelora {

class ApiCall;
class ApiClient;

// Makes the media engine of a call. The default loads libqelora_media (next
// to the executable) with the system's camera, microphone and speaker; tests
// and the screenshot tour install their own (test sources, a fake engine).
using MediaEngineFactory = std::function<std::unique_ptr<telemedicine::MediaEngine>()>;
void setMediaEngineFactory(MediaEngineFactory factory); // empty: the default
std::unique_ptr<telemedicine::MediaEngine> createMediaEngine();

// The engine library's engine capturing test patterns (a colour bar picture
// and a quiet tone) instead of the camera and microphone: trying a call on a
// machine without a camera, the screenshot tour.
std::unique_ptr<telemedicine::MediaEngine> testMediaEngine();

// The engine library's engine with the given sources (nullptr when the
// library or its entry point cannot be loaded).
std::unique_ptr<telemedicine::MediaEngine> loadMediaEngine(const telemedicine::MediaSources &sources);

// One video visit of an appointment, as the patient's side of the call: it
// opens the camera and microphone, answers the doctor's offer that arrives
// through the signalling relay, and trades network candidates with it.
//
// The relay is polled every pollInterval (1500 ms). Messages are applied one
// at a time in the order received, whatever the replies they came in, and a
// poll is not started while the previous one is still awaiting the server, so
// an offer is always applied before the candidates that follow it. Candidates
// that arrive before any offer are kept and applied once the offer has been;
// a message whose step fails is dropped alone, never the rest of its reply.
class TelemedicineSession : public QObject, public QQmlParserStatus
{
    Q_OBJECT
    Q_INTERFACES(QQmlParserStatus)
    QML_ELEMENT
    Q_PROPERTY(QString appointmentId READ appointmentId WRITE setAppointmentId NOTIFY changed)
    // QVideoSink objects (VideoOutput.videoSink) for the patient's own picture
    // and the doctor's.
    Q_PROPERTY(QObject *localVideoSink READ localVideoSink WRITE setLocalVideoSink NOTIFY changed)
    Q_PROPERTY(QObject *remoteVideoSink READ remoteVideoSink WRITE setRemoteVideoSink NOTIFY changed)
    // The starting steps have not all succeeded yet.
    Q_PROPERTY(bool connecting READ isConnecting NOTIFY changed)
    // Why the call could not start (no camera, no microphone, no engine), in
    // Arabic; "" otherwise. The session then stays connecting.
    Q_PROPERTY(QString failure READ failure NOTIFY changed)
    Q_PROPERTY(bool remoteJoined READ remoteJoined NOTIFY changed)
    Q_PROPERTY(bool micMuted READ isMicMuted NOTIFY changed)
    Q_PROPERTY(bool cameraOff READ isCameraOff NOTIFY changed)
    Q_PROPERTY(bool released READ isReleased NOTIFY changed)

public:
    static constexpr int defaultPollInterval = 1500;

    explicit TelemedicineSession(QObject *parent = nullptr);
    TelemedicineSession(ApiClient &api, MediaEngineFactory factory, QObject *parent = nullptr);
    ~TelemedicineSession() override;

    void classBegin() override {}
    void componentComplete() override;

    QString appointmentId() const { return m_appointmentId; }
    void setAppointmentId(const QString &id);
    QObject *localVideoSink() const { return m_localSink; }
    void setLocalVideoSink(QObject *sink);
    QObject *remoteVideoSink() const { return m_remoteSink; }
    void setRemoteVideoSink(QObject *sink);

    bool isConnecting() const { return m_connecting; }
    QString failure() const { return m_failure; }
    bool remoteJoined() const { return m_remoteJoined; }
    bool isMicMuted() const { return m_micMuted; }
    bool isCameraOff() const { return m_cameraOff; }
    bool isReleased() const { return m_released; }

    void setPollInterval(int milliseconds) { m_pollTimer.setInterval(milliseconds); }
    void setIceServers(const QStringList &servers) { m_iceServers = servers; }

    // Opens the media, creates the connection and starts polling. After a
    // failure it may be called again (the patient retries).
    Q_INVOKABLE void startSession();
    Q_INVOKABLE void pollSignals();
    Q_INVOKABLE void toggleMic();
    Q_INVOKABLE void toggleCamera();
    Q_INVOKABLE void switchCamera();
    // Tells the server the patient ended the call (failures ignored), then
    // releases the session.
    Q_INVOKABLE void endSession();
    // Stops polling, the tracks, the media and the connection, and detaches
    // the renderers. Only the first call does anything.
    Q_INVOKABLE void releaseSession();

    Q_INVOKABLE QString durationText(double seconds) const { return callDurationText(qint64(seconds)); }

signals:
    void changed();

private:
    void sendSignal(const json::Json &message, std::function<void()> then = {});
    void applyNext();
    void applyOffer(const telemedicine::SessionDescription &offer);
    void applied();
    void remoteDescriptionApplied();
    void fail(const QString &text);
    void release();
    void toggleTrack(telemedicine::TrackKind kind, bool &offFlag);
    std::optional<telemedicine::MediaTrack> firstTrack(telemedicine::TrackKind kind) const;

    ApiClient *m_api = nullptr;
    MediaEngineFactory m_factory;
    std::unique_ptr<telemedicine::MediaEngine> m_engine;
    QString m_appointmentId;
    QPointer<QObject> m_localSink;
    QPointer<QObject> m_remoteSink;
    QStringList m_iceServers;
    QList<telemedicine::MediaTrack> m_tracks;
    QHash<QString, bool> m_trackEnabled;
    QTimer m_pollTimer;
    QPointer<ApiCall> m_pollInFlight;
    QList<SignalMessage> m_inbox;
    QList<telemedicine::IceCandidate> m_heldCandidates;
    bool m_applying = false;
    bool m_remoteDescriptionSet = false;
    bool m_starting = false;
    bool m_connecting = true;
    bool m_remoteJoined = false;
    bool m_micMuted = false;
    bool m_cameraOff = false;
    bool m_released = false;
    QString m_failure;
    // Bumped when the engine is replaced or released: callbacks of an older
    // engine find a different number and do nothing.
    quint64 m_generation = 0;
};

} // namespace qelora
