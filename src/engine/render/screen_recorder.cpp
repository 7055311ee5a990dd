/*
 * Records drawn frames into an MP4 file without holding up the game for the encoder. The main
 * thread reads pixels back and leaves them in a one-frame queue; a second thread takes them,
 * converts them to YUV, encodes them and writes the packets. If the queue is still full, the new
 * frame is dropped, and timestamps from the game's clock keep the speed right. `Close` must end
 * the thread before the file can be completed. The free functions at the end drive one shared
 * recorder.
 */
#include "engine/render/screen_recorder.h"

extern "C" {
#include <libavcodec/avcodec.h>
#include <libavformat/avformat.h>
#include <libavutil/opt.h>
#include <libswscale/swscale.h>
}

#include <condition_variable>
#include <mutex>
#include <thread>
#include <utility>
#include <vector>

#include "engine/core/application.h"
#include "engine/core/log.h"
#include "engine/render/gl.h"

namespace taviq::render {
namespace {

/// Enough for a sharp picture of a moving ground at a size that a phone shares easily.
constexpr int kQuality = 23;  // constant rate factor: lower is better and larger
constexpr int kEncoderThreads = 2;

std::string Describe(int error) {
  char text[AV_ERROR_MAX_STRING_SIZE] = {};
  av_strerror(error, text, sizeof text);
  return text;
}

}  // namespace

// Holds everything that belongs to one recording. Once `Open` has succeeded, `Close` has to run
// before destruction, because destroying a `std::thread` that was not joined ends the program.
struct ScreenRecorder::Encoder {
  AVFormatContext* output = nullptr;
  AVCodecContext* codec = nullptr;
  AVStream* stream = nullptr;
  SwsContext* scaler = nullptr;
  AVFrame* picture = nullptr;
  AVPacket* packet = nullptr;
  IVec2 size{};
  bool headerWritten = false;

  // The main thread reads the frame back into `captured`; the encoding thread swaps it into `queued` when free.
  std::vector<uint8_t> captured;
  std::vector<uint8_t> queued;
  // -1 means that the queue is empty. `mutex` guards this, `queued` and `closing`.
  int64_t queuedIndex = -1;
  std::mutex mutex;
  std::condition_variable wake;
  bool closing = false;
  std::thread thread;

  double clock = 0;        ///< Seconds of the game since the first frame.
  int64_t lastIndex = -1;  ///< Of the last frame handed over.
  int framesWritten = 0;   ///< Only by the encoding thread until it has ended.

  // Also cleans up after an `Open` that failed halfway, when some of these are still null. The
  // stream belongs to `output` and goes with it, but the file has to be closed separately.
  ~Encoder() {
    sws_freeContext(scaler);
    av_frame_free(&picture);
    av_packet_free(&packet);
    avcodec_free_context(&codec);
    if (output) {
      if (output->pb) avio_closep(&output->pb);
      avformat_free_context(output);
    }
  }

