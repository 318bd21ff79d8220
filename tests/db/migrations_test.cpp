/*
 * Checks that db::schema brings databases of every earlier layout to the current one, user_version
 * 5, and keeps the writer's data. Each fixture is SQL text loaded into a new WAL database file
 * with foreign keys on. open_as_the_program_does then runs the schema batch followed by
 * run_migrations, and expect_current_layout checks the result. The tests cover a repeated run
 * changing nothing, added columns landing after the existing ones, the road taken from an old
 * _schema_version table, what a failed step leaves behind and where the next run resumes, a higher
 * version left untouched, and column_exists.
 */
#include <gtest/gtest.h>

#include <fstream>
#include <sstream>

#include "db/schema.hpp"
#include "support/migration_fixtures.hpp"
#include "support/sqlite_queries.hpp"
#include "support/temp_folder.hpp"

namespace migrations_test {

using test_support::column_names;
using test_support::query_integer;
using test_support::query_text;
using test_support::run_sql;

std::string read_fixture(const std::string& name) { return test_support::read_migration_fixture(name); }

// Lists each sqlite_master entry as name:sql in rowid order, one per line, so two snapshots can be
// compared as strings; a failed prepare gives empty text, and a step error ends the list early.
std::string schema_text(db::Connection& connection) {
  std::string text;
  auto statement = connection.prepare("SELECT name || ':' || ifnull(sql, '') FROM sqlite_master ORDER BY rowid");
  while (statement) {
    auto row = statement->step();
    if (!row || !*row) break;
    text += statement->text(0) + "\n";
  }
  return text;
}

// The columns of the first layout, then the ones the steps append.
const std::vector<std::string> migrated_character_columns = {
    "character_id", "book_id", "user_id", "first_name", "last_name", "category", "title", "image",
    "role", "biography", "history", "last_update", "nickname", "age", "gender", "species",
    "nationality", "status", "speech_pattern", "catchphrase", "residence", "notes", "color", "series_character_id"};

class MigrationTest : public ::testing::Test {
 protected:
  // Replacing connection_ closes the previous fixture's connection, so a reference returned
  // earlier must not be used after the next call.
  db::Connection& open_fixture(const std::string& name) {
    // A new file each time, so one test may open the same fixture twice.
    const auto path = folder_.path() / (name + "-" + std::to_string(++opened_count_) + ".db");
    auto opened = db::Connection::open(path.string());
    EXPECT_TRUE(opened.has_value());
    connection_ = std::make_unique<db::Connection>(std::move(*opened));
    run_sql(*connection_, "PRAGMA journal_mode=WAL; PRAGMA foreign_keys=ON;");
    run_sql(*connection_, read_fixture(name));
    return *connection_;
  }

  // What opening a user's database does: the schema batch, then the steps.
  static void open_as_the_program_does(db::Connection& conn) {
    ASSERT_TRUE(db::schema::initialize_schema(conn).has_value());
    auto migrated = db::schema::run_migrations(conn);
    // The error's user message is added to the failure output.
    ASSERT_TRUE(migrated.has_value()) << migrated.error().user_message();
  }

  static void expect_current_layout(db::Connection& conn) {
    EXPECT_EQ(query_integer(conn, "PRAGMA user_version"), 5);
    EXPECT_EQ(query_integer(conn, "SELECT COUNT(*) FROM sqlite_master WHERE type='table'"), 43);
    // The legacy _schema_version table must be gone once the layout is current.
    EXPECT_EQ(query_integer(conn, "SELECT COUNT(*) FROM sqlite_master WHERE name='_schema_version'"), 0);
    EXPECT_FALSE(db::schema::column_exists(conn, "velk_books", "type").value());
    EXPECT_TRUE(db::schema::column_exists(conn, "book_tools", "notes_enabled").value());
    EXPECT_TRUE(db::schema::column_exists(conn, "book_spells", "series_spell_id").value());
    // The integrity and foreign key checks show that the steps left neither a damaged file nor
    // rows pointing at missing parents.
    EXPECT_EQ(query_text(conn, "PRAGMA integrity_check"), "ok");
    EXPECT_EQ(query_integer(conn, "SELECT COUNT(*) FROM pragma_foreign_key_check"), 0);
    // The writer's data survived.
    EXPECT_EQ(query_text(conn, "SELECT title FROM velk_books WHERE book_id='b1'"), "Title");
  }

