/*
 * Runs both directions of a WebRTC call on one GStreamer pipeline: camera and microphone are
 * captured, previewed, encoded as VP8 and Opus and handed to webrtcbin, and the peer's streams are
 * decoded for display and playback. The public methods belong on the thread that created the
 * engine, while GStreamer calls back on threads of its own; Relay carries those results to the
 * owner's event loop, which must be running. An answering call goes openUserMedia,
 * createConnection, addTrack, setRemoteDescription, createAnswer, setLocalDescription. A
 * generation counter raised at teardown marks replies meant for an earlier pipeline.
 */
#include "GstMediaEngine.h"

#include <QDir>
#include <QPointer>
#include <QRegularExpression>
#include <QThread>
#include <QTimer>
#include <QVideoFrame>
#include <QVideoFrameFormat>
#include <QVideoSink>

#include <gst/app/gstappsink.h>
#include <gst/gst.h>
#include <gst/sdp/sdp.h>
#include <gst/video/video.h>
#include <gst/webrtc/webrtc.h>

#include <atomic>
#include <iterator>
#include <mutex>

namespace telemedicine {

namespace {

// The defaults serve an offer made here, and an answer to an offer that lists no payload type for
// the codec.
constexpr int kDefaultVp8Payload = 96;
constexpr int kDefaultOpusPayload = 111;
// How long createAnswer waits for the send branches to carry the offer's
// payload types (polled on the owner's event loop).
constexpr int kCapsPollMs = 20;
// 150 tries of 20 ms make a limit of 3 seconds.
constexpr int kCapsPollTries = 150;

// Posts work from any thread to the engine's owning thread. The engine clears
// the target before it tears anything down, so a late GStreamer callback posts
// nothing; work already queued dies with the target object.
struct Relay {
  std::mutex mutex;
  QObject *target = nullptr;

  bool post(std::function<void()> work)
  {
    // The lock is held across the post as well as the test, so the destructor cannot clear and
    // delete the target between the two.
    std::lock_guard lock(mutex);
    if (!target)
      return false;
    // Queued even when the caller is already on the owner's thread, so a callback does not run
    // inside the method that was given it.
    QMetaObject::invokeMethod(target, std::move(work), Qt::QueuedConnection);
    return true;
  }
};

using StructurePtr = std::shared_ptr<GstStructure>;

// The context of one promise. It shares ownership of the relay, so a reply that arrives after the
// engine has gone can still find the relay and see its empty target.
struct PromiseCall {
  std::shared_ptr<Relay> relay;
  // replied is false when the promise was interrupted or expired.
  std::function<void(bool replied, const GstStructure *reply)> onReply;
};

// Called on whichever thread settles the promise. It copies the reply, because the original
// belongs to the promise, and hands the copy to the owner's thread.
void promiseChanged(GstPromise *promise, gpointer user)
{
  auto *call = static_cast<PromiseCall *>(user);
  StructurePtr reply;
  // The promise has already left its pending state when this function is called, so the wait
  // returns at once with the result.
  const bool replied = gst_promise_wait(promise) == GST_PROMISE_RESULT_REPLIED;
  if (replied) {
    if (const GstStructure *r = gst_promise_get_reply(promise))
      reply = StructurePtr(gst_structure_copy(r), gst_structure_free);
  }
  auto onReply = call->onReply;
  call->relay->post([onReply, replied, reply] { onReply(replied, reply.get()); });
  // Gives back the reference that promise() created. With the last one the destroy function
  // deletes call, so call must not be used after this line.
  gst_promise_unref(promise);
}

// The error text a promise's reply carries; empty on success (setting a
// description replies with no structure at all).
QString replyError(bool replied, const GstStructure *reply)
{
  // An interrupted or expired promise counts as an error, while a reply without a structure counts
  // as success.
  if (!replied)
    return QStringLiteral("no reply from the peer connection");
  if (!reply)
    return {};
  if (gst_structure_has_field(reply, "error")) {
    GError *error = nullptr;
    gst_structure_get(reply, "error", G_TYPE_ERROR, &error, nullptr);
    QString text = error ? QString::fromUtf8(error->message) : QStringLiteral("error");
    g_clear_error(&error);
    // A non-empty text is what tells callers of a failure, so an error with an empty message still
    // needs a word.
    return text.isEmpty() ? QStringLiteral("error") : text;
  }
  return {};
}

QString sdpText(const GstWebRTCSessionDescription *description)
{
  if (!description || !description->sdp)
    return {};
  gchar *text = gst_sdp_message_as_text(description->sdp);
  QString result = QString::fromUtf8(text);
  // The text was allocated by GLib for the caller and has to be freed with g_free.
  g_free(text);
  return result;
}

// Parses an SDP text; nullptr (with the reason) when it is not one.
GstWebRTCSessionDescription *parseDescription(const SessionDescription &description, QString *why)
{
  // The type comes from the description's own field; an unknown one is refused before the text is
  // parsed.
  GstWebRTCSDPType type;
  if (description.type == QLatin1String("offer")) {
    type = GST_WEBRTC_SDP_TYPE_OFFER;
  } else if (description.type == QLatin1String("answer")) {
    type = GST_WEBRTC_SDP_TYPE_ANSWER;
  } else {
    *why = QStringLiteral("unknown description type: %1").arg(description.type);
    return nullptr;
  }
  const QByteArray text = description.sdp.toUtf8();
  // The parser accepts nearly anything; a description has a version line and
  // at least one media section.
  if (!text.startsWith("v=0")) {
    *why = QStringLiteral("not a session description");
    return nullptr;
  }
  GstSDPMessage *message = nullptr;
  if (gst_sdp_message_new_from_text(text.constData(), &message) != GST_SDP_OK || !message) {
    *why = QStringLiteral("the session description does not parse");
    return nullptr;
  }
  bool mediaOk = gst_sdp_message_medias_len(message) > 0;
  for (guint i = 0; mediaOk && i < gst_sdp_message_medias_len(message); ++i) {
    const GstSDPMedia *media = gst_sdp_message_get_media(message, i);
    // Each media section needs a kind, a protocol and at least one format; the first that lacks
    // one refuses the whole description.
    mediaOk = gst_sdp_media_get_media(media) && *gst_sdp_media_get_media(media) &&
              gst_sdp_media_get_proto(media) && gst_sdp_media_formats_len(media) > 0;
  }
  if (!mediaOk) {
    // Until a description object takes the message over, it has to be freed on every way out.
    gst_sdp_message_free(message);
    *why = QStringLiteral("the session description has no usable media");
    return nullptr;
  }
  // The new description owns the message, so freeing the description later frees both.
  return gst_webrtc_session_description_new(type, message);
}

GstElement *make(const char *factory)
{
  return gst_element_factory_make(factory, nullptr);
}

// Builds an element description as a bin with ghost pads and opens it (READY
// opens the device: v4l2src its node, pulsesrc its server, alsasrc its PCM).
// nullptr with the reason when it cannot be built or opened.
GstElement *openDescription(const QString &description, QString *why)
{
  GError *error = nullptr;
  GstElement *bin = gst_parse_bin_from_description(description.toUtf8().constData(), TRUE, &error);
  if (error) {
    *why = QStringLiteral("%1: %2").arg(description, QString::fromUtf8(error->message));
    g_clear_error(&error);
    // The parser can report an error and still return a bin; it is floating, so it is sunk first
    // and then released.
    if (bin)
      gst_object_unref(gst_object_ref_sink(bin));
    return nullptr;
  }
  if (!bin) {
    *why = QStringLiteral("%1: cannot be built").arg(description);
    return nullptr;
  }
  // Turns the floating reference into one the caller owns. Adding the bin to the pipeline later
  // takes a second one.
  gst_object_ref_sink(bin);
  if (gst_element_set_state(bin, GST_STATE_READY) == GST_STATE_CHANGE_FAILURE) {
    // An element has to be back in NULL before its last reference goes, also when READY failed.
    gst_element_set_state(bin, GST_STATE_NULL);
    gst_object_unref(bin);
    *why = QStringLiteral("%1: cannot be opened").arg(description);
    return nullptr;
  }
  return bin;
}

// For an element that is in no pipeline and owned by the caller; null is accepted.
void closeElement(GstElement *element)
{
  if (element) {
    gst_element_set_state(element, GST_STATE_NULL);
    gst_object_unref(element);
  }
}

void setIfPresent(GstElement *element, const char *property, bool value)
{
  // Plugin versions differ in their properties, and g_object_set logs a warning for a name the
  // class does not have.
  if (g_object_class_find_property(G_OBJECT_GET_CLASS(element), property))
    g_object_set(element, property, value ? TRUE : FALSE, nullptr);
}

// Copies an RGBA sample into a frame that QVideoSink takes.
QVideoFrame toVideoFrame(GstSample *sample)
{
  GstVideoInfo info;
  GstCaps *caps = gst_sample_get_caps(sample);
  GstBuffer *buffer = gst_sample_get_buffer(sample);
  // A sample without caps or buffer, or with caps that do not describe video, yields an invalid
  // frame, which deliver recognises and drops.
  if (!caps || !buffer || !gst_video_info_from_caps(&info, caps))
    return {};
  GstVideoFrame source;
  if (!gst_video_frame_map(&source, &info, buffer, GST_MAP_READ))
    return {};
  const int width = GST_VIDEO_INFO_WIDTH(&info);
  const int height = GST_VIDEO_INFO_HEIGHT(&info);
  QVideoFrame frame(QVideoFrameFormat(QSize(width, height), QVideoFrameFormat::Format_RGBA8888));
  if (frame.map(QVideoFrame::WriteOnly)) {
    const auto *from = static_cast<const uchar *>(GST_VIDEO_FRAME_PLANE_DATA(&source, 0));
    const int fromStride = GST_VIDEO_FRAME_PLANE_STRIDE(&source, 0);
    uchar *to = frame.bits(0);
    const int toStride = frame.bytesPerLine(0);
    // Both sides may pad their rows, so each row is copied by itself and never beyond the shorter
    // stride: 640 pixels need 2560 bytes even if a stride is larger.
    const int row = qMin(width * 4, qMin(fromStride, toStride));
    for (int y = 0; y < height; ++y)
      memcpy(to + y * toStride, from + y * fromStride, row);
    frame.unmap();
  } else {
    frame = QVideoFrame();
  }
  gst_video_frame_unmap(&source);
  return frame;
}

}  // namespace

// One captured device and its way through the pipeline. Only source and webrtcPad hold references;
// the other element pointers are borrowed from the pipeline, which is why teardown clears the list
// whenever the pipeline goes.
struct LocalTrack {
  QString id;
  TrackKind kind = TrackKind::Audio;
  GstElement *source = nullptr;  // the device, ours (one reference) while open
  // Stays in place when the camera is switched: a new source is linked to this same element.
  GstElement *entry = nullptr;   // what the source feeds
  GstElement *control = nullptr; // videobalance (black) or volume (mute)
  GstElement *tee = nullptr;
  // Null until linkSendBranch succeeds, like payloadCaps; setPayloadType tests linked before using
  // either.
  GstElement *payloader = nullptr;
  GstElement *payloadCaps = nullptr;
  GstPad *webrtcPad = nullptr;   // requested on addTrack, ours (one reference)
  QString frontDescription;
  bool onBackCamera = false;
  bool wanted = false;           // addTrack was called
  bool linked = false;           // the encoder branch feeds webrtcbin
  int payloadType = -1;
};

// The engine's whole state. GStreamer callbacks receive it as a bare pointer, so it has to outlive
// the pipeline's threads and the work queued on poster; the destructor's order sees to that.
struct GstMediaEngine::Private {
  MediaSources sources;
  bool gstReady = false;
  QString gstError;
  std::shared_ptr<Relay> relay = std::make_shared<Relay>();
  // The object whose thread and event queue receive the posted work; deleting it discards what is
  // still queued.
  QObject *poster = nullptr;