  bool Open(const std::string& path, IVec2 wanted) {
    av_log_set_level(AV_LOG_ERROR);
    // YUV 4:2:0 keeps one colour sample for two by two pixels, so both sides are rounded down to
    // even numbers: 1281 by 721 becomes 1280 by 720.
    size = {wanted.x & ~1, wanted.y & ~1};
    if (size.x <= 0 || size.y <= 0) return Fail("the picture is empty", 0);
    if (int error = avformat_alloc_output_context2(&output, nullptr, "mp4", path.c_str()); error < 0)
      return Fail("no MP4 writer", error);
    // H.264 where the library has it; the older MPEG-4 picture format plays nearly everywhere too.
    const AVCodec* found = avcodec_find_encoder_by_name("libx264");
    if (!found) found = avcodec_find_encoder(AV_CODEC_ID_MPEG4);
    if (!found) return Fail("no video encoder", 0);
    codec = avcodec_alloc_context3(found);
    stream = avformat_new_stream(output, nullptr);
    if (!codec || !stream) return Fail("out of memory", AVERROR(ENOMEM));
    codec->width = size.x;
    codec->height = size.y;
    // One tick a frame, so a frame's index can serve as its timestamp.
    codec->time_base = AVRational{1, kFramesPerSecond};
    codec->framerate = AVRational{kFramesPerSecond, 1};
    codec->pix_fmt = AV_PIX_FMT_YUV420P;
    codec->gop_size = 2 * kFramesPerSecond;
    codec->thread_count = kEncoderThreads;
    // Such a container keeps the codec's headers once for the whole file, and the encoder has to
    // know this before it is opened.
    if (output->oformat->flags & AVFMT_GLOBALHEADER) codec->flags |= AV_CODEC_FLAG_GLOBAL_HEADER;
    if (found->id == AV_CODEC_ID_H264) {
      av_opt_set(codec->priv_data, "preset", "veryfast", 0);
      av_opt_set_int(codec->priv_data, "crf", kQuality, 0);
    } else {
      codec->bit_rate = 4'000'000;
    }
    if (int error = avcodec_open2(codec, found, nullptr); error < 0) return Fail("the encoder did not open", error);
    // Comes after opening, which fills in the codec's headers, and before the file header, which
    // stores them.
    if (int error = avcodec_parameters_from_context(stream->codecpar, codec); error < 0)
      return Fail("the stream", error);
    stream->time_base = codec->time_base;
    if (int error = avio_open(&output->pb, path.c_str(), AVIO_FLAG_WRITE); error < 0)
      return Fail("the file did not open", error);
    if (int error = avformat_write_header(output, nullptr); error < 0) return Fail("the header", error);
    headerWritten = true;

    picture = av_frame_alloc();
    packet = av_packet_alloc();
    if (!picture || !packet) return Fail("out of memory", AVERROR(ENOMEM));
    picture->format = codec->pix_fmt;
    picture->width = size.x;
    picture->height = size.y;
    if (int error = av_frame_get_buffer(picture, 0); error < 0) return Fail("the picture buffer", error);
    scaler = sws_getContext(size.x, size.y, AV_PIX_FMT_RGBA, size.x, size.y, AV_PIX_FMT_YUV420P, SWS_BILINEAR, nullptr,
                            nullptr, nullptr);
    if (!scaler) return Fail("no colour conversion", 0);
    // Four bytes a pixel; widening the first factor makes the whole product a `size_t`.
    captured.resize(static_cast<size_t>(size.x) * size.y * 4);
    // Started last, so the thread finds everything ready and a failure above leaves no thread to
    // join.
    thread = std::thread([this] { Run(); });
    return true;
  }

  bool Fail(const char* what, int error) {
    log::Warn("The screen recorder cannot start: {}{}", what, error < 0 ? " (" + Describe(error) + ")" : "");
    return false;
  }

  /// On the main thread, with the frame just drawn in the bound framebuffer.
  void OnFrameDrawn(float seconds) {
    // Taken before the clock moves on, so the first frame is 0. At 60 frames a second drawn and 30
    // recorded, the indexes run 0, 0, 1, 1, and the repeats are skipped.
    const int64_t index = static_cast<int64_t>(clock * kFramesPerSecond);
    clock += seconds;
    if (index <= lastIndex) return;
    {
      std::lock_guard lock(mutex);
      // `lastIndex` stays as it was, so a later frame may still take this index. Only the other
      // thread empties the queue and only this one fills it, so a queue found empty stays so until
      // the swap below.
      if (queuedIndex >= 0) return;  // the encoder is behind: this frame is dropped
    }
    glPixelStorei(GL_PACK_ALIGNMENT, 1);
    // Done outside the lock, as the encoding thread never touches `captured`.
    glReadPixels(0, 0, size.x, size.y, GL_RGBA, GL_UNSIGNED_BYTE, captured.data());
    lastIndex = index;
    {
      std::lock_guard lock(mutex);
      captured.swap(queued);
      queuedIndex = index;
      // The first swap brings back the empty vector that `queued` began as. After that the same
      // few buffers go round without new allocation.
      if (captured.size() != queued.size()) captured.resize(queued.size());
    }
    wake.notify_one();
  }

