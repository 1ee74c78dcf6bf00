// The real-time media engine behind a video visit: the camera and microphone,
// one peer connection with its ICE and codecs, and the video renderers.
//
// The interface is plain C++ (no QObject) so that the engine can live in its
// own shared library (libqelora_media), loaded only when a call screen opens:
// start-up maps no media framework. Every callback and event is delivered on
// the thread that owns the engine (the user-interface thread), never on a
// streaming thread.
#pragma once

#include <QList>
#include <QString>
#include <QStringList>

#include <functional>
#include <memory>

class QObject;

namespace telemedicine {

struct SessionDescription {
  QString sdp;
  QString type;  // "offer" or "answer"
};

struct IceCandidate {
  QString candidate;
  QString sdpMid;
  int sdpMLineIndex = 0;
};

enum class TrackKind { Audio, Video };

struct MediaTrack {
  QString id;
  TrackKind kind = TrackKind::Audio;
};

// Why the user's media could not be opened. The engine never substitutes a
// test pattern for a missing camera: it says so, and the screen tells the
// patient (the Arabic texts live with the screen, not in the engine).
enum class MediaError { None, NoCamera, NoMicrophone, EngineUnavailable };

// What opening the user's media gave: the local tracks, audio first; on an
// error no track is open and nothing is captured. `detail` is for the log.
struct LocalMedia {
  QList<MediaTrack> tracks;
  MediaError error = MediaError::None;
  QString detail;
  bool ok() const { return error == MediaError::None; }
};

// Where the engine captures and plays. Each field is a GStreamer element
// description (as gst-launch writes it); empty means "the system's own",
// chosen by the engine. Tests give test patterns and a silent sink.
struct MediaSources {
  QString camera;        // e.g. "v4l2src device=/dev/video0"
  QString backCamera;    // second camera for switchCamera; empty: none
  QString microphone;    // e.g. "pulsesrc"
  QString speaker;       // e.g. "autoaudiosink", or "fakesink sync=false"
  bool allowLoopbackCandidates = false;  // gather 127.0.0.1 (tests on one machine)
  // The size and rate the camera is scaled to before it is encoded and shown
  // (tests and benchmarks ask for less).
  int videoWidth = 640;
  int videoHeight = 480;
  int videoFrameRate = 15;
};

// Counters of what arrived from the peer (for tests and benchmarks).
struct MediaStats {
  quint64 remoteVideoFrames = 0;
  quint64 remoteAudioBuffers = 0;
};

class MediaEngine {
public:
  using Done = std::function<void(const QString &error)>;  // empty error: success
  using DescriptionDone = std::function<void(const SessionDescription &, const QString &error)>;
  using MediaDone = std::function<void(const LocalMedia &)>;

  virtual ~MediaEngine() = default;

  // Renderers: a QVideoSink (given as QObject, so that callers need not link
  // Qt Multimedia); nullptr detaches and releases the renderer.
  virtual void attachLocalVideo(QObject *videoSink) = 0;
  virtual void attachRemoteVideo(QObject *videoSink) = 0;

  // Opens the camera (front) and the microphone.
  virtual void openUserMedia(MediaDone done) = 0;

  // Creates the peer connection; iceServers are "stun:host:port" texts.
  // Returns an empty text on success, else the reason.
  virtual QString createConnection(const QStringList &iceServers) = 0;
  virtual void addTrack(const QString &trackId) = 0;

  virtual void setRemoteDescription(const SessionDescription &description, Done done) = 0;
  virtual void createOffer(DescriptionDone done) = 0;
  virtual void createAnswer(DescriptionDone done) = 0;
  virtual void setLocalDescription(const SessionDescription &description, Done done) = 0;
  virtual void addIceCandidate(const IceCandidate &candidate, Done done) = 0;

  virtual void setTrackEnabled(const QString &trackId, bool enabled) = 0;
  virtual void switchCamera(const QString &trackId) = 0;
  virtual void stopTrack(const QString &trackId) = 0;
  virtual void releaseLocalMedia() = 0;
  virtual void closeConnection() = 0;

  virtual MediaStats stats() const = 0;

  // Events.
  std::function<void(TrackKind kind)> onRemoteTrack;
  std::function<void(const IceCandidate &)> onLocalCandidate;
};

}  // namespace telemedicine