  GstElement *pipeline = nullptr;
  // Borrowed from the pipeline, so teardown only sets it to null. A non-null value means that a
  // connection is open.
  GstElement *webrtc = nullptr;
  QList<LocalTrack> tracks;
  int generation = 0;            // bumped when the pipeline goes: late replies are stale
  int trackSerial = 0;           // names tracks, never twice in an engine's life
  // What the next send branch is built with; a received offer can change it.
  int videoPayload = kDefaultVp8Payload;
  int audioPayload = kDefaultOpusPayload;
  bool remoteKnown = false;
  bool remoteIsOffer = false;
  // The number of media sections in the remote description, against which addIceCandidate checks
  // an index.
  int remoteMedia = 0;

  QPointer<QVideoSink> localSink;
  QPointer<QVideoSink> remoteSink;
  // True while a frame is on its way to the owner's thread; set by a streaming thread and cleared
  // on delivery.
  std::atomic_bool localFramePending{false};
  std::atomic_bool remoteFramePending{false};
  std::atomic<quint64> remoteVideoFrames{0};
  std::atomic<quint64> remoteAudioBuffers{0};

  GstMediaEngine *q = nullptr;

  LocalTrack *track(const QString &id)
  {
    // The pointer refers into the list and is good only until tracks are added or cleared.
    for (auto &t : tracks)
      if (t.id == id)
        return &t;
    return nullptr;
  }

  void post(std::function<void()> work) { relay->post(std::move(work)); }

  GstPromise *promise(std::function<void(bool, const GstStructure *)> onReply)
  {
    // The promise owns call through its destroy function, so the context is deleted exactly once,
    // with the promise.
    auto *call = new PromiseCall{relay, std::move(onReply)};
    return gst_promise_new_with_change_func(promiseChanged, call,
                                            [](gpointer p) { delete static_cast<PromiseCall *>(p); });
  }

  void ensurePipeline()
  {
    // Capture and connection share one pipeline, so whichever is opened first creates it.
    if (pipeline)
      return;
    pipeline = gst_pipeline_new(nullptr);
    gst_object_ref_sink(pipeline);
    // Nothing reads the bus: drop its messages so that they do not pile up.
    GstBus *bus = gst_element_get_bus(pipeline);
    gst_bus_set_sync_handler(bus, [](GstBus *, GstMessage *, gpointer) { return GST_BUS_DROP; },
                             nullptr, nullptr);
    gst_object_unref(bus);
  }

