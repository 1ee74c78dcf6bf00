// The media engine on GStreamer: one pipeline holds the local capture
// (camera and microphone, each through a tee to the preview and to its
// encoder), a webrtcbin with max-bundle, VP8 and Opus, and the decoders of
// what the peer sends. GStreamer's own threads never call the owner: every
// callback and event is posted to the thread that created the engine.
//
// The application loads this library at run time (qeloraCreateMediaEngine);
// tests link it and construct the class directly.
#pragma once

#include "MediaEngine.h"

#define QELORA_MEDIA_EXPORT __attribute__((visibility("default")))

namespace telemedicine {

class QELORA_MEDIA_EXPORT GstMediaEngine : public MediaEngine {
public:
  explicit GstMediaEngine(const MediaSources &sources = {});
  ~GstMediaEngine() override;

  GstMediaEngine(const GstMediaEngine &) = delete;
  GstMediaEngine &operator=(const GstMediaEngine &) = delete;

  void attachLocalVideo(QObject *videoSink) override;
  void attachRemoteVideo(QObject *videoSink) override;

  void openUserMedia(MediaDone done) override;

  QString createConnection(const QStringList &iceServers) override;
  void addTrack(const QString &trackId) override;

  void setRemoteDescription(const SessionDescription &description, Done done) override;
  void createOffer(DescriptionDone done) override;
  void createAnswer(DescriptionDone done) override;
  void setLocalDescription(const SessionDescription &description, Done done) override;
  void addIceCandidate(const IceCandidate &candidate, Done done) override;

  void setTrackEnabled(const QString &trackId, bool enabled) override;
  void switchCamera(const QString &trackId) override;
  void stopTrack(const QString &trackId) override;
  void releaseLocalMedia() override;
  void closeConnection() override;

  MediaStats stats() const override;

  // The STUN address webrtcbin takes ("stun://host:port") for a
  // "stun:host:port" text; empty when the text is not a STUN address.
  // Test patterns for both peers of a call on one machine (tests and
  // benchmarks): 320×240 at 15 fps, a tone, a silent speaker, loopback
  // candidates.
  static MediaSources loopbackTestSources()
  {
    MediaSources s;
    s.camera = QStringLiteral("videotestsrc is-live=true");
    s.microphone = QStringLiteral("audiotestsrc is-live=true");
    s.speaker = QStringLiteral("fakesink sync=false");
    s.allowLoopbackCandidates = true;
    s.videoWidth = 320;
    s.videoHeight = 240;
    s.videoFrameRate = 15;
    return s;
  }

  static QString stunUri(const QString &iceServer);

  // The payload type the SDP gives an encoding ("VP8", "opus"; case does not
  // matter) in its first media section that carries it; -1 when none does.
  static int payloadTypeIn(const QString &sdp, const QString &encoding);

  // The payload type the track of a kind sends with, as its caps reach
  // webrtcbin; -1 while no caps have arrived (tests: an answer must send
  // with the offer's numbers).
  int sendingPayloadType(TrackKind kind) const;

  struct Private;

private:
  Private *d;
};

}  // namespace telemedicine

extern "C" QELORA_MEDIA_EXPORT telemedicine::MediaEngine *qeloraCreateMediaEngine(
    const telemedicine::MediaSources *sources);
