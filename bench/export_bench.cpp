// Exporting a book of 300,000 words (30 chapters of 10,000) to each format,
// next to the bare text work every export does first in the same run: each
// stored document parsed, rendered to HTML and turned into plain text.
// Read the ratios, not the times. Each export also reports the heap it had
// in use at its peak, against the size of the book's plain text.
#include <benchmark/benchmark.h>

#include <filesystem>

#include "app/command_table.hpp"
#include "crypto/encryption.hpp"
#include "crypto/key_manager.hpp"
#include "db/schema.hpp"
#include "domains/book/complete_book.hpp"
#include "domains/chapter/tip_tap_to_html.hpp"
#include "domains/chapter_content/document_text.hpp"
#include "domains/export/docx_writer.hpp"
#include "domains/export/epub_writer.hpp"
#include "domains/export/pdf_writer.hpp"
#include "heap_peak.hpp"
#include "helpers/html_to_text.hpp"
#include "helpers/ids.hpp"
#include "platform/allocator.hpp"
#include "platform/keychain.hpp"

namespace {

using nlohmann::json;

constexpr const char* user = "bench-user";
constexpr int chapters = 30;

// 200 paragraphs of 50 words, every tenth word bold or italic, as the
// editor writes them; `seed` varies the words from chapter to chapter.
json ten_thousand_words(int seed) {
  static const char* words[] = {"lumière", "silence", "rivière", "ombre", "chemin",
                                "matin",   "pierre",  "vent",    "«",     "»"};
  json paragraphs = json::array();
  for (int p = 0; p < 200; ++p) {
    json runs = json::array();
    std::string plain;
    for (int w = 0; w < 50; ++w) {
      const std::string word = std::string(words[(seed + p * 50 + w) % 10]) + (w == 49 ? "." : " ");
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
      std::filesystem::temp_directory_path() / ("velkora-export-bench-" + helpers::create_unique_id());
  app::AppState state = app::make_app_state(folder);
  std::string book_id;
  domains::book::service::CompleteBookData book;
  std::size_t text_size = 0;

  World() {
    platform::keychain::use_in_memory_store_for_tests();
    shared::session::set_user(*state.session, user);
    (void)state.db->lock()->initialize(user);
    (void)db::schema::initialize_schema(conn());
    (void)crypto::key_manager::set_user_encryption_key(user, crypto::encryption::generate_user_encryption_key(user));
    (void)conn().execute_batch(
        "INSERT INTO velk_users (user_id, username, email, origin_email, origin_username) VALUES ('bench-user', '', "
        "'', '', '')");
    book_id =
        call("create_book", {{"title", "Trois cent mille mots"}, {"subTitle", "Banc d'essai"}}).get<std::string>();
    for (int c = 1; c <= chapters; ++c) {
      const auto chapter =
          call("add_chapter", {{"bookId", book_id}, {"title", "Chapitre " + std::to_string(c)}, {"chapterOrder", c}})
              .get<std::string>();
      call("save_chapter_content",
           {{"chapterId", chapter}, {"version", 2}, {"content", ten_thousand_words(c)}, {"totalWordCount", 60000}});
    }
    book = domains::book::service::complete_book_data(conn(), user, book_id, false).value();
    for (const auto& chapter : bare_text_work()) text_size += chapter.size();
  }
  ~World() { std::filesystem::remove_all(folder); }

  db::Connection& conn() { return **state.db->lock()->get_connection(user); }

  app::OrderedJson call(const std::string& name, const json& data) {
    app::CommandCall call{json{{"data", data}}};
    return app::dispatch_or_refuse(state, name, call).value;
  }

  // The text work alone, without the export's tag removal.
  std::vector<std::string> bare_text_work() const {
    namespace tip_tap = domains::chapter::service::tip_tap_to_html;
    std::vector<std::string> texts;
    for (const auto& chapter : book.chapters) {
      const auto document = domains::chapter_content::document_text::from_stored_text(chapter.content);
      texts.push_back(helpers::html_to_text(tip_tap::render_tip_tap_node(tip_tap::parse_node(document))));
    }
    return texts;
  }
};

World& world() {
  static World instance = [] {
    platform::allocator::keep_freed_memory_for_reuse();
    return World();
  }();
  return instance;
}

// Runs the work, then once more to measure its heap peak.
template <typename Work>
void measure(benchmark::State& loop, Work&& work) {
  auto& w = world();
  std::size_t output = 0;
  for (auto _ : loop) {
    auto result = work(w);
    output = result.size();
    benchmark::DoNotOptimize(result);
  }
  const long long peak = heap_peak::peak_during([&] { benchmark::DoNotOptimize(work(w)); });
  loop.counters["peak_MB"] = static_cast<double>(peak) / 1e6;
  loop.counters["peak_per_text"] = static_cast<double>(peak) / static_cast<double>(w.text_size);
  loop.counters["output_MB"] = static_cast<double>(output) / 1e6;
  loop.counters["text_MB"] = static_cast<double>(w.text_size) / 1e6;
}

void BareHtmlToText(benchmark::State& loop) {
  measure(loop, [](World& w) { return w.bare_text_work(); });
}
BENCHMARK(BareHtmlToText)->Unit(benchmark::kMillisecond)->UseRealTime();

void ExportPdf(benchmark::State& loop) {
  measure(loop, [](World& w) { return domains::book_export::transform_to_pdf(w.book).value(); });
}
BENCHMARK(ExportPdf)->Unit(benchmark::kMillisecond)->UseRealTime();

void ExportDocx(benchmark::State& loop) {
  measure(loop, [](World& w) { return domains::book_export::transform_to_docx(w.book).value(); });
}
BENCHMARK(ExportDocx)->Unit(benchmark::kMillisecond)->UseRealTime();

void ExportEpub(benchmark::State& loop) {
  measure(loop, [](World& w) { return domains::book_export::transform_to_epub(w.book, false).value(); });
}
BENCHMARK(ExportEpub)->Unit(benchmark::kMillisecond)->UseRealTime();

// The whole command: loading and decrypting the book, the PDF, and the
// answer as the JSON array of byte numbers the front door writes out.
void ExportBookCommandPdf(benchmark::State& loop) {
  measure(loop, [](World& w) { return w.call("export_book", {{"bookId", w.book_id}, {"format", "pdf"}}).dump(); });
}
BENCHMARK(ExportBookCommandPdf)->Unit(benchmark::kMillisecond)->UseRealTime();

}  // namespace

BENCHMARK_MAIN();