  // Takes the capture and the connection down together and leaves the engine ready to be opened
  // again. The signal handlers go first, then the pipeline stops, and only then are the references
  // released, since streaming threads may use the elements until NULL is reached.
  void teardown()
  {
    if (webrtc)
      g_signal_handlers_disconnect_matched(webrtc, G_SIGNAL_MATCH_DATA, 0, 0, nullptr, nullptr, this);
    if (pipeline) {
      gst_element_set_state(pipeline, GST_STATE_NULL);
      g_signal_handlers_disconnect_matched(pipeline, G_SIGNAL_MATCH_DATA, 0, 0, nullptr, nullptr, this);
    }
    for (auto &t : tracks) {
      // A source that never got into the pipeline is not covered by the pipeline's own state
      // change, so it is stopped here.
      if (t.source) {
        gst_element_set_state(t.source, GST_STATE_NULL);
        gst_object_unref(t.source);
      }
      if (t.webrtcPad)
        gst_object_unref(t.webrtcPad);
    }
    tracks.clear();
    if (pipeline)
      gst_object_unref(pipeline);
    pipeline = nullptr;
    webrtc = nullptr;
    remoteKnown = false;
    remoteIsOffer = false;
    remoteMedia = 0;
    // Replies and timers that captured the old number now report a closed connection instead of
    // acting on a new one.
    ++generation;
  }

  // --- local capture -------------------------------------------------------

  QStringList cameraCandidates() const
  {
    // A configured camera is the sole candidate, with no fall back to the devices.
    if (!sources.camera.isEmpty())
      return {sources.camera};
    QStringList result;
    // The nodes are tried in name order, where video10 comes before video2. Those that cannot be
    // opened are passed over by openFirst.
    const QStringList nodes = QDir(QStringLiteral("/dev")).entryList({QStringLiteral("video*")},
                                                                   QDir::System | QDir::Files, QDir::Name);
    for (const QString &node : nodes)
      result << QStringLiteral("v4l2src device=/dev/%1").arg(node);
    return result;
  }

  QStringList microphoneCandidates() const
  {
    if (!sources.microphone.isEmpty())
      return {sources.microphone};
    // The PulseAudio server is tried first, then the ALSA device directly.
    return {QStringLiteral("pulsesrc"), QStringLiteral("alsasrc")};
  }

  // Returns the first candidate that opens, as an owned reference, and stores its description in
  // chosen. If none opens, why joins the reason of each with semicolons.
  static GstElement *openFirst(const QStringList &candidates, QString *chosen, QString *why)
  {
    QStringList reasons;
    for (const QString &c : candidates) {
      QString reason;
      if (GstElement *bin = openDescription(c, &reason)) {
        *chosen = c;
        return bin;
      }
      reasons << reason;
    }
    *why = candidates.isEmpty() ? QStringLiteral("no device") : reasons.join(QStringLiteral("; "));
    return nullptr;
  }

  // camera → convert/scale/rate to the asked size → videobalance → tee, and
  // from the tee the preview (RGBA into an appsink).
  bool buildVideo(LocalTrack &t)
  {
    GstElement *convert = make("videoconvert");
    GstElement *scale = make("videoscale");
    GstElement *rate = make("videorate");
    GstElement *size = make("capsfilter");
    GstElement *balance = make("videobalance");
    GstElement *tee = make("tee");
    GstElement *queue = make("queue");
    GstElement *toRgba = make("videoconvert");
    GstElement *rgba = make("capsfilter");
    GstElement *sink = make("appsink");
    GstElement *all[] = {convert, scale, rate, size, balance, tee, queue, toRgba, rgba, sink};
    for (GstElement *e : all) {
      if (!e) {
        // Elements not yet in a bin still have floating references, so each one that was made is
        // sunk and released to free it.
        for (GstElement *o : all)
          if (o)
            gst_object_unref(gst_object_ref_sink(o));
        return false;
      }
    }
    // Fixed caps give the encoder the same format, size and rate from every camera, so a switch to
    // the other one needs no new negotiation downstream.
    GstCaps *caps = gst_caps_new_simple("video/x-raw", "format", G_TYPE_STRING, "I420", "width", G_TYPE_INT,
                                        sources.videoWidth, "height", G_TYPE_INT, sources.videoHeight,
                                        "framerate", GST_TYPE_FRACTION, sources.videoFrameRate, 1,
                                        "pixel-aspect-ratio", GST_TYPE_FRACTION, 1, 1, nullptr);
    g_object_set(size, "caps", caps, nullptr);
    gst_caps_unref(caps);
    g_object_set(tee, "allow-not-linked", TRUE, nullptr);
    // Leaky value 2 drops the oldest data: the preview holds at most two buffers, and a slow
    // display cannot block the tee that also feeds the encoder.
    g_object_set(queue, "leaky", 2, "max-size-buffers", 2, "max-size-bytes", 0, "max-size-time",
                 guint64(0), nullptr);
    // toVideoFrame copies a single plane at four bytes per pixel, so the preview has to arrive as
    // RGBA.
    caps = gst_caps_new_simple("video/x-raw", "format", G_TYPE_STRING, "RGBA", nullptr);
    g_object_set(rgba, "caps", caps, nullptr);
    gst_caps_unref(caps);
    setupFrameSink(sink, false);

    // The pipeline takes a reference of its own to the source; the track keeps its one.
    gst_bin_add_many(GST_BIN(pipeline), t.source, convert, scale, rate, size, balance, tee, queue, toRgba,
                     rgba, sink, nullptr);
    if (!gst_element_link_many(t.source, convert, scale, rate, size, balance, tee, nullptr) ||
        !gst_element_link_many(tee, queue, toRgba, rgba, sink, nullptr))
      return false;
    // Filled in only once everything is linked; after a failure these stay null, and
    // linkSendBranch and setTrackEnabled leave such a track alone.
    t.entry = convert;
    t.control = balance;
    t.tee = tee;
    return true;
  }

  // microphone → convert/resample → volume → tee.
  bool buildAudio(LocalTrack &t)
  {
    GstElement *convert = make("audioconvert");
    GstElement *resample = make("audioresample");
    GstElement *volume = make("volume");
    GstElement *tee = make("tee");
    GstElement *all[] = {convert, resample, volume, tee};
    for (GstElement *e : all) {
      if (!e) {
        for (GstElement *o : all)
          if (o)
            gst_object_unref(gst_object_ref_sink(o));
        return false;
      }
    }
    // Until a send branch is linked this tee has no output at all. Without the property it would
    // return a not-linked error, and the microphone would stop.
    g_object_set(tee, "allow-not-linked", TRUE, nullptr);
    gst_bin_add_many(GST_BIN(pipeline), t.source, convert, resample, volume, tee, nullptr);
    if (!gst_element_link_many(t.source, convert, resample, volume, tee, nullptr))
      return false;
    t.entry = convert;
    // Muting happens ahead of the tee, so the encoder keeps receiving buffers, only silent ones.
    t.control = volume;
    t.tee = tee;
    return true;
  }

  // --- sending ---------------------------------------------------------------

  static GstCaps *rtpCaps(TrackKind kind, int payload)
  {
    // The clock rates are those of the RTP formats: 90000 for VP8 video and 48000 for Opus,
    // whatever the capture rate.
    if (kind == TrackKind::Video)
      return gst_caps_new_simple("application/x-rtp", "media", G_TYPE_STRING, "video", "encoding-name",
                                 G_TYPE_STRING, "VP8", "clock-rate", G_TYPE_INT, 90000, "payload",
                                 G_TYPE_INT, payload, nullptr);
    return gst_caps_new_simple("application/x-rtp", "media", G_TYPE_STRING, "audio", "encoding-name",
                               G_TYPE_STRING, "OPUS", "clock-rate", G_TYPE_INT, 48000, "payload", G_TYPE_INT,
                               payload, nullptr);
  }

