/*
 * Tests the updater service against a loopback HTTP server that plays both the release feed and
 * the file download. ReleaseServer keeps the feed's status and body, the served file and its
 * request records under one mutex, because its handlers run on the server's thread while the test
 * thread changes the offer and reads the records. InstalledProgram gives each case a program file
 * in a temporary folder of its own. settings_for ties the server's feed address, the running
 * version "0.11.1", a signer's base64 public key and that file into UpdaterSettings. The tests
 * drive check, download, install and download_and_install, and the expected errors show the order
 * these must run in: check before download, and download before install.
 */
#include "app/updater_service.hpp"

#include <gtest/gtest.h>
#include <httplib.h>

#include <fstream>
#include <future>
#include <mutex>
#include <sstream>
#include <thread>

#include "app/shell_services.hpp"
#include "support/minisign_signer.hpp"
#include "support/served_program.hpp"
#include "support/temp_folder.hpp"

namespace {

using test_support::MinisignSigner;
namespace fs = std::filesystem;

// The release payload: a small shell script, signed by the test's signer or served unsigned or
// tampered, depending on the case.
const std::string new_program = "#!/bin/sh\necho the next version\n";

// The web service's release feed and download, on a free loopback port.
class ReleaseServer {
 public:
  ReleaseServer() {
    // The two captured segments are the build target and the current version. Every requested path
    // is recorded so that tests can check which feed was asked.
    server_.Get(R"(/download/app/desktop/update/([^/]+)/([^/]+))", [this](const httplib::Request& req, httplib::Response& res) {
      std::lock_guard lock(mutex_);
      feed_paths_.push_back(req.path);
      res.status = feed_status_;
      // Content is set only when a body exists, so the default 204 and a bare 500 go out with no
      // body at all.
      if (!feed_body_.empty()) res.set_content(feed_body_, "application/json");
    });
    // The feed names a stable address that redirects to the file itself.
    server_.Get("/files/latest", [](const httplib::Request&, httplib::Response& res) {
      // The feed's url only reaches the file through this redirect, so a download has to follow
      // redirects before downloads_ counts it.
      res.set_redirect("/files/velkora-inkarn-0.12.0");
    });
    server_.Get("/files/velkora-inkarn-0.12.0", [this](const httplib::Request&, httplib::Response& res) {
      std::lock_guard lock(mutex_);
      ++downloads_;
      res.set_content(served_file_, "application/octet-stream");
    });
    // Binding happens before the thread starts, so port_ and origin() are valid as soon as the
    // constructor returns. listen_after_bind then blocks on thread_.
    port_ = server_.bind_to_any_port("127.0.0.1");
    thread_ = std::thread([this] { server_.listen_after_bind(); });
  }
  ~ReleaseServer() {
    // stop() comes before join() because listen_after_bind does not return until the server stops.
    server_.stop();
    thread_.join();
  }

  std::string origin() const { return "http://127.0.0.1:" + std::to_string(port_); }
  std::string feed_url() const {
    // Fills the template's {{target}} and {{current_version}} with build_target() and "0.11.1".
    // The first test checks the resulting path.
    return platform::updater::feed_url(origin() + "/download/app/desktop/update/{{target}}/{{current_version}}",
                                       platform::updater::build_target(), "0.11.1");
  }

  // A release of `version` whose file is `file`, signed as `signature` says.
  void offer(const std::string& version, const std::string& signature_text, const std::string& file) {
    std::lock_guard lock(mutex_);
    feed_status_ = 200;
    // The signature text is wrapped in base64. The last case in the refusal test shows that a
    // signature without this wrapping is refused.
    feed_body_ = nlohmann::json{{"version", version},
                                {"notes", "Chapters open faster."},
                                {"pub_date", "2025-05-01T10:00:00Z"},
                                {"url", origin() + "/files/latest"},
                                {"signature", test_support::base64_of(signature_text)}}
                     .dump();
    served_file_ = file;
  }
  // Sets a raw status and body, for feed answers that are not a well-formed release.
  void answer_feed(int status, std::string body) {
    std::lock_guard lock(mutex_);
    feed_status_ = status;
    feed_body_ = std::move(body);
  }