  test_support::TempFolder folder_;
  std::unique_ptr<db::Connection> connection_;
  int opened_count_ = 0;
};

TEST_F(MigrationTest, EveryEarlierVersionReachesTheCurrentLayoutAndStaysThere) {
  for (const char* fixture : {"version0", "version1", "version2", "version3", "version4"}) {
    SCOPED_TRACE(fixture);
    db::Connection& conn = open_fixture(fixture);
    open_as_the_program_does(conn);
    expect_current_layout(conn);
    const std::string migrated = schema_text(conn);
    // A second opening must leave the schema text exactly as the first left it, so every step and
    // the schema batch can be repeated.
    open_as_the_program_does(conn);
    EXPECT_EQ(schema_text(conn), migrated);
  }
}

TEST_F(MigrationTest, StepsAppendMissingColumnsAfterTheExistingOnes) {
  db::Connection& conn = open_fixture("version0");
  open_as_the_program_does(conn);
  EXPECT_EQ(column_names(conn, "book_characters"), migrated_character_columns);
  // The one existing character row gets NULL in the columns that were appended.
  EXPECT_EQ(query_integer(conn, "SELECT COUNT(*) FROM book_characters WHERE color IS NULL AND nickname IS NULL"), 1);
  EXPECT_EQ(column_names(conn, "book_world").back(), "series_world_id");
  // A table the batch created has the current layout from the start.
  EXPECT_EQ(column_names(conn, "book_tools").size(), 8u);
}

TEST_F(MigrationTest, Version3RunsOnlyTheLaterSteps) {
  db::Connection& conn = open_fixture("version3");
  // Only the steps run here, without the schema batch, so every change seen comes from steps at or
  // after version 3.
  auto migrated = db::schema::run_migrations(conn);
  ASSERT_TRUE(migrated.has_value()) << migrated.error().user_message();
  EXPECT_EQ(query_integer(conn, "PRAGMA user_version"), 5);
  EXPECT_FALSE(db::schema::column_exists(conn, "velk_books", "type").value());
  EXPECT_EQ(column_names(conn, "book_tools").back(), "notes_enabled");
  EXPECT_EQ(query_integer(conn, "SELECT COUNT(*) FROM sqlite_master WHERE name IN ('notes', 'note_tags')"), 2);
  // The character step (before version 3) did not run.
  EXPECT_FALSE(db::schema::column_exists(conn, "book_characters", "color").value());
  EXPECT_EQ(query_text(conn, "SELECT title FROM velk_books"), "Title");
}

TEST_F(MigrationTest, LegacyRoadDependsOnTheRecordedVersion) {
  struct Case {
    const char* name;
    const char* fill;
    int version_after_first_run;
  };
  // A recorded 1, no row, or a value that is not a number all end at user_version 0 after the
  // first run; only 3 carries over and is advanced to 5, yet every case reaches the full column
  // layout.
  const Case cases[] = {
      {"version 1", "INSERT INTO _schema_version VALUES (1)", 0},
      {"no row", "", 0},
      {"not a number", "INSERT INTO _schema_version VALUES ('three')", 0},
      {"version 3", "INSERT INTO _schema_version VALUES (3)", 5},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    db::Connection& conn = open_fixture("legacy");
    run_sql(conn, c.fill);
    open_as_the_program_does(conn);
    EXPECT_EQ(query_integer(conn, "PRAGMA user_version"), c.version_after_first_run);
    EXPECT_EQ(query_integer(conn, "SELECT COUNT(*) FROM sqlite_master WHERE name='_schema_version'"), 0);
    EXPECT_EQ(column_names(conn, "book_tools"),
              (std::vector<std::string>{"book_id", "user_id", "characters_enabled", "worlds_enabled",
                                        "locations_enabled", "last_update", "spells_enabled", "notes_enabled"}));
    EXPECT_EQ(column_names(conn, "book_characters"), migrated_character_columns);

    // The next start takes the version road, finds everything done and records 5.
    const std::string after_legacy = schema_text(conn);
    // The second run starts from the recorded version, finds every column already present, and
    // leaves the schema text unchanged.
    open_as_the_program_does(conn);
    expect_current_layout(conn);
    EXPECT_EQ(schema_text(conn), after_legacy);
  }
}

TEST_F(MigrationTest, LegacyVersion3KeepsTheNewVersionWhenALaterSubStepFails) {
  db::Connection& conn = open_fixture("legacy");
  // With 3 recorded and book_characters dropped, a later sub-step of the legacy road has no table
  // to work on.
  run_sql(conn, "INSERT INTO _schema_version VALUES (3); DROP TABLE book_characters;");
  auto migrated = db::schema::run_migrations(conn);
  ASSERT_FALSE(migrated.has_value());
  EXPECT_EQ(migrated.error().kind(), error::AppError::Kind::Database);
  EXPECT_TRUE(migrated.error().user_message().starts_with("no such table")) << migrated.error().user_message();
  // The 5 written before the failing sub-step stays, so the next run will not take the legacy road
  // again.
  EXPECT_EQ(query_integer(conn, "PRAGMA user_version"), 5);
}

TEST_F(MigrationTest, FailedStepKeepsTheVersionAndTheNextRunResumesThere) {
  db::Connection& conn = open_fixture("version2");
  run_sql(conn, "ALTER TABLE book_world RENAME TO book_world_aside");
  // With book_world renamed away, the step that adds series_world_id fails.
  ASSERT_FALSE(db::schema::run_migrations(conn).has_value());
  // The recorded version stays at 2, while the work of the steps that ran before the failure
  // remains, so steps are not undone together and a rerun must accept them as already done.
  EXPECT_EQ(query_integer(conn, "PRAGMA user_version"), 2);
  // What ran before the failure stays.
  EXPECT_EQ(query_integer(conn, "SELECT COUNT(*) FROM sqlite_master WHERE name='series_worlds'"), 1);
  EXPECT_TRUE(db::schema::column_exists(conn, "book_characters", "series_character_id").value());

  run_sql(conn, "ALTER TABLE book_world_aside RENAME TO book_world");
  // With the table back in place, the rerun resumes from 2 and reaches 5.
  ASSERT_TRUE(db::schema::run_migrations(conn).has_value());
  EXPECT_EQ(query_integer(conn, "PRAGMA user_version"), 5);
  EXPECT_TRUE(db::schema::column_exists(conn, "book_world", "series_world_id").value());
}

TEST_F(MigrationTest, NewerDatabaseIsLeftAlone) {
  db::Connection& conn = open_fixture("version3");
  // A version above the current 5.
  run_sql(conn, "PRAGMA user_version = 9");
  const std::string before = schema_text(conn);
  // run_migrations succeeds and changes neither the schema nor the version.
  ASSERT_TRUE(db::schema::run_migrations(conn).has_value());
  EXPECT_EQ(schema_text(conn), before);
  EXPECT_EQ(query_integer(conn, "PRAGMA user_version"), 9);
}

TEST_F(MigrationTest, LinkColumnsAddedByAStepCarryNoForeignKey) {
  db::Connection& conn = open_fixture("version2");
  open_as_the_program_does(conn);
  // Deleting the series removes its series_worlds row, yet book_world keeps 'sw': the added link
  // column has no foreign key to clear it or to block the delete.
  run_sql(conn, R"(
    INSERT INTO book_series (series_id, user_id, name, hashed_name) VALUES ('s', 'u1', 'n', 'h');
    INSERT INTO series_worlds (world_id, series_id, user_id, name, hashed_name) VALUES ('sw', 's', 'u1', 'n', 'h');
    UPDATE book_world SET series_world_id = 'sw';
    DELETE FROM book_series;
  )");
  EXPECT_EQ(query_text(conn, "SELECT series_world_id FROM book_world"), "sw");
  EXPECT_EQ(query_integer(conn, "SELECT COUNT(*) FROM series_worlds"), 0);
}

TEST_F(MigrationTest, ColumnExistsIsExactAndQuietAboutMissingTables) {
  db::Connection& conn = open_fixture("version4");
  EXPECT_TRUE(db::schema::column_exists(conn, "book_tools", "spells_enabled").value());
  // Column names match case-sensitively.
  EXPECT_FALSE(db::schema::column_exists(conn, "book_tools", "Spells_Enabled").value());
  // A missing table gives false rather than an error, while add_column on the same missing table
  // fails.
  EXPECT_FALSE(db::schema::column_exists(conn, "no_such_table", "book_id").value());
  EXPECT_FALSE(db::schema::add_column(conn, "no_such_table", "x", "TEXT").has_value());
}

}  // namespace migrations_test