  // Asks webrtcbin for the track's sink pad. The caps name the kind and the
  // codec but no payload type: that comes with the branch, once it is known.
  void requestWebrtcPad(LocalTrack &t)
  {
    // One pad per track: a second request would give webrtcbin another media line.
    if (t.webrtcPad || !webrtc)
      return;
    GstCaps *caps = rtpCaps(t.kind, 0);
    // The 0 passed above is only a filler, taken out again so that the pad does not ask for
    // payload type 0.
    gst_structure_remove_field(gst_caps_get_structure(caps, 0), "payload");
    GstPadTemplate *templ = gst_element_class_get_pad_template(GST_ELEMENT_GET_CLASS(webrtc), "sink_%u");
    // The returned reference belongs to the track, and teardown releases it.
    t.webrtcPad = gst_element_request_pad(webrtc, templ, nullptr, caps);
    gst_caps_unref(caps);
  }

  // tee → queue → encoder → payloader (the payload type given) → webrtcbin.
  bool linkSendBranch(LocalTrack &t, int payload)
  {
    // Can be called repeatedly: a linked branch reports true and is left as it is, and a track
    // that was not asked for reports false.
    if (t.linked || !t.wanted || !webrtc || !t.tee)
      return t.linked;
    requestWebrtcPad(t);
    if (!t.webrtcPad)
      return false;
    const bool video = t.kind == TrackKind::Video;
    GstElement *queue = make("queue");
    GstElement *encoder = make(video ? "vp8enc" : "opusenc");
    GstElement *payloader = make(video ? "rtpvp8pay" : "rtpopuspay");
    GstElement *capsfilter = make("capsfilter");
    GstElement *all[] = {queue, encoder, payloader, capsfilter};
    for (GstElement *e : all) {
      if (!e) {
        for (GstElement *o : all)
          if (o)
            gst_object_unref(gst_object_ref_sink(o));
        return false;
      }
    }
    // Never let a send branch that waits for negotiation hold up the tee
    // (and with it the preview): drop its oldest data instead.
    g_object_set(queue, "leaky", 2, "max-size-buffers", video ? 5 : 50, "max-size-bytes", 0,
                 "max-size-time", guint64(0), nullptr);
    if (video) {
      // A small machine: one thread, real-time deadline, a key frame every
      // two seconds so that a late decoder starts soon.
      g_object_set(encoder, "threads", 1, "deadline", gint64(1), "keyframe-max-dist", 30, nullptr);
    }
    // Payloader and caps filter must name the same number, or the two cannot agree on a format.
    g_object_set(payloader, "pt", guint(payload), nullptr);
    GstCaps *caps = rtpCaps(t.kind, payload);
    g_object_set(capsfilter, "caps", caps, nullptr);
    gst_caps_unref(caps);

    gst_bin_add_many(GST_BIN(pipeline), queue, encoder, payloader, capsfilter, nullptr);
    if (!gst_element_link_many(queue, encoder, payloader, capsfilter, nullptr))
      return false;
    GstPad *out = gst_element_get_static_pad(capsfilter, "src");
    // The branch is built from its far end: output to webrtcbin first, then the states, and the
    // tee last.
    const bool linked = gst_pad_link(out, t.webrtcPad) == GST_PAD_LINK_OK;
    gst_object_unref(out);
    if (!linked)
      return false;
    // The elements must leave NULL before the tee pushes into them, because an inactive pad
    // refuses data.
    for (GstElement *e : all)
      gst_element_sync_state_with_parent(e);
    if (!gst_element_link(t.tee, queue))
      return false;
    // Remembered only after the last link has succeeded, so linked stands for a complete branch.
    t.payloader = payloader;
    t.payloadCaps = capsfilter;
    t.payloadType = payload;
    t.linked = true;
    return true;
  }

  // Links what is wanted and not yet linked, with the payload types known now. It changes nothing
  // on finished branches, so each negotiation step can call it first.
  void linkWantedTracks()
  {
    for (auto &t : tracks)
      linkSendBranch(t, t.kind == TrackKind::Video ? videoPayload : audioPayload);
  }

  // A linked branch changes its payload type (a later offer): payloader and
  // caps both, which the payloader renegotiates on its next buffer.
  void setPayloadType(LocalTrack &t, int payload)
  {
    // A branch not yet linked needs nothing here, as it will be built with the new number.
    if (!t.linked || t.payloadType == payload)
      return;
    g_object_set(t.payloader, "pt", guint(payload), nullptr);
    GstCaps *caps = rtpCaps(t.kind, payload);
    g_object_set(t.payloadCaps, "caps", caps, nullptr);
    gst_caps_unref(caps);
    t.payloadType = payload;
  }

  // True when every linked branch's caps at webrtcbin carry its payload type
  // (or no caps have arrived yet: webrtcbin then asks the branch itself).
  bool sendCapsSettled() const
  {
    for (const auto &t : tracks) {
      if (!t.linked || !t.webrtcPad)
        continue;
      // After a change the pad keeps its old caps until the next buffer passes. An answer made
      // before that would still see the old number.
      GstCaps *caps = gst_pad_get_current_caps(t.webrtcPad);
      if (!caps)
        continue;
      int payload = -1;
      gst_structure_get_int(gst_caps_get_structure(caps, 0), "payload", &payload);
      gst_caps_unref(caps);
      if (payload != t.payloadType)
        return false;
    }
    return true;
  }

  // Closes the device and leaves the rest of the chain in the pipeline, so that switchCamera can
  // link another source to entry. The track stays listed with a null source.
  void stopSource(LocalTrack &t)
  {
    if (!t.source)
      return;
    // The device stops before it leaves the pipeline, since a bin must not lose a running element
    // that way.
    gst_element_set_state(t.source, GST_STATE_NULL);
    if (pipeline)
      gst_bin_remove(GST_BIN(pipeline), t.source);
    // Removing it gave up the pipeline's reference; this is the track's own, so the device is now
    // freed.
    gst_object_unref(t.source);
    t.source = nullptr;
  }

  // --- receiving ---------------------------------------------------------------

  void setupFrameSink(GstElement *sink, bool remote)
  {
    // Frames are handed over on arrival instead of by the clock, and at most two are kept. With
    // async off, the pipeline's state change does not wait for a first frame, which the remote
    // side may not send for a while.
    g_object_set(sink, "sync", FALSE, "async", FALSE, "max-buffers", 2, "drop", TRUE, nullptr);
    GstAppSinkCallbacks callbacks{};
    callbacks.new_sample = remote ? &Private::onRemoteSample : &Private::onLocalSample;
    gst_app_sink_set_callbacks(GST_APP_SINK(sink), &callbacks, this, nullptr);
  }

  static GstFlowReturn onRemoteSample(GstAppSink *sink, gpointer user)
  {
    auto *d = static_cast<Private *>(user);
    // Gives null when the stream has ended or the sink is stopping; that is not an error, so the
    // flow result stays OK.
    GstSample *sample = gst_app_sink_pull_sample(sink);
    if (!sample)
      return GST_FLOW_OK;
    // Counted before deliver, so the statistics include frames that deliver drops.
    ++d->remoteVideoFrames;
    d->deliver(sample, true);
    gst_sample_unref(sample);
    return GST_FLOW_OK;
  }

