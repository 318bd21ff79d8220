/*
 * Checks that a brand-new database, built by the connection manager, initialize_schema and
 * run_migrations in that order, matches a stored text dump of sqlite_master and keeps its
 * constraints and cascades. dump_schema turns every sqlite_master row into a text block, so the
 * golden test and the rerun test both compare schemas as plain strings. The fixture gives each
 * test its own temporary folder and a migrated "writer" connection. The other tests insert small
 * chains of linked rows with raw SQL and count what a conflicting insert or a parent delete leaves
 * behind.
 */
#include "db/schema.hpp"

#include <gtest/gtest.h>

#include <cstdlib>
#include <fstream>
#include <sstream>

#include "db/connection.hpp"
#include "support/sqlite_queries.hpp"
#include "support/temp_folder.hpp"

namespace {

using test_support::query_integer;
using test_support::query_text;
using test_support::run_sql;

// Every schema object in creation order, one block per object.
std::string dump_schema(db::Connection& connection) {
  std::ostringstream dump;
  // Ordering by rowid makes the dump change when objects are created in another order, not only
  // when their SQL text changes.
  auto statement = connection.prepare("SELECT type, name, tbl_name, sql FROM sqlite_master ORDER BY rowid");
  // EXPECT rather than ASSERT, since ASSERT can only be used in functions returning void; a failed
  // prepare is still reported, the loop is then skipped and an empty dump is returned, which
  // differs from any golden file.
  EXPECT_TRUE(statement.has_value());
  while (statement) {
    auto row = statement->step();
    // A failed step and a step with no further row both end the dump.
    if (!row || !*row) break;
    // Each object gets a header line, then its SQL when it has any, then a blank line; a table
    // gives "-- table velk_users on velk_users" followed by its CREATE statement.
    dump << "-- " << statement->text(0) << ' ' << statement->text(1) << " on " << statement->text(2) << '\n';
    // The automatic indexes of keys and UNIQUE constraints have no text.
    if (!statement->is_null(3)) dump << statement->text(3) << ";\n";
    dump << '\n';
  }
  return dump.str();
}

// Member order matters: folder_ is declared before manager_, so the folder exists when manager_ is
// built from its path; connection_ stays null until SetUp fills it with the pointer the manager
// hands out.
class SchemaTest : public ::testing::Test {
 protected:
  void SetUp() override {
    // The ASSERTs stop the test at the first failing stage, so every test body runs on a schema
    // that went through setup and all migrations.
    ASSERT_TRUE(manager_.initialize("writer").has_value());
    connection_ = *manager_.get_connection("writer");
    ASSERT_TRUE(db::schema::initialize_schema(*connection_).has_value());
    ASSERT_TRUE(db::schema::run_migrations(*connection_).has_value());
  }

  // Only valid after SetUp has filled connection_.
  db::Connection& conn() { return *connection_; }

