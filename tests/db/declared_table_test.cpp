// Declared rows against the real schema, and the reader, binds and insert
// that come from a declaration.
#include "db/declared_table.hpp"

#include <gtest/gtest.h>

#include "db/connection.hpp"
#include "db/schema.hpp"
#include "db/statements.hpp"
#include "domains/act/repo.hpp"
#include "domains/book/records.hpp"
#include "domains/chapter/link_records.hpp"
#include "domains/chapter/records.hpp"
#include "domains/chapter_content/records.hpp"
#include "domains/character/records.hpp"
#include "domains/guideline/records.hpp"
#include "domains/incident/repo.hpp"
#include "domains/issue/repo.hpp"
#include "domains/location/records.hpp"
#include "domains/note/records.hpp"
#include "domains/note_tag/records.hpp"
#include "domains/plotpoint/repo.hpp"
#include "domains/series/records.hpp"
#include "domains/series_character/records.hpp"
#include "domains/series_location/records.hpp"
#include "domains/series_spell/records.hpp"
#include "domains/series_world/records.hpp"
#include "domains/spell/records.hpp"
#include "domains/spell_tag/records.hpp"
#include "domains/sync_summary/book_row.hpp"
#include "domains/tombstone/records.hpp"
#include "domains/world/records.hpp"
#include "support/declared_rows.hpp"
#include "support/temp_folder.hpp"

namespace {

// A fresh database of the current schema.
class Schema {
 public:
  // Follows the order used when opening a user's database: the manager's connection, then the
  // schema batch, then the migration steps; failures are recorded as expectations and construction
  // goes on.
  Schema() {
    EXPECT_TRUE(manager_.initialize("u").has_value());
    // conn_ borrows the connection that manager_ owns, so it stays valid for as long as this
    // Schema lives.
    conn_ = *manager_.get_connection("u");
    EXPECT_TRUE(db::schema::initialize_schema(*conn_).has_value());
    EXPECT_TRUE(db::schema::run_migrations(*conn_).has_value());
  }
  db::Connection& conn() { return *conn_; }

