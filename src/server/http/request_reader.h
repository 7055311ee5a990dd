#pragma once

#include <cstddef>
#include <optional>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

// The requests of HTTP/1.0 and 1.1 as they come off a connection, read a piece at a time, with a cap on each part.
// Nothing here touches a socket, so that anything can be fed to it straight from a buffer.
namespace taviq::server::http {

/// The status codes that a reader refuses a request with.
enum Status : int {
  kBadRequest = 400,
  kTimedOut = 408,
  kBodyTooLarge = 413,
  kHeaderTooLarge = 431,
  kNotImplemented = 501,
  kVersionNotSupported = 505,
};

/// A request line and its headers as sent, and its body once read (chunks joined).
struct Message {
  std::string method;
  std::string target;                                        ///< As sent: the path and the query, still escaped.
  int minorVersion = 1;                                      ///< Of HTTP/1.x.
  std::vector<std::pair<std::string, std::string>> headers;  ///< Names as sent; values without surrounding blanks.
  std::string body;

  /// The first header of this name, in any case; empty when there is none.
  std::string_view Header(std::string_view name) const;
  /// Whether the client leaves the connection open for another request after the answer.
  bool KeepsAlive() const;
  /// Whether the client waits for a "100 Continue" before it sends the body.
  bool ExpectsContinue() const;
};

/// Reads one request. Feed it what arrives until it is done or refuses; any bytes after the request are left unread.
class RequestReader {
 public:
  enum class Stage {
    Head,      ///< The request line and headers are not all in yet.
    HeadRead,  ///< The head is in: call AllowBody before reading on.
    Body,      ///< The body is not all in yet.
    Done,
    Refused,  ///< See RefusedWith.
  };

  static constexpr size_t kMostHeadBytes = 16 * 1024;
  static constexpr size_t kMostHeaders = 100;

  /// `mostHeadBytes` bounds the request line and the headers together, blank line and all.
  explicit RequestReader(size_t mostHeadBytes = kMostHeadBytes) : mostHeadBytes(mostHeadBytes) {}

  /// Takes bytes from the front of `bytes`, no further than the end of the head (while the stage is Head) or of the
  /// body (while it is Body); returns how many. Takes none in the other stages.
  size_t Read(std::string_view bytes);
  /// Once the head is read: a body of up to `mostBytes` is read on; a larger one, or one whose length cannot be
  /// told, refuses the request.
  void AllowBody(size_t mostBytes);
  /// Once the head is read, before AllowBody: the body's length as the head gives it; nothing when it comes in
  /// chunks, whose length is told only by the last.
  std::optional<size_t> BodyLength() const { return chunked ? std::nullopt : std::optional<size_t>(remaining); }

  Stage Now() const { return stage; }
  /// Whether any byte of this request's head has arrived, past the blank lines that may come before it.
  bool HasBegun() const { return begun; }
  /// The status that a refused request is answered with.
  int RefusedWith() const { return refusal; }
  /// Whole once the head is read; its body once done.
  const Message& Request() const { return message; }
  Message& Request() { return message; }

 private:
  size_t ReadHead(std::string_view bytes);
  size_t ReadBody(std::string_view bytes);
  size_t ReadChunks(std::string_view bytes);
  void ParseHead();
  void Refuse(int status);

  size_t mostHeadBytes;
  size_t mostBodyBytes = 0;
  Stage stage = Stage::Head;
  bool begun = false;
  int refusal = 0;
  std::string head;  ///< Of the request so far, while the stage is Head.
  Message message;

  bool chunked = false;
  size_t remaining = 0;  ///< Bytes of the body, or of the current chunk, still to come.
  enum class ChunkPart { Size, Data, DataEnd, Trailer } chunkPart = ChunkPart::Size;
  std::string line;  ///< A chunk size or trailer line so far.
};

/// What reading the whole of `bytes` as one request gives, with bodies of up to `mostBodyBytes`: the reader ends in
/// stage Done or Refused, or in Head or Body when the bytes stop short.
RequestReader ReadRequest(std::string_view bytes, size_t mostBodyBytes,
                          size_t mostHeadBytes = RequestReader::kMostHeadBytes);

/// `text` with each %XX replaced by its byte, and with '+' as a space where `plusIsSpace` (in forms and queries).
/// A '%' not followed by two hex digits stands as it is.
std::string Unescape(std::string_view text, bool plusIsSpace);

/// The fields of a query or of a form body, "a=1&b=2", unescaped, in order; "&&" and names with no '=' are taken
/// as they are, with an empty value for the latter.
std::vector<std::pair<std::string, std::string>> FormFields(std::string_view text);

/// One part of a multipart/form-data body.
struct Part {
  std::string name;
  std::string fileName;
  std::string mediaType;
  std::string content;
};

/// The boundary that a multipart/form-data media type names, or nothing.
std::optional<std::string> Boundary(std::string_view mediaType);
/// The parts of a multipart body, or nothing when it is not well formed.
std::optional<std::vector<Part>> MultipartParts(std::string_view body, std::string_view boundary);

}  // namespace taviq::server::http
