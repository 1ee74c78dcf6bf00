/*
 * Stands in for a media engine in tests without touching a device or the network. Methods append
 * text lines to a list the test owns, so the order of calls can be compared as strings, and
 * results go through later(), after the method has returned. The public fields steer it: noCamera
 * makes openUserMedia() report an error, and hasRemote, set by setRemoteDescription(), decides
 * whether addIceCandidate() may succeed.
 */
#pragma once

#include "features/telemedicine/engine/MediaEngine.h"

#include <QStringList>
#include <QTimer>

#include <functional>

namespace qelora::test {

// Records every call in `log`; callbacks answer from the event loop, as a
// real engine's do. Candidates whose text contains "bad" are refused.
class RecordingEngine : public telemedicine::MediaEngine
{
public:
    // The list must outlive the engine, because the destructor still writes to it.
    explicit RecordingEngine(QStringList *log) : m_log(log) {}
    ~RecordingEngine() override { m_log->append(QStringLiteral("destroyed")); }

    void attachLocalVideo(QObject *) override {}
    void attachRemoteVideo(QObject *) override {}
    void openUserMedia(MediaDone done) override
    {
        m_log->append(QStringLiteral("openUserMedia"));
        telemedicine::LocalMedia media;
        if (noCamera) {
            media.error = telemedicine::MediaError::NoCamera;
        } else {
            // Video first on purpose: the session adds audio first.
            media.tracks = {{QStringLiteral("video0"), telemedicine::TrackKind::Video}, {QStringLiteral("audio0"), telemedicine::TrackKind::Audio}};
        }
        later([done, media] { done(media); });
    }
    QString createConnection(const QStringList &) override
    {
        m_log->append(QStringLiteral("createConnection"));
        return {};
    }
    void addTrack(const QString &id) override { m_log->append(QStringLiteral("addTrack ") + id); }
    void setRemoteDescription(const telemedicine::SessionDescription &d, Done done) override
    {
        m_log->append(QStringLiteral("setRemoteDescription ") + d.type + QLatin1Char(' ') + d.sdp);
        hasRemote = true;
        later([done] { done({}); });
    }
    // Always completes with an error and leaves nothing in the log.
    void createOffer(DescriptionDone done) override { later([done] { done({}, QStringLiteral("not here")); }); }
    void createAnswer(DescriptionDone done) override
    {
        m_log->append(QStringLiteral("createAnswer"));
        later([done] { done({QStringLiteral("v=0 answer"), QStringLiteral("answer")}, {}); });
    }
    void setLocalDescription(const telemedicine::SessionDescription &d, Done done) override
    {
        m_log->append(QStringLiteral("setLocalDescription ") + d.type);
        later([done] { done({}); });
    }
    void addIceCandidate(const telemedicine::IceCandidate &c, Done done) override
    {
        // The count is taken during the call, so the log shows whether a candidate came before or
        // after an answer was sent; -1 means that the test set no counter.
        m_log->append(QStringLiteral("addIceCandidate %1 %2 %3 answers-sent=%4")
                          .arg(c.candidate, c.sdpMid)
                          .arg(c.sdpMLineIndex)
                          .arg(answersSent ? answersSent() : -1));
        // A candidate that comes before any remote description is refused too. This is decided
        // now, not when the callback runs, and closeConnection() does not reset hasRemote.
        const bool refuse = !hasRemote || c.candidate.contains(QLatin1String("bad"));
        later([done, refuse] { done(refuse ? QStringLiteral("refused") : QString()); });
    }
    void setTrackEnabled(const QString &id, bool enabled) override
    {
        m_log->append(QStringLiteral("setTrackEnabled %1 %2").arg(id).arg(enabled));
    }
    void switchCamera(const QString &id) override { m_log->append(QStringLiteral("switchCamera ") + id); }
    void stopTrack(const QString &id) override { m_log->append(QStringLiteral("stopTrack ") + id); }
    void releaseLocalMedia() override { m_log->append(QStringLiteral("releaseLocalMedia")); }
    void closeConnection() override { m_log->append(QStringLiteral("closeConnection")); }
    telemedicine::MediaStats stats() const override { return {}; }

    bool noCamera = false;
    bool hasRemote = false;
    std::function<int()> answersSent;

private:
    // No context object is given, so a pending callback still runs after the engine is destroyed.
    // Callers therefore capture values only, never `this`.
    void later(std::function<void()> f) { QTimer::singleShot(0, f); }
    QStringList *m_log;
};

} // namespace qelora::test