  static GstFlowReturn onLocalSample(GstAppSink *sink, gpointer user)
  {
    auto *d = static_cast<Private *>(user);
    GstSample *sample = gst_app_sink_pull_sample(sink);
    if (!sample)
      return GST_FLOW_OK;
    d->deliver(sample, false);
    gst_sample_unref(sample);
    return GST_FLOW_OK;
  }

  // Streaming thread: one frame at a time travels to the owner; frames that
  // arrive while one is on its way are dropped (the renderer shows the latest).
  void deliver(GstSample *sample, bool remote)
  {
    std::atomic_bool &pending = remote ? remoteFramePending : localFramePending;
    // Sets the flag and reads its old value in one step; if it was already set, a frame is still
    // queued and this one goes.
    if (pending.exchange(true))
      return;
    QVideoFrame frame = toVideoFrame(sample);
    if (!frame.isValid()) {
      // Nothing will be posted for this frame, so the flag is cleared here; otherwise all later
      // frames would be dropped.
      pending = false;
      return;
    }
    // The frame is captured by value and already holds its own copy of the pixels, so the caller
    // may release the sample at once.
    post([this, frame, remote] {
      (remote ? remoteFramePending : localFramePending) = false;
      // The sink is looked up on delivery, so a frame queued before a change of sink goes to the
      // new one, or nowhere after a detach.
      QPointer<QVideoSink> sink = remote ? remoteSink : localSink;
      if (!sink)
        return;
      if (sink->thread() == QThread::currentThread())
        sink->setVideoFrame(frame);
      else
        QMetaObject::invokeMethod(sink.data(), [sink, frame] {
          if (sink)
            sink->setVideoFrame(frame);
        }, Qt::QueuedConnection);
    });
  }

  static GstPadProbeReturn countAudio(GstPad *, GstPadProbeInfo *, gpointer user)
  {
    // Runs on the streaming thread, hence the atomic counter, and lets the buffer pass unchanged.
    ++static_cast<Private *>(user)->remoteAudioBuffers;
    return GST_PAD_PROBE_OK;
  }

  // webrtcbin's thread: a stream from the peer; decode it and tell the owner.
  static void onPadAdded(GstElement *, GstPad *pad, gpointer user)
  {
    auto *d = static_cast<Private *>(user);
    // The signal also fires for the sink pads that requestWebrtcPad asks for; only source pads
    // carry the peer's media.
    if (GST_PAD_DIRECTION(pad) != GST_PAD_SRC)
      return;
    // A new pad may not have its caps set yet, in which case the possible caps are asked for
    // instead.
    GstCaps *caps = gst_pad_get_current_caps(pad);
    if (!caps)
      caps = gst_pad_query_caps(pad, nullptr);
    const GstStructure *s = caps ? gst_caps_get_structure(caps, 0) : nullptr;
    // Upper case makes the comparisons below independent of how the peer writes the codec; a pad
    // without an encoding name gives an empty text and is discarded.
    const QString encoding = s ? QString::fromUtf8(gst_structure_get_string(s, "encoding-name")).toUpper()
                               : QString();
    if (caps)
      gst_caps_unref(caps);
    if (encoding == QLatin1String("VP8")) {
      // The owner hears of the track only if the decoding chain was built and linked.
      if (d->decodeVideo(pad))
        d->post([d] {
          if (d->q->onRemoteTrack)
            d->q->onRemoteTrack(TrackKind::Video);
        });
    } else if (encoding == QLatin1String("OPUS")) {
      if (d->decodeAudio(pad))
        d->post([d] {
          if (d->q->onRemoteTrack)
            d->q->onRemoteTrack(TrackKind::Audio);
        });
    } else {
      // An unlinked pad would return an error to webrtcbin, which can stop the other streams too,
      // so unknown media is consumed and thrown away.
      d->discard(pad);
    }
  }

  // Adds the elements to the pipeline in order, links them and connects the pad to the first one.
  // If one of them is null, the others are freed and nothing is added, so callers can pass the
  // results of make() unchecked.
  bool addAndLink(GstPad *pad, std::initializer_list<GstElement *> chain)
  {
    for (GstElement *e : chain) {
      if (!e) {
        for (GstElement *o : chain)
          if (o)
            gst_object_unref(gst_object_ref_sink(o));
        return false;
      }
    }
    GstElement *previous = nullptr;
    for (GstElement *e : chain) {
      gst_bin_add(GST_BIN(pipeline), e);
      if (previous && !gst_element_link(previous, e))
        return false;
      previous = e;
    }
    // States are raised from the sink back to the queue, and the pad is linked after that, so data
    // meets only elements that are ready for it.
    for (auto it = std::rbegin(chain); it != std::rend(chain); ++it)
      gst_element_sync_state_with_parent(*it);
    GstPad *in = gst_element_get_static_pad(*chain.begin(), "sink");
    const bool ok = gst_pad_link(pad, in) == GST_PAD_LINK_OK;
    gst_object_unref(in);
    return ok;
  }

  bool decodeVideo(GstPad *pad)
  {
    GstElement *queue = make("queue");
    GstElement *depay = make("rtpvp8depay");
    GstElement *decoder = make("vp8dec");
    GstElement *convert = make("videoconvert");
    GstElement *rgba = make("capsfilter");
    GstElement *sink = make("appsink");
    // After a loss the depayloader then asks the peer for a new key frame, from which decoding can
    // resume.
    if (depay)
      setIfPresent(depay, "request-keyframe", true);
    if (rgba) {
      GstCaps *caps = gst_caps_new_simple("video/x-raw", "format", G_TYPE_STRING, "RGBA", nullptr);
      g_object_set(rgba, "caps", caps, nullptr);
      gst_caps_unref(caps);
    }
    // Uses the same callbacks and the same limit of two buffers as the preview, with the remote
    // sink as the destination.
    if (sink)
      setupFrameSink(sink, true);
    return addAndLink(pad, {queue, depay, decoder, convert, rgba, sink});
  }

  bool decodeAudio(GstPad *pad)
  {
    const QString speakerText =
        sources.speaker.isEmpty() ? QStringLiteral("autoaudiosink") : sources.speaker;
    GError *error = nullptr;
    GstElement *speaker = gst_parse_bin_from_description(speakerText.toUtf8().constData(), TRUE, &error);
    if (error) {
      g_clear_error(&error);
      if (speaker)
        gst_object_unref(gst_object_ref_sink(speaker));
      // A speaker description that cannot be built costs only the sound: the stream is still
      // decoded and counted.
      speaker = make("fakesink");
    }
    GstElement *decoder = make("opusdec");
    if (decoder) {
      GstPad *out = gst_element_get_static_pad(decoder, "src");
      // Placed behind the decoder, so remoteAudioBuffers counts decoded audio and not arriving
      // packets.
      gst_pad_add_probe(out, GST_PAD_PROBE_TYPE_BUFFER, &Private::countAudio, this, nullptr);
      gst_object_unref(out);
    }
    return addAndLink(pad, {make("queue"), make("rtpopusdepay"), decoder, make("audioconvert"),
                            make("audioresample"), speaker});
  }

  void discard(GstPad *pad)
  {
    GstElement *sink = make("fakesink");
    if (sink) {
      // Takes data as fast as it comes and does not hold up the pipeline's state change.
      g_object_set(sink, "async", FALSE, "sync", FALSE, nullptr);
      addAndLink(pad, {sink});
    }
  }