  std::vector<std::string> feed_paths() {
    std::lock_guard lock(mutex_);
    return feed_paths_;
  }
  int downloads() {
    std::lock_guard lock(mutex_);
    return downloads_;
  }

 private:
  httplib::Server server_;
  std::mutex mutex_;
  // Defaults to 204, so a server that was never given an offer answers that there is nothing
  // newer.
  int feed_status_ = 204;
  std::string feed_body_;
  std::string served_file_;
  std::vector<std::string> feed_paths_;
  int downloads_ = 0;
  int port_ = 0;
  std::thread thread_;
};

// A stand-in for the installed program: a file of its own in a folder of its own.
class InstalledProgram {
 public:
  InstalledProgram() {
    std::ofstream(path()) << "the running program";
    // A distinct mode (owner all, group read and execute) lets the install test check that the
    // replaced file keeps it.
    fs::permissions(path(), fs::perms::owner_all | fs::perms::group_read | fs::perms::group_exec);
  }
  fs::path path() const { return folder_.path() / "velkora-inkarn"; }
  std::string content() const {
    std::ifstream file(path(), std::ios::binary);
    std::stringstream text;
    text << file.rdbuf();
    return text.str();
  }
  std::vector<std::string> files_in_folder() const {
    std::vector<std::string> names;
    for (const auto& entry : fs::directory_iterator(folder_.path())) names.push_back(entry.path().filename());
    return names;
  }

