// A whole-book record set holding every kind of record, as the server sends
// it: chapters in several versions, the story plan, characters with
// attributes, locations with elements and sub-elements, worlds with
// elements, spells and their tags, notes and their tags, both guidelines
// and the tool switches.
#pragma once

#include <algorithm>
#include <string>

#include "support/signed_in_user.hpp"

namespace exchange_test {

using test_support::Json;

// Builds a text of 64 copies of one character, so hash('a') is "aaa…a" (64 of them). The exchange
// test expects hashed_title back as exactly std::string(64, 'a'), which shows hashes are stored
// and returned as received and not recomputed. Each record uses its own character, so no two hash
// fields of the set collide.
inline std::string hash(char c) { return std::string(64, c); }

// Builds a one-paragraph editor document holding the given text. The exchange test decrypts stored
// chapter content, parses it and compares it with paragraph("brouillon"), so this shape must match
// what the fixture puts into record k12.
inline Json paragraph(const std::string& text) {
  // The text is spliced into raw JSON without escaping, so callers pass only texts without a
  // double quote or backslash; otherwise Json::parse throws before any test runs.
  return Json::parse(R"({"type":"doc","content":[{"type":"paragraph","content":[{"type":"text","text":")" + text +
                     R"("}]}]})");
}

// Every book_id is filled from book, and every author_id and user_id from user. whole_book("b1",
// "someone-else") lets a test show that owners become the signed-in user. whole_book("b2") gives a
// second book whose record ids (c1, sp1, n1…) are the same as b1's, which the spell test relies on
// to hit an id another book already holds.
inline Json whole_book(const std::string& book = "b1", const std::string& user = "user-1") {
  // Tests index fixed positions in these lists, such as chapters[2], chapterContents[0],
  // characterAttributes[1], locationElements[1], spellTags[1], notes[1] and noteTags[0], so
  // dropping records breaks them. The variety is deliberate and checked: k12 and k13 hold
  // documents, k15 holds null (expected back as SQL NULL), and k21 holds a plain HTML string.
  // Empty strings and nulls are mixed so both forms make the round trip. The large-book test
  // empties every list except velkBooks and keeps this book row.
  Json set = {
      {"velkBooks",
       {{{"book_id", book}, {"author_id", user}, {"title", "Le Livre"}, {"hashed_title", hash('a')},
         {"sub_title", ""}, {"hashed_sub_title", nullptr}, {"summary", "Un résumé."}, {"serie_id", nullptr},
         {"desired_release_date", "2027-03"}, {"desired_word_count", 90000}, {"words_count", 1200},
         {"last_update", 1700000000}, {"cover_image", nullptr}}}},
      {"actSummaries",
       {{{"act_sum_id", "as1"}, {"book_id", book}, {"user_id", user}, {"act_index", 1}, {"last_update", 1700000001},
         {"summary", "Acte un."}},
        {{"act_sum_id", "as2"}, {"book_id", book}, {"user_id", user}, {"act_index", 2}, {"last_update", 1700000001},
         {"summary", nullptr}}}},
      {"aiGuideLine",
       {{{"user_id", user}, {"book_id", book}, {"global_resume", "Tout."}, {"themes", "La mer"}, {"verbe_tense", 1},
         {"narrative_type", nullptr}, {"langue", 2}, {"dialogue_type", nullptr}, {"tone", "sombre"},
         {"atmosphere", nullptr}, {"current_resume", ""}, {"last_update", 1700000002}}}},
      {"chapters",
       {{{"chapter_id", "c0"}, {"book_id", book}, {"author_id", user}, {"title", "Fiche"}, {"hashed_title", hash('0')},
         {"words_count", nullptr}, {"chapter_order", -1}, {"last_update", 1700000003}},
        {{"chapter_id", "c1"}, {"book_id", book}, {"author_id", user}, {"title", "Un"}, {"hashed_title", hash('1')},
         {"words_count", 1200}, {"chapter_order", 1}, {"last_update", 1700000003}},
        {{"chapter_id", "c2"}, {"book_id", book}, {"author_id", user}, {"title", "Deux"}, {"hashed_title", hash('2')},
         {"words_count", 3}, {"chapter_order", 2}, {"last_update", 1700000003}}}},
      {"chapterContents",
       {{{"content_id", "k12"}, {"chapter_id", "c1"}, {"author_id", user}, {"version", 2},
         {"content", paragraph("brouillon")}, {"words_count", 1}, {"time_on_it", 60}, {"last_update", 1700000004}},
        {{"content_id", "k13"}, {"chapter_id", "c1"}, {"author_id", user}, {"version", 3},
         {"content", paragraph("affiné")}, {"words_count", 1}, {"time_on_it", 0}, {"last_update", 1700000004}},
        {{"content_id", "k15"}, {"chapter_id", "c1"}, {"author_id", user}, {"version", 5}, {"content", nullptr},
         {"words_count", 0}, {"time_on_it", 0}, {"last_update", 1700000004}},
        {{"content_id", "k21"}, {"chapter_id", "c2"}, {"author_id", user}, {"version", 1},
         {"content", "<p>un vieux texte</p>"}, {"words_count", 3}, {"time_on_it", 5}, {"last_update", 1700000004}}}},
      {"chapterInfos",
       {{{"chapter_info_id", "ci1"}, {"chapter_id", "c1"}, {"act_id", 1}, {"incident_id", nullptr},
         {"plot_point_id", nullptr}, {"book_id", book}, {"author_id", user}, {"summary", "Ouverture"},
         {"goal", nullptr}, {"last_update", 1700000005}},
        {{"chapter_info_id", "ci2"}, {"chapter_id", "c2"}, {"act_id", nullptr}, {"incident_id", "i1"},
         {"plot_point_id", nullptr}, {"book_id", book}, {"author_id", user}, {"summary", nullptr},
         {"goal", "Choquer"}, {"last_update", 1700000005}}}},
      {"characters",
       {{{"character_id", "ch1"}, {"book_id", book}, {"user_id", user}, {"first_name", "Ana"}, {"last_name", "Vel"},
         {"nickname", nullptr}, {"age", "31"}, {"gender", nullptr}, {"species", "humaine"}, {"nationality", nullptr},
         {"status", nullptr}, {"category", "principal"}, {"title", nullptr}, {"image", nullptr}, {"role", "héroïne"},
         {"biography", "Née au port."}, {"history", nullptr}, {"speech_pattern", nullptr}, {"catchphrase", nullptr},
         {"residence", nullptr}, {"notes", ""}, {"color", "#aa3366"}, {"last_update", 1700000006}}}},
      {"characterAttributes",
       {{{"attr_id", "at1"}, {"character_id", "ch1"}, {"user_id", user}, {"attribute_name", "qualities"},
         {"attribute_value", "tenace"}, {"last_update", 1700000006}},
        {{"attr_id", "at2"}, {"character_id", "ch1"}, {"user_id", user}, {"attribute_name", "weaknesses"},
         {"attribute_value", "têtue"}, {"last_update", 1700000006}}}},
      {"guideLine",
       {{{"user_id", user}, {"book_id", book}, {"tone", "grave"}, {"atmosphere", nullptr}, {"writing_style", "sec"},
         {"themes", nullptr}, {"symbolism", nullptr}, {"motifs", nullptr}, {"narrative_voice", "je"},
         {"pacing", nullptr}, {"intended_audience", nullptr}, {"key_messages", nullptr}, {"last_update", 1700000007}}}},
      {"incidents",
       {{{"incident_id", "i1"}, {"author_id", user}, {"book_id", book}, {"title", "Naufrage"},
         {"hashed_title", hash('i')}, {"summary", "Le bateau coule."}, {"last_update", 1700000008}}}},
      {"issues",
       {{{"issue_id", "is1"}, {"author_id", user}, {"book_id", book}, {"name", "Qui ment ?"},
         {"hashed_issue_name", hash('s')}, {"last_update", 1700000009}}}},
      {"plotPoints",
       {{{"plot_point_id", "p1"}, {"title", "Retour"}, {"hashed_title", hash('p')}, {"summary", nullptr},
         {"linked_incident_id", "i1"}, {"author_id", user}, {"book_id", book}, {"last_update", 1700000010}}}},
      {"worlds",
       {{{"world_id", "w1"}, {"name", "Aerth"}, {"hashed_name", hash('w')}, {"author_id", user}, {"book_id", book},
         {"history", "Jadis."}, {"politics", nullptr}, {"economy", ""}, {"religion", nullptr},
         {"languages", "vieux parler"}, {"last_update", 1700000011}}}},
      {"worldElements",
       {{{"element_id", "we1"}, {"world_id", "w1"}, {"user_id", user}, {"element_type", 1}, {"name", "Loi du sel"},
         {"original_name", "loi du sel"}, {"description", "Nul ne vend le sel."}, {"last_update", 1700000012}},
        {{"element_id", "we2"}, {"world_id", "w1"}, {"user_id", user}, {"element_type", 99}, {"name", "Brume"},
         {"original_name", "brume"}, {"description", nullptr}, {"last_update", 1700000012}}}},
      {"bookTools",
       {{{"book_id", book}, {"user_id", user}, {"characters_enabled", 1}, {"worlds_enabled", 1},
         {"locations_enabled", 0}, {"spells_enabled", 0}, {"notes_enabled", 1}, {"last_update", 1700000013}}}},
      {"locations",
       {{{"loc_id", "l1"}, {"book_id", book}, {"user_id", user}, {"loc_name", "Le port"},
         {"loc_original_name", hash('l')}, {"last_update", 1700000014}}}},
      {"locationElements",
       {{{"element_id", "le1"}, {"location", "l1"}, {"user_id", user}, {"element_name", "Quai"},
         {"original_name", "quai"}, {"element_description", "Pierre noire."}, {"last_update", 1700000015}},
        {{"element_id", "le2"}, {"location", "l1"}, {"user_id", user}, {"element_name", "Phare"},
         {"original_name", "phare"}, {"element_description", nullptr}, {"last_update", 1700000015}}}},
      {"locationSubElements",
       {{{"sub_element_id", "ls1"}, {"element_id", "le1"}, {"user_id", user}, {"sub_elem_name", "Cale"},
         {"original_name", "cale"}, {"sub_elem_description", ""}, {"last_update", 1700000016}}}},
      {"spells",
       {{{"spell_id", "sp1"}, {"book_id", book}, {"user_id", user}, {"name", "Marée"}, {"name_hash", hash('m')},
         {"description", "Appelle la mer."}, {"appearance", ""}, {"tags", R"(["st1"])"}, {"power_level", nullptr},
         {"components", "sel"}, {"limitations", nullptr}, {"notes", nullptr}, {"last_update", 1700000017}}}},
      {"spellTags",
       {{{"tag_id", "st1"}, {"book_id", book}, {"user_id", user}, {"name", "Eau"}, {"name_hash", hash('e')},
         {"color", "#3366aa"}, {"last_update", 1700000018}},
        {{"tag_id", "st2"}, {"book_id", book}, {"user_id", user}, {"name", "Feu"}, {"name_hash", hash('f')},
         {"color", nullptr}, {"last_update", 1700000018}}}},
      {"notes",
       {{{"note_id", "n1"}, {"book_id", book}, {"series_id", nullptr}, {"user_id", user}, {"title", "Idée"},
         {"title_hash", hash('n')}, {"content", "Le phare ment."}, {"tags", R"(["nt1"])"},
         {"last_update", 1700000019}},
        {{"note_id", "n2"}, {"book_id", book}, {"series_id", nullptr}, {"user_id", user}, {"title", "Vide"},
         {"title_hash", hash('v')}, {"content", nullptr}, {"tags", nullptr}, {"last_update", 1700000019}}}},
      {"noteTags",
       {{{"tag_id", "nt1"}, {"book_id", book}, {"series_id", nullptr}, {"user_id", user}, {"name", "à revoir"},
         {"name_hash", hash('t')}, {"color", "#aa0000"}, {"last_update", 1700000020}}}},
  };
  // Each call builds a new set, so a test may change its copy without touching another test's.
  return set;
}

// The set with each list's records in one order, whatever order the reads
// yield them in (no read orders its rows).
inline Json in_one_order(Json set) {
  // The set arrives by value, so the caller's copy keeps its order. Every top-level value is
  // expected to be an array of records, as whole_book and the gathered sets give.
  for (auto& [key, list] : set.items()) {
    // Records are ordered by their serialized text. Json keeps object keys sorted, so a record's
    // dump is deterministic and equal records give equal strings. Two gathers of the same rows
    // therefore compare equal whatever row order the database yields. For the chapters, each dump
    // starts with "author_id", then "book_id", then "chapter_id". The first two are the same for
    // every chapter, so c0, c1 and c2 end up ordered by chapter_id.
    std::sort(list.begin(), list.end(), [](const Json& a, const Json& b) { return a.dump() < b.dump(); });
  }
  // The result is only for comparison, since list order no longer reflects anything read from the
  // database.
  return set;
}

// Wraps the set under the "data" argument that sync_save_book reads. A refused argument shows up
// in the messages as "invalid args `data` for command `sync_save_book`", which the refusal tests
// expect word for word.
inline Json data(const Json& set) { return Json{{"data", set}}; }

}  // namespace exchange_test
