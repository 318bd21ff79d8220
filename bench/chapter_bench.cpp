// Saving and reading back a 10,000-word chapter through the command road,
// next to the bare work it cannot avoid (encrypting the text, one UPDATE,
// one SELECT, decrypting) on the same database in the same run; and the
// conversion of that chapter to HTML. Read the ratios, not the times.
//
// The allocator is set up as the program sets it up at start-up.
#include <benchmark/benchmark.h>

#include <filesystem>

#include "app/command_table.hpp"
#include "crypto/encryption.hpp"
#include "crypto/key_manager.hpp"
#include "db/schema.hpp"
#include "domains/chapter/tip_tap_to_html.hpp"
#include "domains/chapter_content/document_text.hpp"
#include "helpers/ids.hpp"
#include "platform/allocator.hpp"
#include "platform/keychain.hpp"

namespace {

using nlohmann::json;

constexpr const char* user = "bench-user";

// 200 paragraphs of 50 words (about 60 KB of text), every tenth word bold or
// italic, as the editor writes them (about 150 KB of JSON).
json ten_thousand_words() {
  static const char* words[] = {"lumière", "silence", "rivière", "ombre", "chemin", "matin", "pierre", "vent"};
  json paragraphs = json::array();
  for (int p = 0; p < 200; ++p) {
    json runs = json::array();
    std::string plain;
    for (int w = 0; w < 50; ++w) {
      const std::string word = std::string(words[(p * 50 + w) % 8]) + (w == 49 ? "." : " ");
      if (w % 10 == 9) {
        if (!plain.empty()) runs.push_back({{"type", "text"}, {"text", plain}});
        plain.clear();
        runs.push_back({{"type", "text"}, {"text", word}, {"marks", {{{"type", w % 20 == 9 ? "bold" : "italic"}}}}});
      } else {
        plain += word;
      }
    }
    if (!plain.empty()) runs.push_back({{"type", "text"}, {"text", plain}});
    paragraphs.push_back({{"type", "paragraph"}, {"attrs", {{"textAlign", "justify"}}}, {"content", runs}});
  }
  return {{"type", "doc"}, {"content", paragraphs}};
}

struct World {
  std::filesystem::path folder =
      std::filesystem::temp_directory_path() / ("velkora-chapter-bench-" + helpers::create_unique_id());
  app::AppState state = app::make_app_state(folder);
  json document = ten_thousand_words();
  std::string document_text = domains::chapter_content::document_text::to_stored_text(document).value();
  std::string key;
  std::string chapter_id;

  World() {
    platform::keychain::use_in_memory_store_for_tests();
    shared::session::set_user(*state.session, user);
    (void)state.db->lock()->initialize(user);
    (void)db::schema::initialize_schema(conn());
    key = crypto::encryption::generate_user_encryption_key(user);
    (void)crypto::key_manager::set_user_encryption_key(user, key);
    (void)conn().execute_batch(
        "INSERT INTO velk_books (book_id, author_id, title, hashed_title) VALUES ('b', 'bench-user', 't', 'h')");
    app::CommandCall add{json::parse(R"({"data":{"bookId":"b","title":"Long","chapterOrder":1}})")};
    chapter_id = app::dispatch_or_refuse(state, "add_chapter", add).value.get<std::string>();
    app::CommandCall save{save_arguments(2)};
    (void)app::dispatch_or_refuse(state, "save_chapter_content", save);
  }
  ~World() { std::filesystem::remove_all(folder); }

  db::Connection& conn() { return **state.db->lock()->get_connection(user); }

  json save_arguments(int version) const {
    return {{"data",
             {{"chapterId", chapter_id}, {"version", version}, {"content", document}, {"totalWordCount", 60000}}}};
  }
};

World& world() {
  static World instance = [] {
    platform::allocator::keep_freed_memory_for_reuse();
    return World();
  }();
  return instance;
}

void BareEncryptUpdateSelectDecrypt(benchmark::State& loop) {
  auto& w = world();
  auto update = w.conn().prepare(
      "UPDATE book_chapter_content SET content=?1, words_count=?2, last_update=?3 WHERE chapter_id=?4 AND "
      "author_id=?5 AND version=?6");
  auto select =
      w.conn().prepare("SELECT content FROM book_chapter_content WHERE author_id=?1 AND chapter_id=?2 AND version=?3");
  for (auto _ : loop) {
    auto encrypted = crypto::encryption::encrypt_data_with_user_key(w.document_text, w.key);
    update->reset();
    update->bind(1, *encrypted).bind(2, 60000).bind(3, helpers::timestamp_in_seconds());
    update->bind(4, w.chapter_id).bind(5, user).bind(6, 2);
    (void)update->run();
    select->reset();
    select->bind(1, user).bind(2, w.chapter_id).bind(3, 2);
    (void)select->step();
    auto plain = crypto::encryption::decrypt_data_with_user_key(select->text(0), w.key);
    benchmark::DoNotOptimize(plain);
  }
  loop.SetBytesProcessed(static_cast<std::int64_t>(loop.iterations() * w.document_text.size()));
}
BENCHMARK(BareEncryptUpdateSelectDecrypt)->UseRealTime();

void SaveAndReadBackThroughCommands(benchmark::State& loop) {
  auto& w = world();
  const app::CommandCall read{json{{"data", {{"chapterId", w.chapter_id}, {"version", 2}}}}};
  std::optional<app::CommandCall> save;
  for (auto _ : loop) {
    // Each call arrives freshly parsed, as a front door hands it over, and
    // the front door disposes of it afterwards: neither is timed.
    loop.PauseTiming();
    save.emplace(app::CommandCall{w.save_arguments(2)});
    loop.ResumeTiming();
    auto saved = app::dispatch_or_refuse(w.state, "save_chapter_content", *save);
    benchmark::DoNotOptimize(saved);
    auto answer = app::dispatch_or_refuse(w.state, "get_chapter_content", read);
    benchmark::DoNotOptimize(answer);
    loop.PauseTiming();
    save.reset();
    loop.ResumeTiming();
  }
  loop.SetBytesProcessed(static_cast<std::int64_t>(loop.iterations() * w.document_text.size()));
}
BENCHMARK(SaveAndReadBackThroughCommands)->UseRealTime();

namespace tip_tap = domains::chapter::service::tip_tap_to_html;

// What the export does with a stored version: parse its text, then render.
void StoredTextToHtml(benchmark::State& loop) {
  auto& w = world();
  for (auto _ : loop) {
    auto html = tip_tap::render_tip_tap_node(tip_tap::parse_node(json::parse(w.document_text)));
    benchmark::DoNotOptimize(html);
  }
  loop.SetBytesProcessed(static_cast<std::int64_t>(loop.iterations() * w.document_text.size()));
}
BENCHMARK(StoredTextToHtml);

// The conversion alone, from the parsed JSON value.
void ParsedDocumentToHtml(benchmark::State& loop) {
  auto& w = world();
  for (auto _ : loop) {
    auto html = tip_tap::render_tip_tap_node(tip_tap::parse_node(w.document));
    benchmark::DoNotOptimize(html);
  }
  loop.SetBytesProcessed(static_cast<std::int64_t>(loop.iterations() * w.document_text.size()));
}
BENCHMARK(ParsedDocumentToHtml);

}  // namespace

BENCHMARK_MAIN();
