/*
 * Feeds literal requests to the HTTP request reader and checks the stage it stops at, the status
 * it refuses with and the body it gathers, then checks the helpers that take form fields,
 * boundaries and multipart parts out of text. The framing cases run twice, once with the bytes in
 * one piece and once with them handed over singly, so an answer that depends on where the bytes
 * are split shows up. A reader goes from Head to HeadRead, where AllowBody sets the body limit,
 * and on to Body or Done, or it ends in Refused.
 */
#include "server/http/request_reader.h"

#include <gtest/gtest.h>

namespace taviq::server::http {
namespace {

using namespace std::string_literals;
using Stage = RequestReader::Stage;
using Fields = std::vector<std::pair<std::string, std::string>>;

// The framing cases sit on both sides of this limit. A Content-Length of 64 gets as far as Body
// and 65 is refused; a chunk of hex 40 is 64 bytes and passes, hex 41 is not let through, and hex
// 20 followed by hex 21 is refused at 32 + 33 = 65.
constexpr size_t kMostBody = 64;

struct Case {
  std::string bytes;
  Stage stage;
  int status = 0;         ///< When refused.
  const char* body = "";  ///< When done.
  size_t used = 0;        ///< Bytes of the request when done; 0 for all of them.
};

/// Reads `bytes` one at a time, as the slowest client sends them.
RequestReader ReadByteByByte(std::string_view bytes, size_t mostBody, size_t* used) {
  RequestReader reader;
  *used = 0;
  for (size_t i = 0; i < bytes.size() && (reader.Now() == Stage::Head || reader.Now() == Stage::Body);) {
    const size_t taken = reader.Read(bytes.substr(i, 1));
    // Moves on by what Read took, not by one, so a byte the reader declines is not counted. Read
    // must take the byte or leave Head and Body, or the loop would not end.
    i += taken;
    *used += taken;
    // The loop runs only in Head and Body, so the limit has to be set before the next pass tests
    // the stage, or the body would stay unread.
    if (reader.Now() == Stage::HeadRead) reader.AllowBody(mostBody);
  }
  if (reader.Now() == Stage::HeadRead) reader.AllowBody(mostBody);
  return reader;
}

TEST(RequestReaderTest, ReadsFramedRequestsAndRefusesWhatCouldBeReadTwoWays) {
  const Case cases[] = {
      {"GET /a?b=1 HTTP/1.1\r\nHost: x\r\n\r\n", Stage::Done},
      {"GET / HTTP/1.0\nHost: x\n\n", Stage::Done},
      {"\r\n\r\nGET / HTTP/1.1\r\n\r\n", Stage::Done},
      {"POST /f HTTP/1.1\r\nContent-Length: 5\r\n\r\nhelloGET / HTTP/1.1\r\n\r\n", Stage::Done, 0, "hello", 44},
      {"POST /f HTTP/1.1\r\nTransfer-Encoding: chunked\r\n\r\n5\r\nhello\r\n6;x=y\r\n world\r\n0\r\nT: v\r\n\r\nX",
       Stage::Done, 0, "hello world", 84},
      {"POST /f HTTP/1.1\r\nContent-Length: 64\r\n\r\n", Stage::Body},
      {"GET / HTTP/1.1\r\nHost: x\r\n", Stage::Head},
      {"POST /f HTTP/1.1\r\nContent-Length: 65\r\n\r\n", Stage::Refused, kBodyTooLarge},
      {"POST /f HTTP/1.1\r\nTransfer-Encoding: chunked\r\n\r\n40\r\n", Stage::Body},
      {"POST /f HTTP/1.1\r\nTransfer-Encoding: chunked\r\n\r\n41\r\n", Stage::Refused, kBodyTooLarge},
      {"POST /f HTTP/1.1\r\nTransfer-Encoding: chunked\r\n\r\n20\r\n" + std::string(32, 'a') + "\r\n21\r\n",
       Stage::Refused, kBodyTooLarge},
      {"POST /f HTTP/1.1\r\nTransfer-Encoding: chunked\r\n\r\nffffffffffffffffff\r\n", Stage::Refused, kBadRequest},
      {"POST /f HTTP/1.1\r\nTransfer-Encoding: chunked\r\n\r\n2\r\nabc\r\n", Stage::Refused, kBadRequest},
      {"POST /f HTTP/1.1\r\nTransfer-Encoding: chunked\r\n\r\n-1\r\n", Stage::Refused, kBadRequest},
      {"POST /f HTTP/1.1\r\nContent-Length: 3\r\nTransfer-Encoding: chunked\r\n\r\n", Stage::Refused, kBadRequest},
      {"POST /f HTTP/1.1\r\nContent-Length: 3\r\nContent-Length: 4\r\n\r\n", Stage::Refused, kBadRequest},
      {"POST /f HTTP/1.1\r\nContent-Length: 3, 3\r\n\r\n", Stage::Refused, kBadRequest},
      {"POST /f HTTP/1.1\r\nContent-Length: +3\r\n\r\n", Stage::Refused, kBadRequest},
      {"POST /f HTTP/1.1\r\nContent-Length: 99999999999999999999\r\n\r\n", Stage::Refused, kBadRequest},
      {"POST /f HTTP/1.1\r\nTransfer-Encoding: gzip, chunked\r\n\r\n", Stage::Refused, kNotImplemented},
      {"GET / HTTP/2.0\r\n\r\n", Stage::Refused, kVersionNotSupported},
      {"GET / HTTP/1.10\r\n\r\n", Stage::Refused, kBadRequest},
      {"GET /\r\n\r\n", Stage::Refused, kBadRequest},
      {"GET  / HTTP/1.1\r\n\r\n", Stage::Refused, kBadRequest},
      {"G(T / HTTP/1.1\r\n\r\n", Stage::Refused, kBadRequest},
      {"GET /a\x01 HTTP/1.1\r\n\r\n", Stage::Refused, kBadRequest},
      {"GET / HTTP/1.1\r\nHost : x\r\n\r\n", Stage::Refused, kBadRequest},
      {"GET / HTTP/1.1\r\nHost: x\r\n folded\r\n\r\n", Stage::Refused, kBadRequest},
      {"GET / HTTP/1.1\r\nHost: a\rb\r\n\r\n", Stage::Refused, kBadRequest},
      {"GET / HTTP/1.1\r\nNo colon\r\n\r\n", Stage::Refused, kBadRequest},
  };
  for (const Case& given : cases) {
    const std::string& bytes = given.bytes;
    SCOPED_TRACE(bytes);
    const RequestReader whole = ReadRequest(bytes, kMostBody);
    size_t used = 0;
    const RequestReader slow = ReadByteByByte(bytes, kMostBody, &used);
    for (const RequestReader* reader : {&whole, &slow}) {
      EXPECT_EQ(reader->Now(), given.stage);
      EXPECT_EQ(reader->RefusedWith(), given.status);
      if (given.stage == Stage::Done) {
        EXPECT_EQ(reader->Request().body, given.body);
      }
    }
    // Only the slow reading counts bytes. The chunked case comes to 84: 48 of head and 36 from the
    // first size line through the trailer and its blank line, which leaves the X behind it
    // untouched.
    if (given.stage == Stage::Done) {
      EXPECT_EQ(used, given.used ? given.used : bytes.size());
    }
  }
}

TEST(RequestReaderTest, BlankLinesAloneBeginNoRequest) {
  // A kept-alive connection that sends a line break after a body is idle, not slow.
  EXPECT_FALSE(ReadRequest("\r\n\n\r\n", 0).HasBegun());
  EXPECT_EQ(ReadRequest("\r\n\n\r\n", 0).Now(), Stage::Head);
  EXPECT_TRUE(ReadRequest("\r\nG", 0).HasBegun());
}

TEST(RequestReaderTest, CapsTheHeadAndTheCountOfHeaders) {
  const std::string line = "GET / HTTP/1.1\r\n";
  std::string headers;
  for (size_t i = 0; i < RequestReader::kMostHeaders; ++i) headers += "X-" + std::to_string(i) + ": v\r\n";
  EXPECT_EQ(ReadRequest(line + headers + "\r\n", 0).Now(), Stage::Done);
  EXPECT_EQ(ReadRequest(line + headers + "X: v\r\n\r\n", 0).RefusedWith(), kHeaderTooLarge);

  const std::string filler = "X: " + std::string(200, 'v') + "\r\n";
  // The third argument caps the head, its closing blank line included: 16 bytes of request line,
  // 205 of filler and 2 more make 223, and a head of exactly that size passes.
  EXPECT_EQ(ReadRequest(line + filler + "\r\n", 0, line.size() + filler.size() + 2).Now(), Stage::Done);
  // One byte short of the blank line: refused as soon as the cap is reached, whatever is still to come.
  RequestReader capped(line.size() + filler.size() + 1);
  capped.Read(line + filler);
  EXPECT_EQ(capped.Now(), Stage::Head);
  capped.Read("\r");
  EXPECT_EQ(capped.RefusedWith(), kHeaderTooLarge);
  EXPECT_EQ(ReadRequest(line + std::string(1 << 20, 'x'), 0).RefusedWith(), kHeaderTooLarge);
}

TEST(RequestReaderTest, TellsWhetherTheConnectionStaysOpenAndWhetherTheClientWaitsToSendItsBody) {
  const struct {
    const char* head;
    bool keepsAlive, expectsContinue;
  } cases[] = {
      {"GET / HTTP/1.1\r\n\r\n", true, false},
      {"GET / HTTP/1.1\r\nConnection: Close\r\n\r\n", false, false},
      {"GET / HTTP/1.1\r\nConnection: upgrade, close\r\n\r\n", false, false},
      {"GET / HTTP/1.0\r\n\r\n", false, false},
      {"GET / HTTP/1.0\r\nConnection: keep-alive\r\n\r\n", true, false},
      {"POST / HTTP/1.1\r\nExpect: 100-Continue\r\nContent-Length: 1\r\n\r\n", true, true},
      {"POST / HTTP/1.0\r\nExpect: 100-continue\r\nContent-Length: 1\r\n\r\n", false, false},
  };
  for (const auto& [head, keepsAlive, expectsContinue] : cases) {
    const RequestReader reader = ReadRequest(head, 1);
    // The two POST heads stop with their one byte of body still to come, so Done would be too much
    // to ask; the headers can be questioned before the body is in.
    ASSERT_NE(reader.Now(), Stage::Refused) << head;
    EXPECT_EQ(reader.Request().KeepsAlive(), keepsAlive) << head;
    EXPECT_EQ(reader.Request().ExpectsContinue(), expectsContinue) << head;
  }
}

TEST(FormTest, UnescapesFieldsAndKeepsOddOnesAsTheyAre) {
  // An empty piece between ampersands gives no field, a piece without an equals sign gets an empty
  // value, and only the first equals sign splits, so f keeps the rest. A percent sign without two
  // hex digits after it stays as text.
  EXPECT_EQ(FormFields("a=1&&b=%20x+y&c&e=%zz%4&f=a=b%3D%3d&g=%C3%A9"),
            (Fields{{"a", "1"}, {"b", " x y"}, {"c", ""}, {"e", "%zz%4"}, {"f", "a=b=="}, {"g", "\xC3\xA9"}}));
  EXPECT_EQ(FormFields(""), Fields{});
  // False leaves a plus as it is. The length is given because the expected text ends in a zero
  // byte, which would otherwise be lost.
  EXPECT_EQ(Unescape("/a+b%2Fc%00", false), std::string("/a+b/c\0", 7));
}

TEST(FormTest, SplitsMultipartBodiesIntoNamedParts) {
  EXPECT_EQ(Boundary("multipart/form-data; boundary=xyz"), "xyz");
  EXPECT_EQ(Boundary("Multipart/Form-Data; charset=utf-8; boundary=\"a b;c\""), "a b;c");
  EXPECT_EQ(Boundary("multipart/mixed; boundary=xyz"), std::nullopt);
  EXPECT_EQ(Boundary("multipart/form-data; boundary="), std::nullopt);
  EXPECT_EQ(Boundary("multipart/form-data; boundary=\"open"), std::nullopt);

  const std::string body =
      "--xyz\r\n"
      "Content-Disposition: form-data; name=\"image\"; filename=\"a;b.png\"\r\n"
      "Content-Type: image/png\r\n\r\n"
      "\x89PNG\r\n--xy\r\n"
      "\r\n--xyz\r\n"
      "Content-Disposition: form-data; name=caption\r\n\r\n"
      "hi\r\n--xyz--\r\n";
  const auto parts = MultipartParts(body, "xyz");
  ASSERT_TRUE(parts);
  ASSERT_EQ(parts->size(), 2U);
  EXPECT_EQ((*parts)[0].name, "image");
  EXPECT_EQ((*parts)[0].fileName, "a;b.png");
  EXPECT_EQ((*parts)[0].mediaType, "image/png");
  // A line that starts like the delimiter but is one letter short must not cut the content. The
  // line break right before a real delimiter belongs to the delimiter, so one of the two at the
  // end is kept.
  EXPECT_EQ((*parts)[0].content, "\x89PNG\r\n--xy\r\n");
  EXPECT_EQ((*parts)[1].name, "caption");
  EXPECT_EQ((*parts)[1].content, "hi");

  // Taking off 9 characters removes the closing delimiter and its line break, so the last part has
  // no end. One bad part spoils the whole body: the answer is nullopt, not the parts read so far.
  for (const std::string& broken :
       {body.substr(0, body.size() - 9), "--xyz\r\nContent-Type: text/plain\r\n\r\nno name\r\n--xyz--"s,
        "--xyz\r\nContent-Disposition: attachment; name=a\r\n\r\nx\r\n--xyz--"s, "no delimiter"s, ""s})
    EXPECT_EQ(MultipartParts(broken, "xyz"), std::nullopt) << broken;
}

}  // namespace
}  // namespace taviq::server::http