  // webrtcbin's thread: a local candidate. Its media id is read from the
  // local description on the owner's thread.
  static void onIceCandidate(GstElement *, guint mlineIndex, gchar *candidate, gpointer user)
  {
    auto *d = static_cast<Private *>(user);
    // The C string is only good during the signal, so it is copied before the work is queued.
    const QString text = QString::fromUtf8(candidate);
    const int index = int(mlineIndex);
    d->post([d, text, index] {
      IceCandidate c;
      c.candidate = text;
      c.sdpMLineIndex = index;
      c.sdpMid = d->localMid(index);
      if (d->q->onLocalCandidate)
        d->q->onLocalCandidate(c);
    });
  }

  QString localMid(int index) const
  {
    // The connection may have closed while the candidate was queued.
    if (!webrtc)
      return {};
    GstWebRTCSessionDescription *local = nullptr;
    // Returns a copy that has to be freed below, and null while no local description is set.
    g_object_get(webrtc, "local-description", &local, nullptr);
    QString mid;
    if (local && local->sdp && index >= 0 && guint(index) < gst_sdp_message_medias_len(local->sdp)) {
      const GstSDPMedia *media = gst_sdp_message_get_media(local->sdp, guint(index));
      mid = QString::fromUtf8(gst_sdp_media_get_attribute_val(media, "mid"));
    }
    if (local)
      gst_webrtc_session_description_free(local);
    // Without a mid attribute the index itself is used, so section 1 becomes "1".
    return mid.isEmpty() ? QString::number(index) : mid;
  }

  // Asks webrtcbin for an offer or an answer and passes done either a description or an error
  // text, not both. The caller has to check that webrtc is not null.
  void emitCreate(bool offer, DescriptionDone done)
  {
    const int gen = generation;
    GstPromise *p = promise([this, offer, done, gen](bool replied, const GstStructure *reply) {
      SessionDescription result;
      // A reply from an earlier generation is turned into an error without looking at its
      // contents.
      QString error = gen == generation ? replyError(replied, reply) : QStringLiteral("connection closed");
      if (error.isEmpty() && !reply)
        error = QStringLiteral("no description was created");
      if (error.isEmpty()) {
        GstWebRTCSessionDescription *description = nullptr;
        // The field has the same name as the request, and the returned description is a copy freed
        // below.
        gst_structure_get(reply, offer ? "offer" : "answer", GST_TYPE_WEBRTC_SESSION_DESCRIPTION,
                          &description, nullptr);
        result.sdp = sdpText(description);
        result.type = offer ? QStringLiteral("offer") : QStringLiteral("answer");
        if (description)
          gst_webrtc_session_description_free(description);
        if (result.sdp.isEmpty())
          error = QStringLiteral("no description was created");
      }
      if (!error.isEmpty())
        result = {};
      done(result, error);
    });
    // The null is the options argument; the reply comes through the promise.
    g_signal_emit_by_name(webrtc, offer ? "create-offer" : "create-answer", nullptr, p);
  }

