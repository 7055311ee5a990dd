/*
 * Turns the raw bytes of an HTTP/1.x request into a message, piece by piece as they arrive, and
 * splits the values, forms and multipart bodies that requests carry. The reader is a state
 * machine: Read collects the head until its empty line, ParseHead checks it and stops at HeadRead,
 * and AllowBody must then set the body's limit before Read takes any more. Read returns how many
 * bytes it used, so a caller can keep what follows. A refusal moves to a final stage holding the
 * status to answer with. The free functions at the end work on whole texts and keep no state.
 */
#include "server/http/request_reader.h"

#include <algorithm>
#include <charconv>
#include <cstring>

namespace taviq::server::http {
namespace {

/// A chunk-size line or a trailer line longer than this is no honest client's.
constexpr size_t kMostChunkLineBytes = 1024;
/// Hex digits of a chunk size: 15 of them already make petabytes.
constexpr size_t kMostChunkSizeDigits = 15;
/// Room made for a body before any of it has come.
constexpr size_t kMostReservedBytes = 64 * 1024;
/// Decimal digits of a Content-Length.
constexpr size_t kMostLengthDigits = 18;

// ASCII alone is folded, so comparing header names does not depend on the locale.
char Lower(char c) { return c >= 'A' && c <= 'Z' ? static_cast<char>(c - 'A' + 'a') : c; }

// The sizes are compared first because std::equal takes the second range's length from the first.
bool SameText(std::string_view a, std::string_view b) {
  return a.size() == b.size() &&
         std::equal(a.begin(), a.end(), b.begin(), [](char x, char y) { return Lower(x) == Lower(y); });
}

bool StartsWithText(std::string_view text, std::string_view prefix) {
  return text.size() >= prefix.size() && SameText(text.substr(0, prefix.size()), prefix);
}

/// A character of a method or a header name.
bool IsTokenChar(char c) {
  return (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z') || (c >= '0' && c <= '9') ||
         std::strchr("!#$%&'*+-.^_`|~", c) != nullptr;
}

bool IsToken(std::string_view text) { return !text.empty() && std::ranges::all_of(text, IsTokenChar); }

bool IsBlank(char c) { return c == ' ' || c == '\t'; }

std::string_view Trim(std::string_view text) {
  while (!text.empty() && IsBlank(text.front())) text.remove_prefix(1);
  while (!text.empty() && IsBlank(text.back())) text.remove_suffix(1);
  return text;
}

/// Calls `each` with every comma-separated item of a header value, trimmed.
template <class Each>
void ForEachItem(std::string_view value, Each each) {
  // Empty items are passed on too: "a,,b" gives "a", "" and "b", while a comma at the very end
  // adds nothing.
  while (!value.empty()) {
    const size_t comma = value.find(',');
    each(Trim(value.substr(0, comma)));
    if (comma == std::string_view::npos) break;
    value.remove_prefix(comma + 1);
  }
}

// Gives -1 for anything but a hex digit; ParseHead also uses it, with a check for more than 9, to
// test for decimal digits.
int HexDigit(char c) {
  if (c >= '0' && c <= '9') return c - '0';
  if (c >= 'a' && c <= 'f') return c - 'a' + 10;
  if (c >= 'A' && c <= 'F') return c - 'A' + 10;
  return -1;
}

/// A whole line of the head, which may end in a carriage return that is not its own.
std::string_view WithoutReturn(std::string_view line) {
  // One return is taken off at most, so a second one stays in the line for the caller's checks to
  // find.
  if (!line.empty() && line.back() == '\r') line.remove_suffix(1);
  return line;
}

/// The parameter `key` of a header value such as `form-data; name="a"; filename="b"`, unquoted.
std::optional<std::string> ParameterOf(std::string_view value, std::string_view key) {
  // `value` and `semicolon` move on together, since `next` is a position in `rest`. Looking for
  // filename in the example above, the first round reads name as "a" and stops at the semicolon
  // after its closing quote; the second finds "b".
  for (size_t semicolon = value.find(';'); semicolon != std::string_view::npos;) {
    std::string_view rest = Trim(value.substr(semicolon + 1));
    const size_t equals = rest.find('=');
    if (equals == std::string_view::npos) return std::nullopt;
    const bool wanted = SameText(Trim(rest.substr(0, equals)), key);
    rest = Trim(rest.substr(equals + 1));
    std::string found;
    size_t next = 0;
    if (!rest.empty() && rest.front() == '"') {
      size_t i = 1;
      for (; i < rest.size() && rest[i] != '"'; ++i) {
        // A backslash gives way to the character after it, so an escaped quote does not end the
        // value. The search for the next semicolon starts at the closing quote, so one inside the
        // quotes splits nothing.
        if (rest[i] == '\\' && i + 1 < rest.size()) ++i;
        found += rest[i];
      }
      if (i >= rest.size()) return std::nullopt;  // the quote never closes
      next = rest.find(';', i);
    } else {
      next = rest.find(';');
      found = Trim(rest.substr(0, next));
    }
    if (wanted) return found;
    value = rest;
    semicolon = next;
  }
  return std::nullopt;
}

}  // namespace

// The first header of that name wins, whatever its case. One that is missing and one that is empty
// both give an empty view.
std::string_view Message::Header(std::string_view name) const {
  for (const auto& [key, value] : headers)
    if (SameText(key, name)) return value;
  return {};
}

// From HTTP/1.1 on a connection is kept unless told otherwise, while 1.0 has to ask for it.
// "close" wins over "keep-alive", even when they come in separate Connection headers.
bool Message::KeepsAlive() const {
  bool close = false, keepAlive = false;
  for (const auto& [key, value] : headers)
    if (SameText(key, "Connection"))
      ForEachItem(value, [&](std::string_view item) {
        close = close || SameText(item, "close");
        keepAlive = keepAlive || SameText(item, "keep-alive");
      });
  return !close && (minorVersion >= 1 || keepAlive);
}

bool Message::ExpectsContinue() const { return minorVersion >= 1 && SameText(Header("Expect"), "100-continue"); }

// Between the head and AllowBody, and once done or refused, nothing is taken and 0 is returned:
// the bytes remain the caller's.
size_t RequestReader::Read(std::string_view bytes) {
  switch (stage) {
    case Stage::Head:
      return ReadHead(bytes);
    case Stage::Body:
      return chunked ? ReadChunks(bytes) : ReadBody(bytes);
    default:
      return 0;
  }
}

size_t RequestReader::ReadHead(std::string_view bytes) {
  size_t taken = 0;
  // Blank lines before the request line are allowed, and ignored.
  if (head.empty())
    while (taken < bytes.size() && (bytes[taken] == '\r' || bytes[taken] == '\n')) ++taken;
  // Blank lines alone begin no request: some clients send one after a body.
  begun = begun || taken < bytes.size();
  const size_t had = head.size();
  // Cannot wrap around: a head that reaches the limit without ending is refused below, and a
  // refused reader does not come back here.
  const size_t room = mostHeadBytes - had;
  head.append(bytes.substr(taken, room));
  // The head ends at its first empty line, with or without carriage returns.
  for (size_t i = had >= 2 ? had - 2 : 0; i < head.size(); ++i) {
    if (head[i] != '\n') continue;
    size_t end = 0;
    if (i + 1 < head.size() && head[i + 1] == '\n') end = i + 2;
    if (i + 2 < head.size() && head[i + 1] == '\r' && head[i + 2] == '\n') end = i + 3;
    if (end == 0) continue;
    // Bytes past the empty line belong to the body or the next request; they are cut off here and
    // left out of the count returned.
    head.resize(end);
    ParseHead();
    return taken + (end - had);
  }
  // Checked after the search, so a head that ends exactly at the limit is still accepted.
  if (head.size() >= mostHeadBytes) Refuse(kHeaderTooLarge);
  return bytes.size();
}

// Runs once, on a complete head. Its views all point into `head`, which Refuse clears, so each
// refusal returns at once.
void RequestReader::ParseHead() {
  std::string_view rest = head;
  // Once the head is used up this gives empty lines, which is what ends the header loop.
  const auto nextLine = [&rest] {
    const size_t end = rest.find('\n');
    const std::string_view line = WithoutReturn(rest.substr(0, end));
    rest.remove_prefix(end == std::string_view::npos ? rest.size() : end + 1);
    return line;
  };

  const std::string_view requestLine = nextLine();
  const size_t firstSpace = requestLine.find(' ');
  const size_t secondSpace = requestLine.find(' ', firstSpace == std::string_view::npos ? 0 : firstSpace + 1);
  // Covers a line with no space at all too, as the second search then starts over and finds none
  // either. A third space ends up in the version and fails its length check.
  if (secondSpace == std::string_view::npos) return Refuse(kBadRequest);
  const std::string_view method = requestLine.substr(0, firstSpace);
  const std::string_view target = requestLine.substr(firstSpace + 1, secondSpace - firstSpace - 1);
  const std::string_view version = requestLine.substr(secondSpace + 1);
  if (!IsToken(method) || target.empty()) return Refuse(kBadRequest);
  if (std::ranges::any_of(target, [](char c) { return static_cast<unsigned char>(c) <= ' ' || c == 0x7f; }))
    return Refuse(kBadRequest);
  if (version.size() != 8 || !version.starts_with("HTTP/") || version[6] != '.' || HexDigit(version[5]) < 0 ||
      HexDigit(version[5]) > 9 || HexDigit(version[7]) < 0 || HexDigit(version[7]) > 9)
    return Refuse(kBadRequest);
  // A well-formed version of another major number, such as HTTP/2.0, gets its own status; any 1.x
  // digit passes.
  if (version[5] != '1') return Refuse(kVersionNotSupported);
  message.method = method;
  message.target = target;
  message.minorVersion = version[7] - '0';

  for (std::string_view line = nextLine(); !line.empty(); line = nextLine()) {
    // Folded lines are obsolete, and a way to hide a header from one reader and not another.
    if (IsBlank(line.front())) return Refuse(kBadRequest);
    const size_t colon = line.find(':');
    // A blank before the colon, as in "Host : a", makes the name no token and is refused.
    if (colon == std::string_view::npos || !IsToken(line.substr(0, colon))) return Refuse(kBadRequest);
    const std::string_view value = Trim(line.substr(colon + 1));
    if (std::ranges::any_of(value, [](char c) { return c == '\r' || c == '\0'; })) return Refuse(kBadRequest);
    if (message.headers.size() == kMostHeaders) return Refuse(kHeaderTooLarge);
    message.headers.emplace_back(line.substr(0, colon), value);
  }
  // Must come after the last use of the views into it; the memory is given back before a body is
  // read.
  head.clear();
  head.shrink_to_fit();

  // How the body is framed, told so that no two readers could tell it apart.
  std::optional<size_t> length;
  bool hasEncoding = false;
  for (const auto& [key, value] : message.headers) {
    if (SameText(key, "Transfer-Encoding")) {
      // Only a single plain "chunked" is taken: "gzip, chunked" or a second such header is
      // refused, since the body's end could not be told by the code below.
      if (hasEncoding || !SameText(value, "chunked")) return Refuse(kNotImplemented);
      hasEncoding = true;
    } else if (SameText(key, "Content-Length")) {
      size_t given = 0;
      // At most 18 digits keep the number within 64 bits, and from_chars must use up the whole
      // value, so "+5", "5 5" and "5, 5" fail. Repeated headers pass if they agree.
      if (value.empty() || value.size() > kMostLengthDigits ||
          std::from_chars(value.data(), value.data() + value.size(), given).ptr != value.data() + value.size() ||
          (length && *length != given))
        return Refuse(kBadRequest);
      length = given;
    }
  }
  if (hasEncoding && length) return Refuse(kBadRequest);
  chunked = hasEncoding;
  // With neither header there is no body: 0 remains, and AllowBody goes straight to Done.
  remaining = length.value_or(0);
  stage = Stage::HeadRead;
}

// Does nothing unless a head has just been read. A stated length is held to the limit here, before
// any of the body is taken; chunks are held to it one by one in ReadChunks.
void RequestReader::AllowBody(size_t mostBytes) {
  if (stage != Stage::HeadRead) return;
  mostBodyBytes = mostBytes;
  if (!chunked && remaining > mostBytes) return Refuse(kBodyTooLarge);
  stage = chunked || remaining > 0 ? Stage::Body : Stage::Done;
  // A length is only a promise: room for the rest is made as the bytes come.
  if (!chunked) message.body.reserve(std::min(remaining, kMostReservedBytes));
}

size_t RequestReader::ReadBody(std::string_view bytes) {
  // Stops at the stated length, so bytes of a following request are not swallowed.
  const size_t taken = std::min(remaining, bytes.size());
  message.body.append(bytes.substr(0, taken));
  remaining -= taken;
  if (remaining == 0) stage = Stage::Done;
  return taken;
}

// Goes round size line, data and the line break after it until a size of 0, then through the
// trailers to an empty line. "5\r\nhello\r\n0\r\n\r\n" leaves "hello" in the body. `chunkPart`,
// `remaining` and `line` carry the position from call to call, so the bytes may be split anywhere.
size_t RequestReader::ReadChunks(std::string_view bytes) {
  size_t at = 0;
  while (at < bytes.size() && stage == Stage::Body) {
    if (chunkPart == ChunkPart::Data) {
      const size_t taken = std::min(remaining, bytes.size() - at);
      message.body.append(bytes.substr(at, taken));
      at += taken;
      remaining -= taken;
      if (remaining == 0) chunkPart = ChunkPart::DataEnd;
      continue;
    }
    // The other parts are lines.
    const size_t end = bytes.find('\n', at);
    // A line may come in pieces: what there is of it is kept, and it is acted on once its line
    // feed arrives. The length is checked before that, so an endless line is not stored.
    line.append(bytes.substr(at, end == std::string_view::npos ? std::string_view::npos : end - at));
    if (line.size() > kMostChunkLineBytes) return Refuse(kBadRequest), at;
    if (end == std::string_view::npos) return bytes.size();
    at = end + 1;
    const std::string_view whole = WithoutReturn(line);
    if (chunkPart == ChunkPart::Size) {
      // Anything after a semicolon is a chunk extension and is ignored.
      const std::string_view digits = Trim(whole.substr(0, whole.find(';')));
      if (digits.empty() || digits.size() > kMostChunkSizeDigits) return Refuse(kBadRequest), at;
      size_t size = 0;
      for (const char c : digits) {
        if (HexDigit(c) < 0) return Refuse(kBadRequest), at;
        size = size * 16 + static_cast<size_t>(HexDigit(c));
      }
      // The body never exceeds the limit, so the subtraction cannot wrap, as adding the sizes
      // might. With a limit of 10 and 7 bytes held, a chunk of 3 fits and one of 4 is refused.
      if (size > mostBodyBytes - message.body.size()) return Refuse(kBodyTooLarge), at;
      remaining = size;
      chunkPart = size == 0 ? ChunkPart::Trailer : ChunkPart::Data;
    } else if (chunkPart == ChunkPart::DataEnd) {
      // The data must be followed directly by a line break; anything else means the chunk's size
      // was wrong.
      if (!whole.empty()) return Refuse(kBadRequest), at;
      chunkPart = ChunkPart::Size;
    } else if (whole.empty()) {  // the end of the trailers, which are read past
      stage = Stage::Done;
    }
    // `whole` looks into `line`, so this comes last.
    line.clear();
  }
  return at;
}

// Final: Read takes nothing in this stage and AllowBody ignores it.
void RequestReader::Refuse(int status) {
  stage = Stage::Refused;
  refusal = status;
  head.clear();
}

// For a request held whole in memory. The stage of the reader returned tells how it went: short
// input leaves it at Head or Body, and bytes after the request are ignored.
RequestReader ReadRequest(std::string_view bytes, size_t mostBodyBytes, size_t mostHeadBytes) {
  RequestReader reader(mostHeadBytes);
  bytes.remove_prefix(reader.Read(bytes));
  if (reader.Now() != RequestReader::Stage::HeadRead) return reader;
  reader.AllowBody(mostBodyBytes);
  reader.Read(bytes);
  return reader;
}

std::string Unescape(std::string_view text, bool plusIsSpace) {
  std::string plain;
  plain.reserve(text.size());
  for (size_t i = 0; i < text.size(); ++i) {
    // A percent sign without two hex digits after it stays as it is. Decoding is done once, so
    // "%2541" becomes "%41", and "%2B" gives a plus even where a bare plus means a space.
    if (text[i] == '%' && i + 2 < text.size() && HexDigit(text[i + 1]) >= 0 && HexDigit(text[i + 2]) >= 0) {
      plain += static_cast<char>(HexDigit(text[i + 1]) * 16 + HexDigit(text[i + 2]));
      i += 2;
    } else {
      plain += plusIsSpace && text[i] == '+' ? ' ' : text[i];
    }
  }
  return plain;
}

// Splits before unescaping, so an escaped "&" or "=" stays within its field. "a=1&&b" gives a with
// "1" and b with an empty value; repeated names are all kept, in order.
std::vector<std::pair<std::string, std::string>> FormFields(std::string_view text) {
  std::vector<std::pair<std::string, std::string>> fields;
  while (!text.empty()) {
    const size_t amp = text.find('&');
    const std::string_view field = text.substr(0, amp);
    if (!field.empty()) {
      const size_t equals = field.find('=');
      fields.emplace_back(Unescape(field.substr(0, equals), true),
                          equals == std::string_view::npos ? "" : Unescape(field.substr(equals + 1), true));
    }
    if (amp == std::string_view::npos) break;
    text.remove_prefix(amp + 1);
  }
  return fields;
}

std::optional<std::string> Boundary(std::string_view mediaType) {
  if (!SameText(Trim(mediaType.substr(0, mediaType.find(';'))), "multipart/form-data")) return std::nullopt;
  std::optional<std::string> boundary = ParameterOf(mediaType, "boundary");
  // Boundaries are of 1 to 70 characters.
  if (!boundary || boundary->empty() || boundary->size() > 70) return std::nullopt;
  return boundary;
}

// Gives all the parts or nothing: a missing closing delimiter, a part without a name or a
// malformed header line fails the whole body.
std::optional<std::vector<Part>> MultipartParts(std::string_view body, std::string_view boundary) {
  const std::string opening = "--" + std::string(boundary), delimiter = "\r\n" + opening;
  // The first delimiter may open the body, with no line break before it.
  size_t at = 0;
  if (body.starts_with(opening)) {
    at = opening.size();
  } else if (const size_t found = body.find(delimiter); found != std::string_view::npos) {
    // Text before the first delimiter is skipped.
    at = found + delimiter.size();
  } else {
    return std::nullopt;
  }
  std::vector<Part> parts;
  while (true) {
    // Here `at` is just past a delimiter: "--" closes the body and whatever follows is ignored,
    // while a line break opens another part. `at` is never past the end, so substr cannot throw,
    // and a body cut short here matches neither.
    if (body.substr(at, 2) == "--") return parts;
    if (body.substr(at, 2) != "\r\n") return std::nullopt;
    at += 2;
    Part part;
    bool named = false;
    // The part's headers, up to an empty line.
    while (true) {
      const size_t end = body.find("\r\n", at);
      if (end == std::string_view::npos) return std::nullopt;
      const std::string_view line = body.substr(at, end - at);
      at = end + 2;
      if (line.empty()) break;
      const size_t colon = line.find(':');
      if (colon == std::string_view::npos) return std::nullopt;
      const std::string_view key = Trim(line.substr(0, colon)), value = Trim(line.substr(colon + 1));
      if (SameText(key, "Content-Disposition")) {
        if (!StartsWithText(value, "form-data")) return std::nullopt;
        const std::optional<std::string> name = ParameterOf(value, "name");
        if (!name) return std::nullopt;
        part.name = *name;
        // A plain field and a file sent with an empty name look the same afterwards: both have an
        // empty `fileName`.
        part.fileName = ParameterOf(value, "filename").value_or("");
        named = true;
      } else if (SameText(key, "Content-Type")) {
        part.mediaType = value;
      }
    }
    if (!named) return std::nullopt;
    // The line break before the boundary is part of the delimiter, so it does not end up in the
    // content, while earlier ones do.
    const size_t end = body.find(delimiter, at);
    if (end == std::string_view::npos) return std::nullopt;
    part.content = body.substr(at, end - at);
    parts.push_back(std::move(part));
    at = end + delimiter.size();
  }
}

}  // namespace taviq::server::http
