/*
 * Records frames drawn by the engine into an MP4 file, then demuxes and decodes that file with
 * FFmpeg to compare its codec, size, picture count and colours with what was drawn. The decoding
 * does not go through the recorder, so the written file itself is judged. A recording needs a
 * frame to have been drawn first, and a path that can be opened; both refusals are checked as
 * well.
 */
#include "engine/render/screen_recorder.h"

extern "C" {
#include <libavcodec/avcodec.h>
#include <libavformat/avformat.h>
}

#include <gtest/gtest.h>

#include <chrono>
#include <filesystem>
#include <thread>
#include <vector>

#include "engine/core/application.h"
#include "engine/engine.h"
#include "engine/render/camera.h"
#include "engine/scene/scene_object.h"
#include "engine/storage/files.h"

namespace taviq {
namespace {

struct DecodedVideo {
  std::string codec;
  int width = 0;
  int height = 0;
  std::vector<std::array<int, 3>> middleColours;  ///< Of each frame, as red, green and blue.
};

/// Reads the file back the way a player does: demuxes it and decodes every picture.
DecodedVideo Decode(const std::string& path) {
  DecodedVideo video;
  AVFormatContext* input = nullptr;
  if (avformat_open_input(&input, path.c_str(), nullptr, nullptr) < 0) return video;
  avformat_find_stream_info(input, nullptr);
  const int index = av_find_best_stream(input, AVMEDIA_TYPE_VIDEO, -1, -1, nullptr, 0);
  const AVCodecParameters* parameters = input->streams[index]->codecpar;
  const AVCodec* codec = avcodec_find_decoder(parameters->codec_id);
  AVCodecContext* decoder = avcodec_alloc_context3(codec);
  avcodec_parameters_to_context(decoder, parameters);
  avcodec_open2(decoder, codec, nullptr);
  video.codec = codec->name;
  video.width = parameters->width;
  video.height = parameters->height;
  AVPacket* packet = av_packet_alloc();
  AVFrame* frame = av_frame_alloc();
  // One packet may yield no picture or several, so this receives until the decoder has nothing
  // more to give.
  const auto drain = [&] {
    while (avcodec_receive_frame(decoder, frame) == 0) {
      // YUV 4:2:0 at the middle pixel, back to RGB.
      const int x = frame->width / 2, y = frame->height / 2;
      // Rows are `linesize` bytes apart, which padding can make more than the width. The chroma
      // planes have half the size both ways: in a picture of 322 by 240, luma is read at (161,
      // 120) and chroma at (80, 60).
      const float luma = frame->data[0][y * frame->linesize[0] + x] - 16;
      const float u = frame->data[1][y / 2 * frame->linesize[1] + x / 2] - 128;
      const float v = frame->data[2][y / 2 * frame->linesize[2] + x / 2] - 128;
      // Y, U, V of 41, 240, 110 give 25, 112, -18 above and come out as 0, 0, 255, a pure blue.
      // Nothing is clamped, so results may lie slightly outside 0 to 255.
      video.middleColours.push_back({static_cast<int>(1.164f * luma + 1.596f * v),
                                     static_cast<int>(1.164f * luma - 0.392f * u - 0.813f * v),
                                     static_cast<int>(1.164f * luma + 2.017f * u)});
    }
  };
  while (av_read_frame(input, packet) >= 0) {
    if (packet->stream_index == index) avcodec_send_packet(decoder, packet);
    av_packet_unref(packet);
    drain();
  }
  // A null packet tells the decoder that the input has ended, so that it hands over the pictures
  // it still holds back. Without it the count could fall short of the frames written.
  avcodec_send_packet(decoder, nullptr);
  drain();
  av_frame_free(&frame);
  av_packet_free(&packet);
  avcodec_free_context(&decoder);
  avformat_close_input(&input);
  return video;
}

TEST(ScreenRecorderTest, RecordsTheDrawnFramesIntoAVideoThatDecodes) {
  // The width is even, as 4:2:0 needs, but no multiple of the 16 pixels of an H.264 macroblock, so
  // the file has to crop correctly to give 322 again.
  Engine engine{{.size = {322, 240}}};
  ASSERT_TRUE(engine.EnsureGraphics()) << engine.Failure();
  Camera& camera = SceneObject::Create("Camera").Add<Camera>();
  camera.background = Color{0, 0, 1, 1};
  const std::string path = files::DataFolder() + "/recording.mp4";

  // Undrawn frames have nothing to record.
  engine.Step(false);
  EXPECT_FALSE(render::StartRecordingScreen(path));
  EXPECT_FALSE(render::IsRecordingScreen());

  engine.Step(true);
  ASSERT_TRUE(render::StartRecordingScreen(path));
  const auto drawFor = [&](float seconds) {
    for (int frame = 0; frame < static_cast<int>(seconds * application::TargetFrameRate()); ++frame) {
      engine.Step(true);
      // As a game on screen runs: the encoder has a frame's time for each picture.
      std::this_thread::sleep_for(std::chrono::milliseconds(16));
    }
  };
  drawFor(0.5f);
  // Changing the colour halfway shows that the pictures are in order and that the recording
  // follows the screen.
  camera.background = Color{1, 0, 0, 1};
  drawFor(0.5f);
  const int written = render::StopRecordingScreen();
  EXPECT_FALSE(render::IsRecordingScreen());
  EXPECT_EQ(render::StopRecordingScreen(), 0);

  const DecodedVideo video = Decode(path);
  EXPECT_EQ(video.codec, "h264");
  EXPECT_EQ(video.width, 322);
  EXPECT_EQ(video.height, 240);
  // One second at the video's rate, less any frame that the encoder had to drop.
  EXPECT_GE(written, render::ScreenRecorder::kFramesPerSecond * 3 / 4);
  // At a rate of 30, for example, 22 to 31 pictures would pass.
  EXPECT_LE(written, render::ScreenRecorder::kFramesPerSecond + 1);
  ASSERT_EQ(static_cast<int>(video.middleColours.size()), written);
  const auto first = video.middleColours.front(), last = video.middleColours.back();
  // The margins are wide because lossy coding and the conversion to YUV and back shift the
  // colours.
  EXPECT_LT(first[0], 60);
  EXPECT_GT(first[2], 190);
  EXPECT_GT(last[0], 190);
  EXPECT_LT(last[2], 60);
}

TEST(ScreenRecorderTest, AFileThatCannotBeWrittenStartsNothing) {
  Engine engine{{.size = {160, 120}}};
  ASSERT_TRUE(engine.EnsureGraphics()) << engine.Failure();
  // With a frame drawn, the missing folder is the reason left for the refusal.
  engine.Step(true);
  EXPECT_FALSE(render::StartRecordingScreen(files::DataFolder() + "/no/such/folder/video.mp4"));
  EXPECT_FALSE(render::IsRecordingScreen());
  EXPECT_FALSE(std::filesystem::exists(files::DataFolder() + "/no/such/folder/video.mp4"));
}

}  // namespace
}  // namespace taviq
