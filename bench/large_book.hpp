// A synthetic large book as the server sends it, shared by the exchange
// and synchronisation benchmarks: 200 chapters with 3 versions of about
// 20 KB each, and 100 characters with 290 attributes each (about 30,000
// rows).
#pragma once

#include <string>

#include <nlohmann/json.hpp>

namespace large_book_fixture {

using nlohmann::json;

// The one author and user id of every row, and the session user of the benchmarks.
inline constexpr const char* user = "bench-user";
// Gives row_count = 1 + 200 × (1 + 3) + 100 × (1 + 290) = 29,901 rows per book.
inline constexpr int chapter_count = 200;
inline constexpr int version_count = 3;
inline constexpr int character_count = 100;
inline constexpr int attributes_per_character = 290;

// About 20 KB of editor JSON.
inline json twenty_kilobytes(int seed) {
  // Forty paragraphs of 70 words, 2,800 words in all, which matches the words_count below. Two
  // words in three are "rivière ", and the seed shifts which ones.
  json paragraphs = json::array();
  for (int p = 0; p < 40; ++p) {
    std::string text;
    for (int w = 0; w < 70; ++w) text += (w + p + seed) % 3 ? "rivière " : "ombre ";
    paragraphs.push_back({{"type", "paragraph"}, {"content", {{{"type", "text"}, {"text", text}}}}});
  }
  return {{"type", "doc"}, {"content", paragraphs}};
}

// All ids derive from `book`: "b0" gives chapters "b0-c5", contents "b0-c5-v2", characters "b0-p7"
// and attributes "b0-p7-a12".
inline json large_book(const std::string& book) {
  // Every list is created first, so the set carries all 22 keys even where the book has no rows.
  json set = json::object();
  for (const char* list : {"velkBooks", "actSummaries", "aiGuideLine", "chapters", "chapterContents",
                           "chapterInfos", "characters", "characterAttributes", "guideLine", "incidents", "issues",
                           "locations", "plotPoints", "worlds", "worldElements", "locationElements",
                           "locationSubElements", "bookTools", "spells", "spellTags", "notes", "noteTags"}) {
    set[list] = json::array();
  }
  set["velkBooks"].push_back({{"book_id", book}, {"author_id", user}, {"title", "Grand livre"},
                              {"hashed_title", std::string(64, 'a')}, {"last_update", 1}});
  for (int c = 0; c < chapter_count; ++c) {
    const std::string chapter = book + "-c" + std::to_string(c);
    set["chapters"].push_back({{"chapter_id", chapter}, {"book_id", book}, {"author_id", user},
                               {"title", "Chapitre " + std::to_string(c)}, {"hashed_title", std::string(64, 'c')},
                               {"chapter_order", c}, {"last_update", 1}});
    // Versions run from 1 to 3. The seed c + v means chapter c's version 2 has the same text as
    // chapter c + 1's version 1.
    for (int v = 1; v <= version_count; ++v) {
      set["chapterContents"].push_back({{"content_id", chapter + "-v" + std::to_string(v)}, {"chapter_id", chapter},
                                        {"author_id", user}, {"version", v}, {"content", twenty_kilobytes(c + v)},
                                        {"words_count", 2800}, {"time_on_it", 0}, {"last_update", 1}});
    }
  }
  for (int c = 0; c < character_count; ++c) {
    const std::string character = book + "-p" + std::to_string(c);
    set["characters"].push_back({{"character_id", character}, {"book_id", book}, {"user_id", user},
                                 {"first_name", "Nom " + std::to_string(c)}, {"category", "secondaire"},
                                 {"last_update", 1}});
    // 100 × 290 = 29,000 attribute rows, most of the book's row count.
    for (int a = 0; a < attributes_per_character; ++a) {
      set["characterAttributes"].push_back({{"attr_id", character + "-a" + std::to_string(a)},
                                            {"character_id", character}, {"user_id", user},
                                            {"attribute_name", "qualities"},
                                            {"attribute_value", "une qualité " + std::to_string(a)},
                                            {"last_update", 1}});
    }
  }
  return set;
}

// Rows of one large book.
inline constexpr int row_count =
    1 + chapter_count * (1 + version_count) + character_count * (1 + attributes_per_character);

}  // namespace large_book_fixture