  test_support::TempFolder folder_;
  db::connection::DatabaseManager manager_{folder_.path()};
  db::Connection* connection_ = nullptr;
};

TEST_F(SchemaTest, FreshDatabaseMatchesTheGoldenSchema) {
  const auto golden_path = std::filesystem::path(VELKORA_TEST_DATA) / "schema" / "fresh_database.sql";
  const std::string actual = dump_schema(conn());
  // With VELKORA_UPDATE_GOLDEN set, the current dump is written over the golden file before it is
  // read back, so the comparison passes and the file holds the new schema; without it the file
  // must already exist or the ASSERT below stops the test.
  if (std::getenv("VELKORA_UPDATE_GOLDEN") != nullptr) std::ofstream(golden_path, std::ios::binary) << actual;
  // Binary mode on both the write and the read keeps line endings byte for byte, so the comparison
  // does not depend on newline translation.
  std::ifstream golden(golden_path, std::ios::binary);
  ASSERT_TRUE(golden) << golden_path;
  std::ostringstream expected;
  expected << golden.rdbuf();
  EXPECT_EQ(actual, expected.str());

  // The counts back up the text comparison; the index count skips rows whose sql is NULL, which
  // are the automatic indexes of keys and UNIQUE constraints.
  EXPECT_EQ(query_integer(conn(), "SELECT COUNT(*) FROM sqlite_master WHERE type='table'"), 43);
  EXPECT_EQ(query_integer(conn(), "SELECT COUNT(*) FROM sqlite_master WHERE type='index' AND sql IS NOT NULL"), 43);
  // user_version reports the migration level reached; journal_mode is kept in the database file
  // while foreign_keys is a per-connection switch, so the last check covers the connection the
  // manager handed out.
  EXPECT_EQ(query_integer(conn(), "PRAGMA user_version"), 5);
  EXPECT_EQ(query_text(conn(), "PRAGMA journal_mode"), "wal");
  EXPECT_EQ(query_integer(conn(), "PRAGMA foreign_keys"), 1);
}

// Both setup steps must be safe to repeat on a migrated database: the second pass may neither add,
// drop nor reorder any object, and user_version must stay where the first pass left it.
TEST_F(SchemaTest, RunningEverythingAgainChangesNothing) {
  const std::string before = dump_schema(conn());
  ASSERT_TRUE(db::schema::initialize_schema(conn()).has_value());
  ASSERT_TRUE(db::schema::run_migrations(conn()).has_value());
  EXPECT_EQ(dump_schema(conn()), before);
  EXPECT_EQ(query_integer(conn(), "PRAGMA user_version"), 5);
}

TEST_F(SchemaTest, ConstraintsAcceptAndRefuseAsTheFormatSays) {
  // Parent rows for the cases: a user, a book, a chapter, plus one book_tools row and one
  // guideline for the pair ('b', 'u') so the duplicate cases have a row to collide with.
  run_sql(conn(),
          "INSERT INTO velk_users (user_id, username, email, origin_email, origin_username) VALUES ('u', 'n', 'e', 'oe', 'on');"
          "INSERT INTO velk_books (book_id, author_id, title, hashed_title) VALUES ('b', 'u', 't', 'h');"
          "INSERT INTO book_chapters (chapter_id, book_id, author_id, title) VALUES ('c', 'b', 'u', 't');"
          "INSERT INTO book_tools (book_id, user_id) VALUES ('b', 'u');"
          "INSERT INTO book_guide_line (user_id, book_id) VALUES ('u', 'b');");
  struct Case {
    const char* what;
    const char* sql;
    bool accepted;
  };
  // Each case runs on its own and accepted ones stay in the database. The refused series of
  // 'ghost' comes before the accepted one with the same id 's', so only the user reference can
  // refuse it. A NULL incident is not checked against any row, and a note names its owner only
  // through owner_type and owner_id, so a missing owner is accepted.
  const Case cases[] = {
      {"chapter of a missing book", "INSERT INTO book_chapters (chapter_id, book_id, author_id, title) VALUES ('c2', 'nope', 'u', 't')", false},
      {"chapter info without an incident", "INSERT INTO book_chapter_infos (chapter_info_id, chapter_id, incident_id) VALUES ('i', 'c', NULL)", true},
      {"second tool row for the same book and user", "INSERT INTO book_tools (book_id, user_id) VALUES ('b', 'u')", false},
      {"second guideline for the same user and book", "INSERT INTO book_guide_line (user_id, book_id) VALUES ('u', 'b')", false},
      {"series of an unknown user", "INSERT INTO book_series (series_id, user_id, name, hashed_name) VALUES ('s', 'ghost', 'n', 'h')", false},
      {"series of a known user", "INSERT INTO book_series (series_id, user_id, name, hashed_name) VALUES ('s', 'u', 'n', 'h')", true},
      {"note of an owner that does not exist", "INSERT INTO notes (note_id, owner_type, owner_id, user_id, title, title_hash) VALUES ('n', 'book', 'nothing', 'u', 't', 'h')", true},
  };
  for (const Case& c : cases) {
    // execute_batch has a value on success, so it is compared directly with the expected outcome;
    // the case text names the failing row.
    EXPECT_EQ(conn().execute_batch(c.sql).has_value(), c.accepted) << c.what;
  }
  // The defaults of the tool switches.
  EXPECT_EQ(query_integer(conn(), "SELECT characters_enabled + notes_enabled + last_update FROM book_tools"), 0);
}

// Tombstones in removed_items are unique on (table_name, entity_id): a second removal of the same
// entity must update the existing row instead of adding one.
TEST_F(SchemaTest, SecondDeletionRecordOnlyReplacesTheTime) {
  const char* record =
      "INSERT INTO removed_items (removal_id, table_name, entity_id, book_id, user_id, deleted_at) VALUES (?1, 'notes', 'n1', ?2, 'u', ?3) "
      "ON CONFLICT(table_name, entity_id) DO UPDATE SET deleted_at = excluded.deleted_at";
  // The same entity 'n1' twice with different removal ids, books and times; after the upsert only
  // deleted_at has moved, giving "r1 b1 200".
  for (auto [id, book, at] : {std::tuple{"r1", "b1", 100}, std::tuple{"r2", "b2", 200}}) {
    // A fresh statement per round, so the bindings of one round never carry into the next.
    auto statement = conn().prepare(record);
    ASSERT_TRUE(statement.has_value());
    statement->bind(1, id).bind(2, book).bind(3, at);
    ASSERT_TRUE(statement->run().has_value());
  }
  EXPECT_EQ(query_integer(conn(), "SELECT COUNT(*) FROM removed_items"), 1);
  // Concatenating with || returns the three columns as one string, so one query shows which values
  // came from the first insert and which from the second.
  EXPECT_EQ(query_text(conn(), "SELECT removal_id || ' ' || book_id || ' ' || deleted_at FROM removed_items"), "r1 b1 200");
}

// Every child row hangs from book 'b', directly or through another child, so the delete must
// cascade along whole chains while the second book 'other' stays.
TEST_F(SchemaTest, DeletingABookTakesEverythingButNotesAndDeletionRecords) {
  run_sql(conn(), R"(
    INSERT INTO velk_books (book_id, author_id, title, hashed_title) VALUES ('b', 'u', 't', 'h');
    INSERT INTO velk_books (book_id, author_id, title, hashed_title) VALUES ('other', 'u', 't', 'h');
    INSERT INTO book_act_summaries (act_sum_id, book_id, user_id, act_index) VALUES ('a', 'b', 'u', 1);
    INSERT INTO book_ai_guide_line (user_id, book_id) VALUES ('u', 'b');
    INSERT INTO book_guide_line (user_id, book_id) VALUES ('u', 'b');
    INSERT INTO book_chapters (chapter_id, book_id, author_id, title) VALUES ('c', 'b', 'u', 't');
    INSERT INTO book_chapter_content (content_id, chapter_id, author_id, words_count) VALUES ('cc', 'c', 'u', 0);
    INSERT INTO book_incidents (incident_id, author_id, book_id, title, hashed_title) VALUES ('i', 'u', 'b', 't', 'h');
    INSERT INTO book_plot_points (plot_point_id, title, hashed_title, author_id, book_id) VALUES ('p', 't', 'h', 'u', 'b');
    INSERT INTO book_chapter_infos (chapter_info_id, chapter_id, incident_id, plot_point_id) VALUES ('ci', 'c', 'i', 'p');
    INSERT INTO user_last_chapter (user_id, book_id, chapter_id, version) VALUES ('u', 'b', 'c', 2);
    INSERT INTO book_characters (character_id, book_id, user_id, first_name, category) VALUES ('ch', 'b', 'u', 'f', 'c');
    INSERT INTO book_characters_attributes (attr_id, character_id, user_id, attribute_name, attribute_value) VALUES ('at', 'ch', 'u', 'n', 'v');
    INSERT INTO book_issues (issue_id, author_id, book_id, name, hashed_issue_name) VALUES ('is', 'u', 'b', 'n', 'h');
    INSERT INTO book_location (loc_id, book_id, user_id, loc_name, loc_original_name) VALUES ('l', 'b', 'u', 'n', 'h');
    INSERT INTO location_element (element_id, location, user_id, element_name, original_name) VALUES ('le', 'l', 'u', 'n', 'h');
    INSERT INTO location_sub_element (sub_element_id, element_id, user_id, sub_elem_name, original_name) VALUES ('ls', 'le', 'u', 'n', 'h');
    INSERT INTO book_world (world_id, name, hashed_name, author_id, book_id) VALUES ('w', 'n', 'h', 'u', 'b');
    INSERT INTO book_world_elements (element_id, world_id, user_id, element_type, name, original_name) VALUES ('we', 'w', 'u', 1, 'n', 'h');
    INSERT INTO book_tools (book_id, user_id) VALUES ('b', 'u');
    INSERT INTO book_spell_tags (tag_id, book_id, user_id, name, name_hash) VALUES ('st', 'b', 'u', 'n', 'h');
    INSERT INTO book_spells (spell_id, book_id, user_id, name, name_hash) VALUES ('sp', 'b', 'u', 'n', 'h');
    INSERT INTO velk_users (user_id, username, email, origin_email, origin_username) VALUES ('u', 'n', 'e', 'oe', 'on');
    INSERT INTO book_series (series_id, user_id, name, hashed_name) VALUES ('s', 'u', 'n', 'h');
    INSERT INTO series_books (series_id, book_id) VALUES ('s', 'b');
    INSERT INTO ai_conversations (conversation_id, book_id, mode, title, start_date, status, user_id, convo_meta) VALUES ('ai', 'b', 'm', 't', 0, 0, 'u', '{}');
    INSERT INTO ai_messages_history (message_id, conversation_id, role, message, message_date) VALUES ('am', 'ai', 'r', 'm', 0);
    INSERT INTO notes (note_id, owner_type, owner_id, user_id, title, title_hash) VALUES ('n', 'book', 'b', 'u', 't', 'h');
    INSERT INTO note_tags (tag_id, owner_type, owner_id, user_id, name, name_hash) VALUES ('nt', 'book', 'b', 'u', 'n', 'h');
    INSERT INTO removed_items (removal_id, table_name, entity_id, book_id, user_id, deleted_at) VALUES ('r', 'x', 'y', 'b', 'u', 1);
    DELETE FROM velk_books WHERE book_id = 'b';
  )");
  // All these must be empty: each is reached from 'b' through a chain of deletes, for example
  // location_sub_element through location_element through book_location.
  for (const char* table :
       {"book_act_summaries", "book_ai_guide_line", "book_guide_line", "book_chapters", "book_chapter_content",
        "book_incidents", "book_plot_points", "book_chapter_infos", "user_last_chapter", "book_characters",
        "book_characters_attributes", "book_issues", "book_location", "location_element", "location_sub_element",
        "book_world", "book_world_elements", "book_tools", "book_spell_tags", "book_spells", "series_books",
        "ai_conversations", "ai_messages_history"}) {
    EXPECT_EQ(query_integer(conn(), std::string("SELECT COUNT(*) FROM ") + table), 0) << table;
  }
  // These survive: notes and note_tags name the book only through owner_id, removed_items keeps
  // tombstones after the thing is gone, and the series and user are parents of book rows rather
  // than children.
  for (const char* table : {"notes", "note_tags", "removed_items", "book_series", "velk_users"}) {
    EXPECT_EQ(query_integer(conn(), std::string("SELECT COUNT(*) FROM ") + table), 1) << table;
  }
  // Only 'other' remains, so the cascade did not spread past the deleted book.
  EXPECT_EQ(query_integer(conn(), "SELECT COUNT(*) FROM velk_books"), 1);
}

// Two links on the same chapter, one naming the incident and one naming none; deleting the
// incident must take exactly the first.
TEST_F(SchemaTest, DeletingAnIncidentRemovesTheChapterInfosNamingIt) {
  run_sql(conn(), R"(
    INSERT INTO velk_books (book_id, author_id, title, hashed_title) VALUES ('b', 'u', 't', 'h');
    INSERT INTO book_chapters (chapter_id, book_id, author_id, title) VALUES ('c', 'b', 'u', 't');
    INSERT INTO book_incidents (incident_id, author_id, book_id, title, hashed_title) VALUES ('i', 'u', 'b', 't', 'h');
    INSERT INTO book_chapter_infos (chapter_info_id, chapter_id, incident_id, summary, goal) VALUES ('named', 'c', 'i', 's', 'g');
    INSERT INTO book_chapter_infos (chapter_info_id, chapter_id) VALUES ('unnamed', 'c');
    DELETE FROM book_incidents WHERE incident_id = 'i';
  )");
  // group_concat over the rows left gives "unnamed" only when that single row remains.
  EXPECT_EQ(query_text(conn(), "SELECT group_concat(chapter_info_id) FROM book_chapter_infos"), "unnamed");
}

// Series-owned rows go with the series, while book rows that point at a series row keep existing
// with that pointer cleared, and a note owned by the series stays.
TEST_F(SchemaTest, DeletingASeriesTakesItsRecordsAndClearsTheBookLinks) {
  run_sql(conn(), R"(
    INSERT INTO velk_users (user_id, username, email, origin_email, origin_username) VALUES ('u', 'n', 'e', 'oe', 'on');
    INSERT INTO velk_books (book_id, author_id, title, hashed_title) VALUES ('b', 'u', 't', 'h');
    INSERT INTO book_series (series_id, user_id, name, hashed_name) VALUES ('s', 'u', 'n', 'h');
    INSERT INTO series_books (series_id, book_id) VALUES ('s', 'b');
    INSERT INTO series_characters (character_id, series_id, user_id, first_name, category) VALUES ('sc', 's', 'u', 'f', 'c');
    INSERT INTO series_characters_attributes (attr_id, character_id, user_id, attribute_name, attribute_value) VALUES ('sa', 'sc', 'u', 'n', 'v');
    INSERT INTO series_worlds (world_id, series_id, user_id, name, hashed_name) VALUES ('sw', 's', 'u', 'n', 'h');
    INSERT INTO series_world_elements (element_id, world_id, user_id, element_type, name, original_name) VALUES ('swe', 'sw', 'u', 1, 'n', 'h');
    INSERT INTO series_locations (loc_id, series_id, user_id, loc_name, loc_original_name) VALUES ('sl', 's', 'u', 'n', 'h');
    INSERT INTO series_location_elements (element_id, location_id, user_id, element_name, original_name) VALUES ('sle', 'sl', 'u', 'n', 'h');
    INSERT INTO series_location_sub_elements (sub_element_id, element_id, user_id, sub_elem_name, original_name) VALUES ('sls', 'sle', 'u', 'n', 'h');
    INSERT INTO series_spells (spell_id, series_id, user_id, name, name_hash) VALUES ('ss', 's', 'u', 'n', 'h');
    INSERT INTO series_spell_tags (tag_id, series_id, user_id, name, hashed_name) VALUES ('sst', 's', 'u', 'n', 'h');
    INSERT INTO book_characters (character_id, book_id, user_id, first_name, category, series_character_id) VALUES ('bc', 'b', 'u', 'f', 'c', 'sc');
    INSERT INTO book_world (world_id, name, hashed_name, author_id, book_id, series_world_id) VALUES ('bw', 'n', 'h', 'u', 'b', 'sw');
    INSERT INTO book_location (loc_id, book_id, user_id, loc_name, loc_original_name, series_location_id) VALUES ('bl', 'b', 'u', 'n', 'h', 'sl');
    INSERT INTO book_spells (spell_id, book_id, user_id, name, name_hash, series_spell_id) VALUES ('bs', 'b', 'u', 'n', 'h', 'ss');
    INSERT INTO notes (note_id, owner_type, owner_id, user_id, title, title_hash) VALUES ('n', 'series', 's', 'u', 't', 'h');
    DELETE FROM book_series WHERE series_id = 's';
  )");
  for (const char* table :
       {"series_books", "series_characters", "series_characters_attributes", "series_worlds", "series_world_elements",
        "series_locations", "series_location_elements", "series_location_sub_elements", "series_spells",
        "series_spell_tags"}) {
    EXPECT_EQ(query_integer(conn(), std::string("SELECT COUNT(*) FROM ") + table), 0) << table;
  }
  // Each book row survives with its series pointer set to NULL, one query per table.
  EXPECT_EQ(query_integer(conn(), "SELECT COUNT(*) FROM book_characters WHERE series_character_id IS NULL"), 1);
  EXPECT_EQ(query_integer(conn(), "SELECT COUNT(*) FROM book_world WHERE series_world_id IS NULL"), 1);
  EXPECT_EQ(query_integer(conn(), "SELECT COUNT(*) FROM book_location WHERE series_location_id IS NULL"), 1);
  EXPECT_EQ(query_integer(conn(), "SELECT COUNT(*) FROM book_spells WHERE series_spell_id IS NULL"), 1);
  EXPECT_EQ(query_integer(conn(), "SELECT COUNT(*) FROM notes"), 1);
}

}  // namespace