  /// The encoding thread.
  void Run() {
    std::vector<uint8_t> pixels;
    for (;;) {
      int64_t index = -1;
      {
        std::unique_lock lock(mutex);
        wake.wait(lock, [&] { return queuedIndex >= 0 || closing; });
        // Checks for a frame rather than for `closing`, so one still queued at the end is encoded
        // first.
        if (queuedIndex < 0) break;
        pixels.swap(queued);
        index = std::exchange(queuedIndex, -1);
        if (queued.size() != pixels.size()) queued.resize(pixels.size());
      }
      Encode(pixels, index);
    }
    Send(nullptr);
  }

  void Encode(const std::vector<uint8_t>& pixels, int64_t index) {
    // The encoder may still hold on to the last picture's buffers; this gives the frame new ones
    // in that case.
    if (av_frame_make_writable(picture) < 0) return;
    // GL reads from the bottom row up: start at the last row and step back, so the video stands the right way up.
    const int stride = size.x * 4;
    // With 4 by 3 pixels the stride is 16: reading starts at byte 32 and goes on to 16 and 0.
    const uint8_t* rows[1] = {pixels.data() + static_cast<size_t>(size.y - 1) * stride};
    const int strides[1] = {-stride};
    sws_scale(scaler, rows, strides, 0, size.y, picture->data, picture->linesize);
    // Dropped frames leave gaps in the timestamps, so the picture before a gap is simply shown for
    // longer.
    picture->pts = index;
    if (Send(picture)) ++framesWritten;
  }

  /// Null flushes the encoder.
  bool Send(AVFrame* frame) {
    if (int error = avcodec_send_frame(codec, frame); error < 0) {
      log::Warn("The screen recorder lost a frame: {}", Describe(error));
      return false;
    }
    // One frame may yield no packet or several, so this takes whatever is ready. Writing the
    // header may have changed the stream's time base, hence the rescaling.
    while (avcodec_receive_packet(codec, packet) == 0) {
      av_packet_rescale_ts(packet, codec->time_base, stream->time_base);
      packet->stream_index = stream->index;
      av_interleaved_write_frame(output, packet);
    }
    return true;
  }

  int Close() {
    {
      // Setting it under the lock keeps the wake-up from falling between the thread's check and
      // its sleep.
      std::lock_guard lock(mutex);
      closing = true;
    }
    wake.notify_one();
    // The thread still writes packets until here, so the trailer and the count have to wait for
    // it.
    if (thread.joinable()) thread.join();
    if (headerWritten) av_write_trailer(output);
    return framesWritten;
  }
};

ScreenRecorder::ScreenRecorder() = default;

ScreenRecorder::~ScreenRecorder() { Close(); }

bool ScreenRecorder::Open(const std::string& path, IVec2 size) {
  // An earlier recording is finished first, even if the new one then fails to open. `encoder` is
  // set only on success, so `IsOpen` stays false after a failure.
  Close();
  auto opened = std::make_unique<Encoder>();
  if (!opened->Open(path, size)) return false;
  encoder = std::move(opened);
  return true;
}

bool ScreenRecorder::IsOpen() const { return encoder != nullptr; }

void ScreenRecorder::OnFrameDrawn(float seconds) {
  if (encoder) encoder->OnFrameDrawn(seconds);
}

int ScreenRecorder::Close() {
  if (!encoder) return 0;
  const int frames = encoder->Close();
  encoder.reset();
  return frames;
}

namespace {

ScreenRecorder& MainRecorder() {
  static ScreenRecorder recorder;
  return recorder;
}

bool framesDrawn = false;

}  // namespace

bool StartRecordingScreen(const std::string& path) {
  // Refuses until a frame has been drawn since the last call of `OnFrameNotDrawn`. The screen's
  // size at this moment holds for the whole recording.
  if (!framesDrawn) return false;
  return MainRecorder().Open(path, application::ScreenSize());
}

int StopRecordingScreen() { return MainRecorder().Close(); }

bool IsRecordingScreen() { return MainRecorder().IsOpen(); }

bool AreFramesDrawn() { return framesDrawn; }

// Expects the finished frame in the bound framebuffer, and `seconds` to be the game time by which
// the recording moves on.
void OnFrameDrawn(float seconds) {
  framesDrawn = true;
  MainRecorder().OnFrameDrawn(seconds);
}

void OnFrameNotDrawn() { framesDrawn = false; }

}  // namespace taviq::render