  // Polls until the send branches show their new payload types at webrtcbin, then asks for the
  // answer. When the tries run out, the answer is requested all the same.
  void createAnswerWhenSettled(DescriptionDone done, int gen, int tries)
  {
    if (gen != generation || !webrtc) {
      done({}, QStringLiteral("connection closed"));
      return;
    }
    if (tries > 0 && !sendCapsSettled()) {
      // poster is the timer's context, so a wait still running when the engine is destroyed is
      // dropped and not called.
      QTimer::singleShot(kCapsPollMs, poster, [this, done, gen, tries] {
        createAnswerWhenSettled(done, gen, tries - 1);
      });
      return;
    }
    emitCreate(false, done);
  }
};

// Does not open devices or throw on failure: if GStreamer cannot start, the reason is kept, and
// openUserMedia and createConnection report it.
GstMediaEngine::GstMediaEngine(const MediaSources &sources) : d(new Private)
{
  d->q = this;
  d->sources = sources;
  // Width and height are replaced as a pair, so 1280 by 0 becomes 640 by 480 and not 1280 by 480.
  if (d->sources.videoWidth <= 0 || d->sources.videoHeight <= 0) {
    d->sources.videoWidth = 640;
    d->sources.videoHeight = 480;
  }
  if (d->sources.videoFrameRate <= 0)
    d->sources.videoFrameRate = 15;
  // Lives on the constructing thread, which thereby becomes the owner's thread for all callbacks.
  d->poster = new QObject;
  d->relay->target = d->poster;
  GError *error = nullptr;
  // Unlike gst_init, this returns an error instead of ending the process.
  d->gstReady = gst_init_check(nullptr, nullptr, &error);
  if (error) {
    d->gstError = QString::fromUtf8(error->message);
    g_clear_error(&error);
  }
}

GstMediaEngine::~GstMediaEngine()
{
  {
    // The lock covers only this assignment. Held during teardown it could deadlock, because
    // stopping the pipeline waits for streaming threads that may be waiting in post.
    std::lock_guard lock(d->relay->mutex);
    d->relay->target = nullptr;
  }
  d->teardown();
  // Queued work captures d, so it has to be discarded together with poster before d itself is
  // deleted.
  delete d->poster;
  delete d;
}

void GstMediaEngine::attachLocalVideo(QObject *videoSink)
{
  // The sink being replaced gets an empty frame, so it does not keep showing the last picture.
  // Attaching the same sink again does not blank it.
  if (d->localSink && d->localSink.data() != videoSink)
    d->localSink->setVideoFrame(QVideoFrame());
  // An object of another type, like null, detaches the picture.
  d->localSink = qobject_cast<QVideoSink *>(videoSink);
}

void GstMediaEngine::attachRemoteVideo(QObject *videoSink)
{
  if (d->remoteSink && d->remoteSink.data() != videoSink)
    d->remoteSink->setVideoFrame(QVideoFrame());
  d->remoteSink = qobject_cast<QVideoSink *>(videoSink);
}

// Opens one camera and one microphone and starts capturing, or opens neither. The result arrives
// through the event loop in every case, including the failures.
void GstMediaEngine::openUserMedia(MediaDone done)
{
  LocalMedia media;
  auto finish = [this, done](LocalMedia m) { d->post([done, m] { done(m); }); };

  bool open = false;
  for (const auto &t : d->tracks)
    open = open || t.source;
  // A repeated call returns the tracks still open and does not touch the devices.
  if (open) {
    for (const auto &t : d->tracks)
      if (t.source)
        media.tracks << MediaTrack{t.id, t.kind};
    finish(media);
    return;
  }
  if (!d->gstReady) {
    media.error = MediaError::EngineUnavailable;
    media.detail = d->gstError;
    finish(media);
    return;
  }
  // Checks the needed plugins before any device is opened, so a machine without them reports the
  // engine as unavailable and not the camera as absent.
  for (const char *factory : {"vp8enc", "opusenc", "rtpvp8pay", "rtpopuspay", "videobalance", "webrtcbin"}) {
    GstElementFactory *f = gst_element_factory_find(factory);
    if (!f) {
      media.error = MediaError::EngineUnavailable;
      media.detail = QStringLiteral("missing element %1").arg(QLatin1String(factory));
      finish(media);
      return;
    }
    gst_object_unref(f);
  }

  QString cameraText, microphoneText, why;
  GstElement *camera = Private::openFirst(d->cameraCandidates(), &cameraText, &why);
  if (!camera) {
    media.error = MediaError::NoCamera;
    media.detail = why;
    finish(media);
    return;
  }
  GstElement *microphone = Private::openFirst(d->microphoneCandidates(), &microphoneText, &why);
  if (!microphone) {
    // No track owns the camera yet, so it has to be closed here, or it would stay in use.
    closeElement(camera);
    media.error = MediaError::NoMicrophone;
    media.detail = why;
    finish(media);
    return;
  }

  d->ensurePipeline();
  // Both tracks share the number, so the first opening gives audio-1 and video-1 and a later one
  // audio-2 and video-2.
  const int serial = ++d->trackSerial;
  LocalTrack audio;
  audio.id = QStringLiteral("audio-%1").arg(serial);
  audio.kind = TrackKind::Audio;
  audio.source = microphone;
  LocalTrack video;
  video.id = QStringLiteral("video-%1").arg(serial);
  video.kind = TrackKind::Video;
  video.source = camera;
  // Kept so that switchCamera can open the original camera again.
  video.frontDescription = cameraText;
  const bool built = d->buildAudio(audio) && d->buildVideo(video);
  // Added before the result is checked, because releaseLocalMedia finds the two devices through
  // this list.
  d->tracks << audio << video;
  if (!built) {
    releaseLocalMedia();
    media.error = MediaError::EngineUnavailable;
    media.detail = QStringLiteral("the capture pipeline cannot be built");
    finish(media);
    return;
  }
  if (d->webrtc)
    d->linkWantedTracks();
  gst_element_set_state(d->pipeline, GST_STATE_PLAYING);
  media.tracks << MediaTrack{audio.id, TrackKind::Audio} << MediaTrack{video.id, TrackKind::Video};
  finish(media);
}

// Creates the peer connection in the same pipeline as the capture. An empty text means success; a
// second connection is refused while one is open.
QString GstMediaEngine::createConnection(const QStringList &iceServers)
{
  if (!d->gstReady)
    return QStringLiteral("GStreamer cannot start: %1").arg(d->gstError);
  if (d->webrtc)
    return QStringLiteral("a connection is already open");
  d->ensurePipeline();
  GstElement *webrtc = make("webrtcbin");
  if (!webrtc)
    return QStringLiteral("webrtcbin is not installed");
  // All media shares one transport, so the candidates have a single path to establish.
  g_object_set(webrtc, "bundle-policy", GST_WEBRTC_BUNDLE_POLICY_MAX_BUNDLE, nullptr);
  // webrtcbin takes one STUN server: the first usable one.
  for (const QString &server : iceServers) {
    const QString uri = stunUri(server);
    if (!uri.isEmpty()) {
      g_object_set(webrtc, "stun-server", uri.toUtf8().constData(), nullptr);
      break;
    }
  }
  // The pipeline takes over the floating reference, and d->webrtc only points at it.
  gst_bin_add(GST_BIN(d->pipeline), webrtc);
  d->webrtc = webrtc;
  // Connected before the pipeline starts, so no candidate or pad is missed. Passing d as the data
  // is what lets teardown find these handlers.
  g_signal_connect(webrtc, "on-ice-candidate", G_CALLBACK(&Private::onIceCandidate), d);
  g_signal_connect(webrtc, "pad-added", G_CALLBACK(&Private::onPadAdded), d);
  if (d->sources.allowLoopbackCandidates) {
    // libnice leaves loopback addresses out unless it is given them.
    GObject *agent = nullptr;
    g_object_get(webrtc, "ice-agent", &agent, nullptr);
    if (agent) {
      gboolean added = FALSE;
      g_signal_emit_by_name(agent, "add-local-ip-address", "127.0.0.1", &added);
      // Reading the property took a reference to the agent, which is given back here.
      g_object_unref(agent);
    }
  }
  // Tracks added before there was a connection were only marked as wanted; they get their pads
  // now.
  for (auto &t : d->tracks)
    if (t.wanted)
      d->requestWebrtcPad(t);
  if (gst_element_set_state(d->pipeline, GST_STATE_PLAYING) == GST_STATE_CHANGE_FAILURE) {
    // The pipeline is shared, so this failure closes the capture too; the tracks have to be opened
    // again before another attempt.
    closeConnection();
    return QStringLiteral("the peer connection cannot start");
  }
  return {};
}

// Marks an open track for sending. Unknown, stopped and already added tracks are ignored, and
// without a connection the pad waits for createConnection.
void GstMediaEngine::addTrack(const QString &trackId)
{
  LocalTrack *t = d->track(trackId);
  if (!t || !t->source || t->wanted)
    return;
  t->wanted = true;
  // The pad now, so that webrtcbin knows the transceiver's kind; the encoder
  // branch when the payload type is known (an offer made or received).
  d->requestWebrtcPad(*t);
}

// Applies the peer's offer or answer. For an offer the send branches are built or renumbered
// first, and only then does webrtcbin see the description.
void GstMediaEngine::setRemoteDescription(const SessionDescription &description, Done done)
{
  if (!d->webrtc) {
    d->post([done] { done(QStringLiteral("no connection")); });
    return;
  }
  QString why;
  GstWebRTCSessionDescription *parsed = parseDescription(description, &why);
  if (!parsed) {
    d->post([done, why] { done(why); });
    return;
  }
  const bool offer = parsed->type == GST_WEBRTC_SDP_TYPE_OFFER;
  if (offer) {
    // The answer sends with the offer's payload types: the branches carry
    // them before webrtcbin sees the offer.
    const int vp8 = payloadTypeIn(description.sdp, QStringLiteral("VP8"));
    const int opus = payloadTypeIn(description.sdp, QStringLiteral("opus"));
    // An offer without the codec leaves the earlier number in force.
    if (vp8 >= 0)
      d->videoPayload = vp8;
    if (opus >= 0)
      d->audioPayload = opus;
    for (auto &t : d->tracks)
      d->setPayloadType(t, t.kind == TrackKind::Video ? d->videoPayload : d->audioPayload);
    d->linkWantedTracks();
  }
  // Set when the request is made, so candidates can follow without waiting for the reply; a
  // refusal in the same generation takes it back.
  d->remoteKnown = true;
  d->remoteIsOffer = offer;
  d->remoteMedia = int(gst_sdp_message_medias_len(parsed->sdp));
  const int gen = d->generation;
  GstPromise *p = d->promise([this, done, gen](bool replied, const GstStructure *reply) {
    const QString error =
        gen == d->generation ? replyError(replied, reply) : QStringLiteral("connection closed");
    if (!error.isEmpty() && gen == d->generation)
      d->remoteKnown = false;
    done(error);
  });
  g_signal_emit_by_name(d->webrtc, "set-remote-description", parsed, p);
  // The signal does not take the description over, so it is freed here although the reply is still
  // to come.
  gst_webrtc_session_description_free(parsed);
}

void GstMediaEngine::createOffer(DescriptionDone done)
{
  if (!d->webrtc) {
    d->post([done] { done({}, QStringLiteral("no connection")); });
    return;
  }
  // The branches have to exist before the offer is made, so that it carries their codecs and
  // payload types.
  d->linkWantedTracks();
  d->emitCreate(true, done);
}

void GstMediaEngine::createAnswer(DescriptionDone done)
{
  // An answer needs a remote offer; after a remote answer, or a refused offer, this ends in an
  // error.
  if (!d->webrtc || !d->remoteKnown || !d->remoteIsOffer) {
    d->post([done] { done({}, QStringLiteral("no remote offer to answer")); });
    return;
  }
  d->linkWantedTracks();
  d->createAnswerWhenSettled(done, d->generation, kCapsPollTries);
}

// Makes the description current, after which webrtcbin gathers the candidates that onIceCandidate
// passes on. localMid reads its media ids from what is set here.
void GstMediaEngine::setLocalDescription(const SessionDescription &description, Done done)
{
  if (!d->webrtc) {
    d->post([done] { done(QStringLiteral("no connection")); });
    return;
  }
  QString why;
  GstWebRTCSessionDescription *parsed = parseDescription(description, &why);
  if (!parsed) {
    d->post([done, why] { done(why); });
    return;
  }
  const int gen = d->generation;
  GstPromise *p = d->promise([this, done, gen](bool replied, const GstStructure *reply) {
    done(gen == d->generation ? replyError(replied, reply) : QStringLiteral("connection closed"));
  });
  g_signal_emit_by_name(d->webrtc, "set-local-description", parsed, p);
  gst_webrtc_session_description_free(parsed);
}

// Checks the candidate against the remote description: with two media sections, indexes 0 and 1
// pass and 2 is refused. An empty error means the candidate was handed over, not that webrtcbin
// could use it.
void GstMediaEngine::addIceCandidate(const IceCandidate &candidate, Done done)
{
  QString error;
  if (!d->webrtc)
    error = QStringLiteral("no connection");
  else if (!d->remoteKnown)
    error = QStringLiteral("no remote description yet");
  else if (candidate.sdpMLineIndex < 0 || candidate.sdpMLineIndex >= d->remoteMedia)
    error = QStringLiteral("no media section %1").arg(candidate.sdpMLineIndex);
  if (error.isEmpty() && !candidate.candidate.trimmed().isEmpty()) {
    // An empty candidate only ends the peer's gathering: nothing to add.
    g_signal_emit_by_name(d->webrtc, "add-ice-candidate", guint(candidate.sdpMLineIndex),
                          candidate.candidate.toUtf8().constData());
  }
  d->post([done, error] { done(error); });
}

// The device stays open and the stream keeps flowing, black or silent, so no new negotiation is
// needed to turn the track back on.
void GstMediaEngine::setTrackEnabled(const QString &trackId, bool enabled)
{
  LocalTrack *t = d->track(trackId);
  if (!t || !t->control)
    return;
  if (t->kind == TrackKind::Video) {
    // No contrast and no colour: every pixel black, at the same size and rate.
    g_object_set(t->control, "contrast", enabled ? 1.0 : 0.0, "saturation", enabled ? 1.0 : 0.0,
                 "brightness", 0.0, nullptr);
  } else {
    g_object_set(t->control, "mute", enabled ? FALSE : TRUE, nullptr);
  }
}

void GstMediaEngine::switchCamera(const QString &trackId)
{
  LocalTrack *t = d->track(trackId);
  if (!t || t->kind != TrackKind::Video || !t->source || d->sources.backCamera.isEmpty())
    return;
  const QString next = t->onBackCamera ? t->frontDescription : d->sources.backCamera;
  QString why;
  // The other camera is opened before the current one is closed, so a failure leaves the picture
  // running.
  GstElement *source = openDescription(next, &why);
  if (!source)
    return;  // the camera in use stays
  d->stopSource(*t);
  gst_bin_add(GST_BIN(d->pipeline), source);  // the pipeline's reference; ours goes to the track
  if (!gst_element_link(source, t->entry)) {
    gst_element_set_state(source, GST_STATE_NULL);
    gst_bin_remove(GST_BIN(d->pipeline), source);
    gst_object_unref(source);
    return;
  }
  // The new source was only in READY; this brings it to the pipeline's state so that it starts to
  // deliver.
  gst_element_sync_state_with_parent(source);
  t->source = source;
  t->onBackCamera = !t->onBackCamera;
}

// Stops the device alone; the track's entry and its branch stay until teardown, and stopping it
// again does nothing.
void GstMediaEngine::stopTrack(const QString &trackId)
{
  if (LocalTrack *t = d->track(trackId))
    d->stopSource(*t);
}

void GstMediaEngine::releaseLocalMedia()
{
  for (auto &t : d->tracks)
    d->stopSource(t);
  // Without a connection the pipeline only served the capture: it goes too.
  if (!d->webrtc && d->pipeline)
    d->teardown();
}

void GstMediaEngine::closeConnection()
{
  // Also ends the capture and forgets all tracks, so ids handed out earlier are no longer found.
  d->teardown();
}

MediaStats GstMediaEngine::stats() const
{
  return MediaStats{d->remoteVideoFrames.load(), d->remoteAudioBuffers.load()};
}

// Reads the number from the caps now at webrtcbin, not from the one requested, so during a change
// it can still give the old value. Returns -1 without a pad, caps or payload field.
int GstMediaEngine::sendingPayloadType(TrackKind kind) const
{
  for (const auto &t : d->tracks) {
    if (t.kind != kind || !t.webrtcPad)
      continue;
    GstCaps *caps = gst_pad_get_current_caps(t.webrtcPad);
    if (!caps)
      return -1;
    int payload = -1;
    gst_structure_get_int(gst_caps_get_structure(caps, 0), "payload", &payload);
    gst_caps_unref(caps);
    return payload;
  }
  return -1;
}

QString GstMediaEngine::stunUri(const QString &iceServer)
{
  static const QRegularExpression form(QStringLiteral("^stun:(?://)?([^:/?\\s]+|\\[[0-9a-fA-F:.]+\\])(?::(\\d{1,5}))?$"));
  const auto match = form.match(iceServer.trimmed());
  if (!match.hasMatch())
    return {};
  const int port = match.captured(2).isEmpty() ? 3478 : match.captured(2).toInt();
  // Five digits can exceed the port range: 70000 fits the pattern but is refused here.
  if (port <= 0 || port > 65535)
    return {};
  return QStringLiteral("stun://%1:%2").arg(match.captured(1)).arg(port);
}

// Returns the first payload type mapped to the codec: "a=rtpmap:96 VP8/90000" gives 96 for VP8 in
// any letter case. A number above 127 is passed over and the search goes on; -1 means none was
// found.
int GstMediaEngine::payloadTypeIn(const QString &sdp, const QString &encoding)
{
  static const QRegularExpression rtpmap(QStringLiteral("^a=rtpmap:(\\d{1,3})\\s+([^/\\s]+)/"),
                                         QRegularExpression::MultilineOption);
  auto it = rtpmap.globalMatch(sdp);
  while (it.hasNext()) {
    const auto match = it.next();
    if (match.captured(2).compare(encoding, Qt::CaseInsensitive) == 0) {
      const int payload = match.captured(1).toInt();
      if (payload >= 0 && payload <= 127)
        return payload;
    }
  }
  return -1;
}

}  // namespace telemedicine

// The entry point that loadMediaEngine resolves by name. The caller owns the returned engine, and
// a null sources pointer selects the default sources.
telemedicine::MediaEngine *qeloraCreateMediaEngine(const telemedicine::MediaSources *sources)
{
  return new telemedicine::GstMediaEngine(sources ? *sources : telemedicine::MediaSources{});
}
