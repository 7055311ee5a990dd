/*
 * Exercises the HTTP client against a real server on the local machine, without using the network.
 * The fixture binds a free port, maps a made-up origin to it and serves on a thread of its own.
 * Tests start a request and pass it to Finish, which steps the engine once and expects the answer
 * to be there. MapOrigin is called again within some tests to change where that origin leads.
 */
#include "engine/net/http.h"

#include <gtest/gtest.h>
#include <httplib.h>

#include <thread>

#include "engine/core/time.h"
#include "engine/engine.h"

namespace taviq {
namespace {

class HttpTest : public testing::Test {
 protected:
  HttpTest() {
    using Ask = const httplib::Request&;
    using Answer = httplib::Response&;
    server.Get("/text", [](Ask, Answer answer) { answer.set_content(std::string(100, 'x'), "text/plain"); });
    server.Get("/to-file", [](Ask, Answer answer) { answer.set_redirect("file:///etc/passwd"); });
    server.Delete(R"(/graph/(.+))", [](Ask ask, Answer answer) { answer.set_content(ask.matches[1], "text/plain"); });
    server.Get("/refused", [](Ask, Answer answer) {
      answer.status = 403;
      answer.set_content("<html>no</html>", "text/html");
    });
    server.Post("/form", [](Ask ask, Answer answer) { answer.set_content(ask.get_param_value("name"), "text/plain"); });
    // The port is known as soon as it is bound, before the server listens, so the origin can be
    // mapped first. The constructor then waits until the server runs, so that no request or stop()
    // comes too early.
    http::MapOrigin("http://test.invalid", "http://127.0.0.1:" + std::to_string(server.bind_to_any_port("127.0.0.1")));
    listener = std::jthread([this] { server.listen_after_bind(); });
    while (!server.is_running()) std::this_thread::yield();
  }
  // Makes listen_after_bind return. The listener is declared after the server, so it is destroyed
  // and joined first, and that join would not end while the server was still listening.
  ~HttpTest() override { server.stop(); }

  http::Request Finish(const http::Request& request) {
    EXPECT_FALSE(request.IsDone());
    engine.Step();
    EXPECT_TRUE(request.IsDone());
    // The caller's object is const, yet it becomes done during the step: the handle reads progress
    // that is kept elsewhere, and the copy returned here has it too.
    return request;
  }

  Engine engine;
  httplib::Server server;
  std::jthread listener;
};

TEST_F(HttpTest, RequestsCompleteBetweenFramesEvenWhenTimeStandsStill) {
  time::SetScale(0);
  EXPECT_TRUE(http::IsOnline());
  EXPECT_EQ(Finish(http::Get("http://test.invalid/text")).Body().size(), 100);
  // Unless the value is escaped in the form, the server would split it at "&" and find "a" as the
  // name.
  EXPECT_EQ(Finish(http::PostForm("http://test.invalid/form", {{"name", "a&b=c d"}})).Body(), "a&b=c d");
}

TEST_F(HttpTest, WhatIsMissingTooLargeOrNotOnTheWebFails) {
  for (const char* url : {"http://test.invalid/missing", "http://test.invalid/to-file", "file:///etc/passwd"})
    EXPECT_FALSE(Finish(http::Get(url)).Ok()) << url;
  // The body has 100 bytes, one more than allowed.
  EXPECT_FALSE(Finish(http::Get("http://test.invalid/text", {.maxBytes = 99})).Ok());

  http::MapOrigin("http://test.invalid", "");
  EXPECT_FALSE(http::IsOnline());
  EXPECT_FALSE(Finish(http::Get("http://test.invalid/text")).Ok());
}

TEST_F(HttpTest, AnErrorStatusArrivesWithItsBodyAndADeleteNamesOneSegment) {
  const http::Request refused = Finish(http::Get("http://test.invalid/refused"));
  // An answer with an error status has arrived but is not Ok, so a caller can still read why it
  // was refused.
  EXPECT_TRUE(refused.Arrived());
  EXPECT_FALSE(refused.Ok());
  EXPECT_EQ(refused.Status(), 403);
  EXPECT_EQ(refused.Body(), "<html>no</html>");

  // The whole text reaches the server as the segment: none of it climbs to another path or becomes a query.
  const std::string segment = http::EscapePart("12_3/../me?x=1&y");
  EXPECT_EQ(segment, "12_3%2F..%2Fme%3Fx%3D1%26y");
  EXPECT_EQ(Finish(http::Delete("http://test.invalid/graph/" + segment)).Body(), "12_3/../me?x=1&y");

  http::MapOrigin("http://test.invalid", "");
  EXPECT_FALSE(Finish(http::Get("http://test.invalid/refused")).Arrived());
}

}  // namespace
}  // namespace taviq
