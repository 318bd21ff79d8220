#include <gtest/gtest.h>
#include <zlib.h>

#include <memory>
#include <vector>

#include "support/raw_connection.hpp"
#include "support/served_program.hpp"

namespace {

using namespace std::chrono_literals;
using test_support::RawConnection;
using test_support::ServedProgram;
using test_support::status_of;

// `plain` gzip-compressed, as a client sends it with Content-Encoding: gzip.
std::string gzipped(const std::string& plain) {
  z_stream stream{};
  deflateInit2(&stream, Z_BEST_COMPRESSION, Z_DEFLATED, 15 + 16, 9, Z_DEFAULT_STRATEGY);
  std::string out(deflateBound(&stream, plain.size()), '\0');
  stream.next_in = reinterpret_cast<Bytef*>(const_cast<char*>(plain.data()));
  stream.avail_in = static_cast<uInt>(plain.size());
  stream.next_out = reinterpret_cast<Bytef*>(out.data());
  stream.avail_out = static_cast<uInt>(out.size());
  deflate(&stream, Z_FINISH);
  out.resize(stream.total_out);
  deflateEnd(&stream);
  return out;
}

std::string command_head(const ServedProgram& program, const std::string& command, std::size_t length,
                         const std::string& extra = "") {
  return "POST /ipc/" + command + " HTTP/1.1\r\nHost: 127.0.0.1\r\nX-Ipc-Key: " + program.key() +
         "\r\nContent-Type: application/json\r\nContent-Length: " + std::to_string(length) + "\r\n" + extra + "\r\n";
}


TEST(ServeMode, FirstLineCarriesTheLoopbackUrlAndA128BitKey) {
  ServedProgram program;
  ASSERT_GT(program.port(), 0) << program.first_line();
  EXPECT_EQ(program.key().size(), 32u);
  EXPECT_EQ(program.key().find_first_not_of("0123456789abcdef"), std::string::npos);
  EXPECT_EQ(program.stop(), 0);
}

TEST(ServeMode, CommandRoadAnswers) {
  ServedProgram program;
  struct Case {
    const char* command;
    std::string body;
    httplib::Headers headers;
    bool with_key;
    int status;
    nlohmann::json answer;
  };
  const Case cases[] = {
      {"get_platform", "{}", {}, true, 200, "macos"},
      {"get_platform", "", {}, true, 200, "macos"},
      {"get_platform", R"({"anything":[1,2]})", {}, true, 200, "macos"},
      {"Get_platform", "{}", {}, true, 400, "Command Get_platform not found"},
      {"no_such", "{}", {}, true, 400, "Command no_such not found"},
      {"dev_reset_all", "{}", {}, true, 400, "dev_reset_all is only available in dev mode"},
      {"get_platform", "{}", {}, false, 401, "Unauthorized"},
      {"get_platform", "{}", {{"X-Ipc-Key", "0123"}}, false, 401, "Unauthorized"},
      {"get_platform", "{}", {{"Origin", "http://evil.test"}}, true, 403, "Forbidden origin"},
      {"get_platform", "{not json", {}, true, 400, "The command's arguments are not valid JSON."},
      {"get_platform", std::string("{}\0{\"after\": 1}", 15), {}, true, 400,
       "The command's arguments contain a NUL character."},
      {"get_platform%FF%FE", "{}", {}, true, 400, "The command name is not valid UTF-8."},
      {"%C3%28", "{}", {}, true, 400, "The command name is not valid UTF-8."},
  };
  for (const auto& c : cases) {
    auto answer = program.call(c.command, c.body, c.headers, c.with_key);
    EXPECT_EQ(answer.status, c.status) << c.command << " " << c.body;
    EXPECT_EQ(answer.body, c.answer) << c.command << " " << c.body;
  }
  const std::string own_origin = "http://127.0.0.1:" + std::to_string(program.port());
  EXPECT_EQ(program.call("get_platform", "{}", {{"Origin", own_origin}}).status, 200);
}

TEST(ServeMode, EventsNeedTheKey) {
  ServedProgram program;
  auto refused = program.get("/ipc-events?key=wrong");
  ASSERT_TRUE(refused);
  EXPECT_EQ(refused->status, 401);
}

// A caller without the key is refused from the head of its request: the
// server answers without waiting for (or keeping) the body it announced.
TEST(ServeMode, KeyAndOriginAreCheckedBeforeTheBodyIsRead) {
  ServedProgram program;
  const std::string heads[] = {
      "POST /ipc/get_platform HTTP/1.1\r\nHost: 127.0.0.1\r\nContent-Length: 30000000\r\n\r\n",
      "POST /ipc/get_platform HTTP/1.1\r\nHost: 127.0.0.1\r\nX-Ipc-Key: " + program.key() +
          "\r\nOrigin: http://evil.test\r\nContent-Encoding: gzip\r\nTransfer-Encoding: chunked\r\n\r\n",
  };
  const int statuses[] = {401, 403};
  for (int i = 0; i < 2; ++i) {
    RawConnection connection(program.port());
    ASSERT_TRUE(connection.connected() && connection.send(heads[i]));
    const std::string answer = connection.receive(60s);
    EXPECT_EQ(status_of(answer), statuses[i]) << answer;
  }
}

// A request refused before its body is read leaves that body on the
// connection; a browser that went on using the connection had the body read
// as its next request's head and got an empty 400. The refusal closes it.
TEST(ServeMode, ARefusedRequestsUnreadBodyNeverReachesTheNextRequest) {
  ServedProgram program;
  const std::string body = R"({"bookId":1})";
  const std::string refused[] = {
      "POST /ipc/get_platform HTTP/1.1\r\nHost: 127.0.0.1\r\nContent-Type: application/json\r\nContent-Length: " +
          std::to_string(body.size()) + "\r\n\r\n" + body,
      "PUT /ipc/get_platform HTTP/1.1\r\nHost: 127.0.0.1\r\nContent-Length: " + std::to_string(body.size()) +
          "\r\n\r\n" + body,
  };
  for (const auto& request : refused) {
    RawConnection connection(program.port());
    ASSERT_TRUE(connection.connected() && connection.send(request + command_head(program, "get_platform", 2) + "{}"));
    // Everything the server sends until it closes: one answer, no more.
    std::string answers = connection.receive(30s);
    answers += connection.receive(30s);
    EXPECT_NE(answers.find("Connection: close"), std::string::npos) << answers;
    EXPECT_EQ(answers.find("HTTP/1.1", 1), std::string::npos) << "the unread body was taken for a request:\n" << answers;
  }
  EXPECT_EQ(program.call("get_platform").status, 200);
}

// Serve mode's request heads have a bound: a head of endless header lines
// stops being read (the bounds themselves are the server's own tests).
TEST(ServeMode, AnEndlessRequestHeadStopsBeingRead) {
  ServedProgram program;
  RawConnection flood(program.port());
  ASSERT_TRUE(flood.send("GET / HTTP/1.1\r\nHost: 127.0.0.1\r\n"));
  const std::string piece = test_support::filler_header_lines(64 * 1024);
  std::size_t sent = 0;
  while (sent < (256u << 20) && flood.send(piece)) sent += piece.size();
  EXPECT_LT(sent, 256u << 20) << "the server kept reading the head";
  EXPECT_EQ(program.call("get_platform").status, 200);
}

// Bodies up to the limit (a whole book with its cover picture) are taken;
// past it, by declared length or once decompressed, the refusal says why.
TEST(ServeMode, CommandBodiesHaveASizeLimitWithAClearRefusal) {
  ServedProgram program;
  // Each body goes on a connection of its own, sent whole before the
  // answer is read, as a page's fetch sends it.
  const auto send_body = [&](const std::string& body, const std::string& extra = "") {
    RawConnection connection(program.port());
    if (!connection.send(command_head(program, "get_platform", body.size(), extra)) || !connection.send(body)) return std::string();
    return connection.receive(120s);
  };
  const std::string book = R"({"title":")" + std::string(20 * 1024 * 1024, 'a') + R"("})";
  const std::string taken = send_body(book);
  EXPECT_EQ(status_of(taken), 200) << taken.substr(0, 200);

  const std::string refusal = R"("The command's arguments are larger than 32 MB.")";
  const std::string title = R"({"title":")" + std::string(40 * 1024 * 1024, 'a') + R"("})";
  const std::string declared = send_body(title);
  EXPECT_EQ(status_of(declared), 413) << declared.substr(0, 200);
  EXPECT_TRUE(declared.ends_with("\r\n\r\n" + refusal)) << declared.substr(0, 200);

  // 40 MB of JSON in about 40 KB of gzip: refused without being inflated whole.
  const std::string compressed = gzipped(title);
  ASSERT_LT(compressed.size(), 1024u * 1024u);
  const std::string inflated = send_body(compressed, "Content-Encoding: gzip\r\n");
  EXPECT_EQ(status_of(inflated), 413) << inflated.substr(0, 200);
  EXPECT_TRUE(inflated.ends_with("\r\n\r\n" + refusal)) << inflated.substr(0, 200);

  // What was refused changed nothing: the next call is answered as ever.
  EXPECT_EQ(program.call("get_platform").status, 200);
}

// Connections that never send a request, and more event streams than any
// set of open tabs holds, leave the commands their workers; streams past
// the bound are refused, not queued.
TEST(ServeMode, IdleConnectionsAndEventStreamsNeverStarveCommands) {
  ServedProgram program;
  std::vector<std::unique_ptr<RawConnection>> idle;
  for (int i = 0; i < 40; ++i) idle.push_back(std::make_unique<RawConnection>(program.port()));
  std::vector<std::unique_ptr<RawConnection>> streams;
  int refused = 0;
  for (int i = 0; i < 34; ++i) {
    auto stream = std::make_unique<RawConnection>(program.port());
    ASSERT_TRUE(stream->send("GET /ipc-events?key=" + program.key() + " HTTP/1.1\r\nHost: 127.0.0.1\r\n\r\n"));
    const std::string head = stream->receive(60s);
    if (status_of(head) == 503) {
      ++refused;
      EXPECT_NE(head.find("Too many event streams are open."), std::string::npos) << head;
    } else {
      EXPECT_EQ(status_of(head), 200) << head;
      streams.push_back(std::move(stream));
    }
  }
  EXPECT_EQ(streams.size(), 32u);
  EXPECT_EQ(refused, 2);
  for (int i = 0; i < 3; ++i) EXPECT_EQ(program.call("get_platform").status, 200);
}

TEST(ServeMode, SigintEndsWithStatusZero) {
  ServedProgram program;
  ASSERT_GT(program.port(), 0);
  EXPECT_EQ(program.stop(), 0);
}

}  // namespace

// A browser always accepts brotli; the page's files still come as they are,
// whole, and at once (compressing them again per request took seconds).
TEST(ServeMode, InterfaceFilesComeUncompressedToABrowserThatAcceptsBrotli) {
  ServedProgram program;
  auto page = program.get("/", {{"Accept-Encoding", "gzip, deflate, br"}});
  ASSERT_TRUE(page);
  EXPECT_EQ(page->status, 200);
  EXPECT_FALSE(page->has_header("Content-Encoding"));
  EXPECT_EQ(page->get_header_value("Content-Length"), std::to_string(page->body.size()));
  EXPECT_NE(page->body.find("<div id=\"root\">"), std::string::npos) << page->body.substr(0, 200);
  EXPECT_EQ(program.stop(), 0);
}