 private:
  test_support::TempFolder folder_;
};

// "0.11.1" matches the version in feed_url, so the path the server sees and the version the
// updater compares agree.
app::UpdaterSettings settings_for(const ReleaseServer& server, const InstalledProgram& program,
                                  const MinisignSigner& trusted) {
  return {server.feed_url(), "0.11.1", test_support::base64_of(trusted.public_key_text()), program.path()};
}

TEST(Updater, ChecksTheFeedOfThisBuildAndPutsAVerifiedReleaseInPlaceOfTheProgram) {
  const MinisignSigner maker;
  ReleaseServer server;
  InstalledProgram program;
  server.offer("0.12.0", maker.sign(new_program), new_program);
  auto updater = std::make_shared<app::UpdaterService>(settings_for(server, program, maker));

  // Through the shell's service, as a page would call it.
  app::ShellServices services(std::make_shared<platform::http_client::Bridge>(platform::url_scope::Scope()), nullptr,
                              updater);
  // Blocks on a promise until the reply callback fires and returns that reply. The label "third"
  // is refused by the ACL, while "main" is allowed.
  const auto call = [&](const char* name, const char* label = "main") {
    std::promise<app::CommandReply> reply;
    services.call(name, nlohmann::json::object(), {label, true},
                  [&reply](app::CommandReply answer) { reply.set_value(std::move(answer)); });
    return reply.get_future().get();
  };
  const auto refused = call("shell.updater.check", "third");
  EXPECT_FALSE(refused.resolved);
  EXPECT_EQ(refused.value, "Command shell.updater.check not allowed by ACL");
  // A refused command never reaches the feed.
  EXPECT_TRUE(server.feed_paths().empty());

  const auto checked = call("shell.updater.check");
  ASSERT_TRUE(checked.resolved) << checked.value;
  // The check reshapes the feed's fields: notes becomes body, pub_date becomes date, and the
  // running version is added as currentVersion.
  EXPECT_EQ(checked.value.dump(),
            R"({"version":"0.12.0","currentVersion":"0.11.1","date":"2025-05-01T10:00:00Z","body":"Chapters open faster."})");
  EXPECT_EQ(server.feed_paths(),
            std::vector<std::string>{"/download/app/desktop/update/" + std::string(platform::updater::build_target()) +
                                     "/0.11.1"});
  EXPECT_EQ(program.content(), "the running program") << "a check changes nothing";

  const auto installed = call("shell.updater.download_and_install");
  ASSERT_TRUE(installed.resolved) << installed.value;
  EXPECT_EQ(installed.value, nullptr);
  EXPECT_EQ(program.content(), new_program);
  // The mode is masked with perms::all and compared with the mode InstalledProgram set, so the
  // installed file keeps the old file's permissions.
  EXPECT_EQ(fs::status(program.path()).permissions() & fs::perms::all,
            fs::perms::owner_all | fs::perms::group_read | fs::perms::group_exec);
  // Only the program file is left in the folder: the install leaves no extra file beside it.
  EXPECT_EQ(program.files_in_folder(), std::vector<std::string>{"velkora-inkarn"});

  // The update is used up: installing again needs a new download.
  const auto again = updater->call("install");
  ASSERT_FALSE(again);
  EXPECT_EQ(again.error().user_message(), "no verified update to install: download it first");
}

// The whole road in a running program: check, download and install over
// the program file, then restart, which runs the new program.
TEST(Updater, ARestartAfterTheInstallRunsTheNewProgram) {
  const MinisignSigner maker;
  ReleaseServer server;
  test_support::TempFolder folder;
  const fs::path installed = folder.path() / "velkora-inkarn";
  // Copies the real program so that its file can be replaced without touching the build output.
  fs::copy_file(VELKORA_BINARY, installed);
  // The next version announces itself the way the program does, then waits.
  const std::string next_version =
      "#!/bin/sh\necho \"Velkora Inkarn is serving at http://127.0.0.1:1/#key=next-version\"\nexec sleep 60\n";
  server.offer("0.12.0", maker.sign(next_version), next_version);

  // VELKORA_API_URL points the program's feed at this server, and the public key makes it trust
  // maker's signatures.
  test_support::ServedProgram program(
      {{"VELKORA_API_URL", server.origin() + "/"},
       {"VELKORA_UPDATER_PUBLIC_KEY", test_support::base64_of(maker.public_key_text())}},
      installed.string());
  ASSERT_GT(program.port(), 0) << program.first_line();
  const auto checked = program.call("shell.updater.check");
  ASSERT_EQ(checked.status, 200) << checked.raw;
  EXPECT_EQ(checked.body["version"], "0.12.0");
  const auto done = program.call("shell.updater.download_and_install");
  ASSERT_EQ(done.status, 200) << done.raw;

  std::ifstream file(installed, std::ios::binary);
  std::stringstream content;
  content << file.rdbuf();
  EXPECT_EQ(content.str(), next_version);

  program.call("shell.process.restart");
  // The restart must start whatever now sits at the installed path. The key "next-version" can
  // only come from the downloaded script.
  ASSERT_TRUE(program.read_address(std::chrono::seconds(30))) << program.first_line();
  EXPECT_EQ(program.key(), "next-version");
}

TEST(Updater, RefusesAReleaseThatDoesNotVerifyAndWritesNothing) {
  const MinisignSigner maker;
  const MinisignSigner stranger;
  struct Case {
    const char* name;
    std::string signature;  // the signature text the feed carries
    std::string served;     // what the download gives
    const MinisignSigner* trusted;
    std::string refusal;
  };
  const std::string signed_program = maker.sign(new_program);
  // Case one: the signature fits new_program, but the served file has extra bytes. Case two: the
  // signature is valid but checked against another key. Case three: the signature text lacks
  // minisign's four-line layout.
  const Case cases[] = {
      {"a tampered file", signed_program, new_program + "rm -rf ~\n", &maker,
       "the update is refused: the signature does not verify"},
      {"a key the release was not signed for", signed_program, new_program, &stranger,
       "the update is refused: the signature was made with another key"},
      {"a malformed signature", "untrusted comment: x\nnot a signature\n", new_program, &maker,
       "the update is refused: malformed signature: expected four lines with their two comments"},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    ReleaseServer server;
    InstalledProgram program;
    server.offer("0.12.0", c.signature, c.served);
    app::UpdaterService updater(settings_for(server, program, *c.trusted));
    // The feed is well formed in every case, so the check succeeds and the refusal only comes at
    // download time.
    ASSERT_TRUE(updater.call("check"));

    const auto downloaded = updater.call("download");
    ASSERT_FALSE(downloaded);
    EXPECT_EQ(downloaded.error().user_message(), c.refusal);
    const auto installed = updater.call("install");
    ASSERT_FALSE(installed);
    // A refused download stores nothing, so install has nothing to take.
    EXPECT_EQ(installed.error().user_message(), "no verified update to install: download it first");
    const auto both = updater.call("download_and_install");
    ASSERT_FALSE(both);
    EXPECT_EQ(both.error().user_message(), c.refusal);

    // The program and its folder are left as they were, with no partial or temporary file.
    EXPECT_EQ(program.content(), "the running program");
    EXPECT_EQ(program.files_in_folder(), std::vector<std::string>{"velkora-inkarn"});
  }

  // A signature the feed did not wrap in base64 is refused before any download.
  ReleaseServer server;
  InstalledProgram program;
  // The minisign text is sent as-is instead of base64, and the updater must notice this before
  // fetching anything.
  server.answer_feed(200, nlohmann::json{{"version", "0.12.0"},
                                         {"url", server.origin() + "/files/latest"},
                                         {"signature", signed_program}}
                              .dump());
  app::UpdaterService updater(settings_for(server, program, maker));
  ASSERT_TRUE(updater.call("check"));
  const auto downloaded = updater.call("download_and_install");
  ASSERT_FALSE(downloaded);
  EXPECT_TRUE(downloaded.error().user_message().starts_with("the update is refused: not base64")) << downloaded.error().user_message();
  // Zero downloads proves the refusal happened before the file was requested.
  EXPECT_EQ(server.downloads(), 0);
  EXPECT_EQ(program.content(), "the running program");
}

TEST(Updater, FeedAnswersThatOfferNoUpdate) {
  const MinisignSigner maker;
  struct Case {
    const char* name;
    int status;
    nlohmann::json body;  // null: no body
    std::string failure;  // empty: the check answers null
  };
  // The url and signature here are never used: no case offers a newer version that parses, so
  // nothing is downloaded.
  const auto release = [](const char* version) {
    return nlohmann::json{{"version", version}, {"url", "http://127.0.0.1:1/x"}, {"signature", "eA=="}};
  };
  const Case cases[] = {
      {"nothing newer", 204, nullptr, ""},
      {"the running version", 200, release("0.11.1"), ""},
      {"an older version", 200, release("0.9.7"), ""},
      {"a failing feed", 500, nullptr, "the release feed answered status 500"},
      {"not a release", 200, "just text", "the release feed's answer is not a JSON object"},
      {"no address", 200, {{"version", "0.12.0"}, {"signature", "eA=="}}, "the release feed's answer has no `url`"},
      {"a version that does not parse", 200, release("soon"), "the release feed's version does not parse: soon"},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    ReleaseServer server;
    InstalledProgram program;
    // A null body becomes an empty string, which the feed handler sends without content.
    server.answer_feed(c.status, c.body.is_null() ? "" : c.body.dump());
    app::UpdaterService updater(settings_for(server, program, maker));
    const auto checked = updater.call("check");
    if (c.failure.empty()) {
      ASSERT_TRUE(checked) << checked.error().user_message();
      EXPECT_EQ(*checked, nullptr);
    } else {
      ASSERT_FALSE(checked);
      EXPECT_EQ(checked.error().user_message(), c.failure);
    }
    const auto downloaded = updater.call("download");
    ASSERT_FALSE(downloaded);
    // Whether the check found nothing or failed, no update is kept, so download asks for a check
    // first.
    EXPECT_EQ(downloaded.error().user_message(), "no update to download: check for one first");
    EXPECT_EQ(server.downloads(), 0);
  }
}

}  // namespace
