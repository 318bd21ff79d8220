// Applying the server's records of a book through the command road: the
// local book converges on what was sent (rewritten in place or added),
// applying the same set twice changes nothing and answers the same, and a
// refusal or a failure halfway leaves the book as it was.
#include <gtest/gtest.h>

#include "domains/exchange/book_set_fixture.hpp"

namespace book_apply_test {

using exchange_test::data;
using exchange_test::in_one_order;
using exchange_test::Json;
using exchange_test::paragraph;
using exchange_test::whole_book;
using test_support::SignedInUser;

Json gathered(SignedInUser& user, const std::string& book = "b1") {
  return user.ok("upload_book_to_server", Json{{"bookId", book}}.dump());
}

// A set of only the book's id and `lists`, as the server sends its newer
// records.
Json only(const Json& whole, std::initializer_list<const char*> lists) {
  Json set = whole;
  for (auto& [key, list] : set.items()) {
    if (key == "velkBooks") continue;
    if (std::find_if(lists.begin(), lists.end(), [&](const char* kept) { return key == kept; }) == lists.end()) {
      list = Json::array();
    }
  }
  return set;
}

// The server's newer state of the book: changed texts and links in every
// kind of record, a new chapter with a version, an act summary and a
// version known here under other ids, a note of neither owner.
Json server_changes() {
  Json set = whole_book();
  set["chapters"][1]["title"] = "Un, repris";
  set["chapters"][1]["words_count"] = 1500;
  set["chapters"].push_back({{"chapter_id", "c3"}, {"book_id", "b1"}, {"author_id", "user-1"}, {"title", "Trois"},
                             {"hashed_title", std::string(64, '3')}, {"words_count", 10}, {"chapter_order", 3},
                             {"last_update", 1800000000}});
  set["chapterContents"][0]["content"] = paragraph("brouillon repris");
  set["chapterContents"][3]["content_id"] = "server-k21";  // chapter c2, version 1, known here as k21
  set["chapterContents"].push_back({{"content_id", "k31"}, {"chapter_id", "c3"}, {"author_id", "user-1"},
                                    {"version", 1}, {"content", paragraph("trois")}, {"words_count", 1},
                                    {"time_on_it", 0}, {"last_update", 1800000000}});
  set["chapterInfos"][0]["act_id"] = nullptr;  // the link moved off the act
  set["chapterInfos"][0]["incident_id"] = "i1";
  set["actSummaries"][0]["act_sum_id"] = "server-as1";  // act 1, known here as as1
  set["actSummaries"][0]["summary"] = "Acte un, repris.";
  set["characters"][0]["status"] = "morte";
  set["characterAttributes"][1]["attribute_value"] = "obstinée";
  set["aiGuideLine"][0]["tone"] = "clair";
  set["guideLine"][0]["atmosphere"] = "brumeuse";
  set["worlds"][0]["politics"] = "Un conseil.";
  set["worldElements"][1]["element_type"] = 3;
  set["locations"][0]["loc_name"] = "Le vieux port";
  set["locationElements"][1]["element_description"] = "Éteint.";
  set["locationSubElements"][0]["sub_elem_name"] = "Cale sèche";
  set["spells"][0]["power_level"] = "grand";
  set["spellTags"][1]["color"] = "#112233";
  set["noteTags"][0]["name"] = "relu";
  set["notes"][1]["content"] = "Plus vide.";
  set["notes"].push_back({{"note_id", "n3"}, {"user_id", "user-1"}, {"title", "Sans maître"},
                          {"title_hash", std::string(64, 'x')}, {"last_update", 1800000000}});
  set["bookTools"][0]["spells_enabled"] = 1;
  for (auto& [key, list] : set.items()) {
    if (key == "velkBooks") continue;  // the book row only names the book
    for (auto& record : list) record["last_update"] = 1800000000;
  }
  return set;
}

// What gathering the book answers once the changes are applied: the sent
// set, with the owner the note of neither owner was given.
Json after_changes() {
  Json expected = server_changes();
  for (auto& note : expected["notes"]) {
    if (note["note_id"] == "n3") {
      note["book_id"] = "b1";
      note["series_id"] = nullptr;
      note["content"] = nullptr;
      note["tags"] = nullptr;
    }
  }
  return expected;
}

TEST(BookApply, TheLocalBookConvergesOnTheServersRecordsAndASecondApplyChangesNothing) {
  SignedInUser user;
  ASSERT_EQ(user.ok("sync_save_book", data(whole_book()).dump()), true);
  user.run_sql("UPDATE book_chapter_content SET time_on_it=77 WHERE content_id='k12'");
  user.run_sql("INSERT INTO book_series (series_id, user_id, name, hashed_name) VALUES ('s1', 'user-1', 'S', 'h');"
               "INSERT INTO series_spells (spell_id, series_id, user_id, name, name_hash) "
               "VALUES ('ss1', 's1', 'user-1', 'x', 'x');"
               "UPDATE book_spells SET series_spell_id='ss1' WHERE spell_id='sp1';");

  const Json changes = server_changes();
  EXPECT_EQ(user.ok("sync_book_to_client", data(changes).dump()), true);
  const Json first = gathered(user);
  Json expected = after_changes();
  expected["chapterContents"][0]["time_on_it"] = 77;  // the time spent does not travel
  EXPECT_EQ(in_one_order(first), in_one_order(expected));
  // No second row for a version or an act known under another id; what does
  // not travel stays.
  EXPECT_EQ(user.rows("SELECT COUNT(*) FROM book_chapter_content WHERE chapter_id='c2'")[0][0], 1);
  EXPECT_EQ(user.rows("SELECT COUNT(*) FROM book_act_summaries WHERE act_index=1")[0][0], 1);
  EXPECT_EQ(user.rows("SELECT time_on_it FROM book_chapter_content WHERE content_id='k12'")[0][0], 77);
  EXPECT_EQ(user.rows("SELECT series_spell_id FROM book_spells WHERE spell_id='sp1'")[0][0], "ss1");
  EXPECT_EQ(user.rows("SELECT act_id FROM book_chapter_infos WHERE chapter_info_id='ci1'")[0][0], nullptr);

  EXPECT_EQ(user.ok("sync_book_to_client", data(changes).dump()), true);
  EXPECT_EQ(in_one_order(gathered(user)), in_one_order(first));
  EXPECT_EQ(user.rows("SELECT COUNT(*) FROM notes")[0][0], 3);
}

// Sets that are refused or answered false leave the book as it was.
TEST(BookApply, RefusalsChangeNothing) {
  struct Case {
    const char* what;
    Json (*set)();
    const char* refusal;  // null: the answer is false
  };
  const Case cases[] = {
      {"no book named",
       [] {
         Json set = server_changes();
         set["velkBooks"] = Json::array();
         return set;
       },
       nullptr},
      {"a book not stored here", [] { return whole_book("elsewhere"); }, "Livre non trouvé."},
      {"a chapter of another book",
       [] {
         Json set = only(server_changes(), {"chapters"});
         set["chapters"][0]["book_id"] = "b2";
         return set;
       },
       "Un élément de l'ensemble appartient à un autre livre."},
      {"a chapter whose id a chapter of another book holds",
       [] {
         Json set = only(server_changes(), {"chapters"});
         set["chapters"][3]["chapter_id"] = "other-chapter";
         return set;
       },
       "Un élément de l'ensemble appartient à un autre livre."},
      {"an attribute of a character of another book",
       [] {
         Json set = only(server_changes(), {"characterAttributes"});
         set["characterAttributes"][0]["character_id"] = "other-character";
         return set;
       },
       "Un élément de l'ensemble appartient à un autre livre."},
      {"a note of another book",
       [] {
         Json set = only(server_changes(), {"notes"});
         set["notes"][0]["book_id"] = "b2";
         return set;
       },
       "Un élément de l'ensemble appartient à un autre livre."},
      {"a sub-element under an element of another book",
       [] {
         Json set = only(server_changes(), {"locationSubElements"});
         set["locationSubElements"][0]["element_id"] = "other-element";
         return set;
       },
       "Un élément de l'ensemble appartient à un autre livre."},
  };
  for (const auto& each : cases) {
    SCOPED_TRACE(each.what);
    SignedInUser user;
    ASSERT_EQ(user.ok("sync_save_book", data(whole_book()).dump()), true);
    Json other = whole_book("b2");
    other["chapters"] = Json::array({{{"chapter_id", "other-chapter"}, {"book_id", "b2"}, {"author_id", "user-1"},
                                      {"title", "Ailleurs"}, {"hashed_title", std::string(64, 'o')},
                                      {"words_count", 0}, {"chapter_order", 1}, {"last_update", 1}}});
    other["characters"][0]["character_id"] = "other-character";
    other["characterAttributes"] = Json::array();
    other["locationElements"][0]["element_id"] = "other-element";
    other["locationElements"].erase(1);
    for (const char* list : {"chapterContents", "chapterInfos", "locationSubElements", "spells", "spellTags",
                             "notes", "noteTags", "incidents", "plotPoints", "issues", "actSummaries", "worlds",
                             "worldElements"}) {
      other[list] = Json::array();
    }
    other["locations"][0]["loc_id"] = "other-location";
    other["locationElements"][0]["location"] = "other-location";
    ASSERT_EQ(user.ok("sync_save_book", data(other).dump()), true);
    const Json before = gathered(user);
    const Json before_other = gathered(user, "b2");

    const Json set = each.set();
    if (each.refusal == nullptr) {
      EXPECT_EQ(user.ok("sync_book_to_client", data(set).dump()), false);
    } else {
      EXPECT_EQ(user.refused("sync_book_to_client", data(set).dump()), each.refusal);
    }
    EXPECT_EQ(in_one_order(gathered(user)), in_one_order(before));
    EXPECT_EQ(in_one_order(gathered(user, "b2")), in_one_order(before_other));
  }
}

// A write that fails halfway (a trigger refusing the notes, applied last)
// leaves nothing of the set; without it the same set applies whole.
TEST(BookApply, AnApplyThatFailsHalfwayLeavesNothing) {
  SignedInUser user;
  ASSERT_EQ(user.ok("sync_save_book", data(whole_book()).dump()), true);
  const Json before = gathered(user);
  user.run_sql(
      "CREATE TRIGGER refuse_notes BEFORE INSERT ON notes BEGIN SELECT RAISE(ABORT, 'refused'); END;");
  EXPECT_EQ(user.refused("sync_book_to_client", data(server_changes()).dump()), "Impossible d'insérer la note.");
  EXPECT_EQ(in_one_order(gathered(user)), in_one_order(before));

  user.run_sql("DROP TRIGGER refuse_notes;");
  EXPECT_EQ(user.ok("sync_book_to_client", data(server_changes()).dump()), true);
  EXPECT_EQ(in_one_order(gathered(user)), in_one_order(after_changes()));
}

}  // namespace book_apply_test