 private:
  // folder_ must stay declared before manager_: members are built in declaration order, and
  // manager_ is built from folder_.path().
  test_support::TempFolder folder_;
  db::connection::DatabaseManager manager_{folder_.path()};
  db::Connection* conn_ = nullptr;
};

// An empty typed fixture; TYPED_TEST_SUITE below runs each typed test once for every row type in
// the list.
template <typename Row>
class DeclaredRow : public ::testing::Test {};

// Every declared row of every domain: one line per declaration.
using DeclaredRows = ::testing::Types<
    domains::book::BookQuery, domains::book::VelkBooksTable, domains::book::BookToolsTable,
    domains::book::SyncedBookTools,
    domains::guideline::GuideLineQuery, domains::guideline::GuideLineAIQuery, domains::guideline::SyncedGuideLine,
    domains::guideline::BookGuideLineTable, domains::guideline::BookAIGuideLineTable,
    domains::series::SeriesResult, domains::series::SeriesBooksTableResult, domains::series::SyncedSeriesResult,
    domains::chapter::ChapterQueryResult, domains::chapter::LastChapterResult, domains::chapter::SyncedChapterResult,
    domains::chapter::BookChaptersTable,
    domains::chapter_content::CompanionContentQueryResult, domains::chapter_content::SyncedChapterContentResult,
    domains::chapter_content::BookChapterContentRow, domains::tombstone::RemovedItemRecord,
    domains::character::repo::CharacterResult, domains::character::repo::AttributeResult,
    domains::character::repo::BookCharactersTable, domains::character::repo::NewBookCharacterRow,
    domains::character::repo::CharacterSheetUpdate, domains::character::repo::LinkedCharacterSheetUpdate,
    domains::character::repo::BookCharactersAttributesTable, domains::character::repo::AttributeUpdate,
    domains::character::repo::SyncedCharacterResult, domains::character::repo::SyncedCharacterAttributeResult,
    domains::series_character::repo::SeriesCharacterAttributeResult,
    domains::series_character::repo::SeriesCharacterResult,
    domains::series_character::repo::SeriesCharactersTableResult,
    domains::series_character::repo::SeriesCharacterSheetUpdate,
    domains::series_character::repo::SeriesCharacterAttributesTableResult,
    domains::series_character::repo::SeriesAttributeUpdate,
    domains::series_character::repo::SyncedSeriesCharacterResult,
    domains::series_character::repo::SyncedSeriesCharacterAttributeResult,
    domains::act::repo::ActSummaryPair, domains::act::repo::BookActSummariesTable,
    domains::act::repo::SyncedActSummaryResult, domains::plotpoint::repo::PlotPointQuery,
    domains::plotpoint::repo::BookPlotPointsTable, domains::plotpoint::repo::SyncedPlotPointResult,
    domains::incident::repo::IncidentQuery, domains::incident::repo::BookIncidentsTable,
    domains::incident::repo::SyncedIncidentResult, domains::issue::repo::IssueQuery,
    domains::issue::repo::BookIssuesTable, domains::issue::repo::SyncedIssueResult,
    domains::chapter::repo::BookChapterInfosTable, domains::chapter::repo::SyncedChapterInfoResult,
    domains::location::BookLocationTable, domains::location::NewBookLocationRow, domains::location::LocationElementTable, domains::location::LocationSubElementTable, domains::location::SyncedLocationResult, domains::location::SyncedLocationElementResult, domains::location::SyncedLocationSubElementResult, domains::location::SectionUpdate, domains::location::ElementUpdate, domains::location::SubElementUpdate,
    domains::series_location::SeriesLocationResult, domains::series_location::SeriesLocationElementResult, domains::series_location::SeriesLocationSubElementResult, domains::series_location::SyncedSeriesLocationResult, domains::series_location::SyncedSeriesLocationElementResult, domains::series_location::SyncedSeriesLocationSubElementResult, domains::series_location::SeriesLocationsTableResult, domains::series_location::SeriesLocationElementsTableResult, domains::series_location::SeriesLocationSubElementsTableResult,
    domains::spell::repo::SpellResult, domains::spell::repo::BookSpellsTable, domains::spell::repo::NewBookSpellRow,
    domains::spell::repo::SpellUpdate, domains::spell::repo::LinkedSpellUpdate, domains::spell::repo::SpellTagsUpdate,
    domains::spell::repo::SyncedSpellResult, domains::spell_tag::repo::SpellTagResult,
    domains::spell_tag::repo::BookSpellTagsTable, domains::spell_tag::repo::SpellTagUpdate,
    domains::spell_tag::repo::SyncedSpellTagResult, domains::series_spell::repo::SeriesSpellResult,
    domains::series_spell::repo::SeriesSpellTagResult, domains::series_spell::repo::SeriesSpellsTableResult,
    domains::series_spell::repo::SeriesSpellTagsTableResult, domains::series_spell::repo::SeriesSpellUpdate,
    domains::series_spell::repo::SeriesSpellSyncUpdate, domains::series_spell::repo::SeriesSpellTagUpdate,
    domains::series_spell::repo::SeriesSpellTagSyncUpdate, domains::series_spell::repo::SyncedSeriesSpellResult,
    domains::series_spell::repo::SyncedSeriesSpellTagResult,
    domains::world::repo::BookWorldTable, domains::world::repo::NewBookWorldRow, domains::world::repo::WorldSheetUpdate,
    domains::world::repo::LinkedWorldSheetUpdate, domains::world::repo::BookWorldElementsTable,
    domains::world::repo::WorldElementSave, domains::world::repo::WorldElementSyncUpdate,
    domains::world::repo::SyncedWorldResult, domains::world::repo::SyncedWorldElementResult,
    domains::series_world::repo::SeriesWorldsTableResult, domains::series_world::repo::NewSeriesWorldRow,
    domains::series_world::repo::SeriesWorldSheetUpdate, domains::series_world::repo::SeriesWorldSyncUpdate,
    domains::series_world::repo::SeriesWorldElementsTableResult,
    domains::series_world::repo::SeriesWorldElementSyncUpdate, domains::series_world::repo::SyncedSeriesWorldResult,
    domains::series_world::repo::SyncedSeriesWorldElementResult,
    domains::note::repo::NoteResult, domains::note::repo::SyncedNoteResult, domains::note::repo::NoteTable,
    domains::note::repo::NoteUpdate, domains::note::repo::NoteTagsUpdate, domains::note::repo::NoteOwnerUpdate,
    domains::note_tag::repo::NoteTagResult, domains::note_tag::repo::SyncedNoteTagResult,
    domains::sync_summary::SyncedBookRow,
    domains::note_tag::repo::NoteTagTable, domains::note_tag::repo::NoteTagUpdate>;
TYPED_TEST_SUITE(DeclaredRow, DeclaredRows);

TYPED_TEST(DeclaredRow, MatchesTheSchema) {
  Schema schema;
  // Each row type gets its own fresh database and must report nothing, so a misspelled column, a
  // wrong storage type, or a column left out of a whole-row declaration fails that type's
  // instance; comparing against an empty vector prints every mismatch.
  EXPECT_EQ(test_support::declaration_mismatches<TypeParam>(schema.conn()), std::vector<std::string>{});
}

// Declarations that the schema test must catch.
struct Misdeclared {
  // book_id matches the table, so it is absent from the expected mismatches.
  std::string book_id;
  std::string titel;              // no such column
  std::optional<std::string> words_count;  // an INTEGER column read as text
  // stored_in names the table whose columns the declaration is checked against and used in its
  // statements.
  static constexpr std::string_view stored_in = "velk_books";
  VELKORA_COLUMNS(Misdeclared, book_id, titel, words_count);
};

// As a whole row, Tools declares three of book_tools' eight columns, so the check reports the
// other five as not declared.
struct Tools {
  std::string book_id;
  std::string user_id;
  std::int64_t last_update = 0;
  static constexpr std::string_view stored_in = "book_tools";
  VELKORA_COLUMNS(Tools, book_id, user_id, last_update);
};

// The same three fields, marked partial, so the columns it leaves out raise nothing.
struct PartialTools : Tools {
  static constexpr bool partial = true;
};

// Declares only last_update, with a hand-written columns() tuple in place of VELKORA_COLUMNS, so
// an update can set that one column.
struct LastUpdate {
  std::int64_t last_update = 0;
  static constexpr std::string_view stored_in = "book_tools";
  static constexpr bool partial = true;
  static constexpr auto columns() { return std::tuple{db::column("last_update", &LastUpdate::last_update)}; }
};

TEST(DeclaredTable, TheSchemaTestCatchesMisdeclaredColumns) {
  Schema schema;
  // In the expected list, problems with declared fields come first in field order, then every
  // table column the declaration lacks in alphabetical order.
  EXPECT_EQ(test_support::declaration_mismatches<Misdeclared>(schema.conn()),
            (std::vector<std::string>{"velk_books.titel is not a column",
                                      "velk_books.words_count is INTEGER, declared TEXT",
                                      "velk_books.author_id is not declared",
                                      "velk_books.cover_image is not declared",
                                      "velk_books.desired_release_date is not declared",
                                      "velk_books.desired_word_count is not declared",
                                      "velk_books.hashed_sub_title is not declared",
                                      "velk_books.hashed_title is not declared",
                                      "velk_books.last_update is not declared",
                                      "velk_books.serie_id is not declared",
                                      "velk_books.sub_title is not declared",
                                      "velk_books.summary is not declared",
                                      "velk_books.title is not declared"}));
  // A whole-row declaration must cover its table; a partial one need not.
  EXPECT_EQ(test_support::declaration_mismatches<Tools>(schema.conn()).size(), 5u);
  // With partial set, the five undeclared columns are ignored, and the three declared ones match
  // name and type.
  EXPECT_TRUE(test_support::declaration_mismatches<PartialTools>(schema.conn()).empty());
}

TEST(DeclaredTable, StatementTextsComeFromTheDeclaration) {
  // The columns come out in field order, separated by commas.
  EXPECT_EQ(db::column_list<Tools>(), "book_id, user_id, last_update");
  EXPECT_EQ(db::select_from<Tools>(" WHERE book_id = ?1"),
            "SELECT book_id, user_id, last_update FROM book_tools WHERE book_id = ?1");
  // The insert numbers its parameters ?1 to ?3 in column order, so the fields bind in the order
  // they are declared, and the suffix is appended as given.
  EXPECT_EQ(db::insert_into<Tools>(" ON CONFLICT DO NOTHING"),
            "INSERT INTO book_tools (book_id, user_id, last_update) VALUES (?1, ?2, ?3) ON CONFLICT DO NOTHING");
  // The set list takes ?1 to ?3 and leaves the suffix's bare ? to SQLite, which gives each bare ?
  // the number after the largest used so far, here ?4.
  EXPECT_EQ(db::update_set<PartialTools>(" WHERE book_id = ?"),
            "UPDATE book_tools SET book_id=?1, user_id=?2, last_update=?3 WHERE book_id = ?");
}

// The bare `?` after an update's set list take the numbers after the row's,
// and a vector takes as many parameters as it holds.
TEST(DeclaredTable, UpdatesBindTheirConditionsAfterTheRowAndVectorsBindEachElement) {
  Schema schema;
  auto& conn = schema.conn();
  // A failure reports the first message of the pair as its user message, as the later tests check.
  const error::MessagePair failure{"Unable.", "Impossible."};
  // Three books and three tool rows, each with last_update 1, so the one changed row stands out.
  ASSERT_TRUE(conn.execute_batch("INSERT INTO velk_books (book_id, author_id, title, hashed_title) VALUES "
                                 "('b1', 'u', 't', 'h'), ('b2', 'u', 't', 'h'), ('b3', 'u', 't', 'h');"
                                 "INSERT INTO book_tools (book_id, user_id, last_update) VALUES "
                                 "('b1', 'u', 1), ('b2', 'u', 1), ('b3', 'u', 1)")
                  .has_value());
  // LastUpdate{7} binds ?1 = 7, and the two bare ? become ?2 = "b2" and ?3 = "u"; one row matches,
  // so update_row returns 1.
  EXPECT_EQ(db::update_row(conn, LastUpdate{7}, " WHERE book_id = ? AND user_id = ?", failure, true,
                           std::string("b2"), std::string("u")),
            1);
  // The two-element vector fills ?1 and ?2 and the next string fills ?3; ordered by book_id, the
  // values read 1, 7, 1, and only b2 has changed.
  EXPECT_EQ(db::select_values<std::int64_t>(conn, "SELECT last_update FROM book_tools WHERE book_id IN (?1, ?2, ?3) "
                                                  "ORDER BY book_id",
                                            failure, true, std::vector<std::string>{"b1", "b2"}, std::string("b3")),
            (std::vector<std::int64_t>{1, 7, 1}));
}

TEST(DeclaredTable, RowsReadBackByNameAndAHandWrittenOrderIsCaught) {
  Schema schema;
  auto& conn = schema.conn();
  const error::MessagePair failure{"Unable.", "Impossible."};
  ASSERT_TRUE(conn.execute_batch("INSERT INTO velk_books (book_id, author_id, title, hashed_title, last_update) "
                                 "VALUES ('b', 'u', 't', 'h', 1)")
                  .has_value());
  // Eight values, one per book_tools column, in the declaration's field order.
  domains::book::BookToolsTable row{"b", "u", 1, 0, 1, 0, 1, 42};
  // insert_row binds every field to its numbered parameter and reports one row written.
  ASSERT_EQ(db::insert_row(conn, row, failure, true), 1);

  // A string literal and a std::string both bind, filling ?1 and ?2 in argument order.
  auto read = db::select_rows<domains::book::BookToolsTable>(
      conn, db::select_from<domains::book::BookToolsTable>(" WHERE book_id = ?1 AND user_id = ?2"), failure, true, "b",
      std::string("u"));
  ASSERT_TRUE(read.has_value());
  ASSERT_EQ(read->size(), 1u);
  // Comparing the JSON forms checks every declared field of the read-back row at once.
  EXPECT_EQ(helpers::json_record::to_json(read->front()), helpers::json_record::to_json(row));

  // Two integer columns swapped in a hand-written list: same storage class,
  // so only the name check sees it.
  auto swapped = db::select_first<domains::book::SyncedBookTools>(
      conn,
      "SELECT last_update, worlds_enabled, characters_enabled, locations_enabled, spells_enabled, notes_enabled "
      "FROM book_tools",
      failure, true);
  // select_first refuses the row instead of returning two flags exchanged, and the caller sees
  // only the first message of the failure pair.
  ASSERT_FALSE(swapped.has_value());
  EXPECT_EQ(swapped.error().user_message(), "Unable.");

  // Too few columns for the declaration.
  EXPECT_FALSE(
      db::select_first<domains::book::SyncedBookTools>(conn, "SELECT last_update FROM book_tools", failure, true));
}

TEST(DeclaredTable, AFailingStatementPrintsSqlitesTextAndNotTheValues) {
  Schema schema;
  const error::MessagePair failure{"Unable.", "Impossible."};
  // Standard error is captured to see exactly what a failing statement logs.
  testing::internal::CaptureStderr();
  // Only book_id is given, so SQLite rejects the insert on the NOT NULL author_id column.
  auto ran = db::run(schema.conn(), "INSERT INTO velk_books (book_id) VALUES (?1)", failure, true,
                     std::string("secret-title"));
  const std::string printed = testing::internal::GetCapturedStderr();
  ASSERT_FALSE(ran.has_value());
  EXPECT_EQ(ran.error().user_message(), "Unable.");
  // The log line is "DB Error: " plus SQLite's own message and a newline; the bound value does not
  // appear in it.
  EXPECT_EQ(printed, "DB Error: NOT NULL constraint failed: velk_books.author_id\n");
}

}  // namespace
