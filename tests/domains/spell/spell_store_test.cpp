// The spell stores as the book and series exchange and the synchronisation
// call them: rows in their stored form, a test per family of operations,
// each on a database made by the current schema and on one brought up to
// date from an earlier version, whose `book_spells.series_spell_id` was
// added by a migration step without its foreign key.
#include <gtest/gtest.h>

#include "db/connection.hpp"
#include "db/schema.hpp"
#include "domains/series_spell/repo.hpp"
#include "domains/spell/repo.hpp"
#include "domains/spell_tag/repo.hpp"
#include "support/migration_fixtures.hpp"
#include "support/sqlite_queries.hpp"
#include "support/temp_folder.hpp"

namespace {

using test_support::query_integer;
using test_support::query_text;
using test_support::run_sql;

namespace spell_repo = domains::spell::repo;
namespace tag_repo = domains::spell_tag::repo;
namespace series_repo = domains::series_spell::repo;

enum class Origin { NewDatabase, UpgradedFromVersion2 };

std::string origin_name(const ::testing::TestParamInfo<Origin>& info) {
  return info.param == Origin::NewDatabase ? "NewDatabase" : "UpgradedFromVersion2";
}

class SpellStores : public ::testing::TestWithParam<Origin> {
 protected:
  void SetUp() override {
    ASSERT_TRUE(manager_.initialize("u1").has_value());
    conn_ = *manager_.get_connection("u1");
    if (GetParam() == Origin::UpgradedFromVersion2) {
      run_sql(*conn_, test_support::read_migration_fixture("version2"));
      run_sql(*conn_, "DELETE FROM book_spells;");
    }
    ASSERT_TRUE(db::schema::initialize_schema(*conn_).has_value());
    ASSERT_TRUE(db::schema::run_migrations(*conn_).has_value());
    if (GetParam() == Origin::NewDatabase) {
      run_sql(*conn_,
              "INSERT INTO velk_users (user_id, username, email, origin_email, origin_username) "
              "VALUES ('u1', '', '', '', '');"
              "INSERT INTO velk_books (book_id, author_id, title, hashed_title) VALUES ('b1','u1','t','h');");
    }
    run_sql(*conn_,
            "INSERT INTO velk_books (book_id, author_id, title, hashed_title) VALUES ('b2','u1','t','h');"
            "INSERT INTO book_series (series_id, user_id, name, hashed_name) VALUES ('s1','u1','n','h'), "
            "('s2','u1','n','h');"
            "INSERT INTO series_spells (spell_id, series_id, user_id, name, name_hash, description, appearance, "
            "tags, last_update) VALUES ('ss1','s1','u1','N','H','d','a','t',7);");
  }

  bool has_link_foreign_key() const { return GetParam() == Origin::NewDatabase; }

  static spell_repo::SpellValues values(const char* name) {
    spell_repo::SpellValues v;
    v.name = name;
    v.name_hash = std::string("hash-") + name;
    v.description = "D";
    v.tags = "T";
    return v;
  }

  static spell_repo::BookSpellsTable whole_spell(const char* id, const char* book_id, const char* name) {
    spell_repo::BookSpellsTable row;
    row.spell_id = id;
    row.book_id = book_id;
    row.user_id = "u1";
    row.name = name;
    row.name_hash = "h";
    row.appearance = "A";
    row.last_update = 11;
    return row;
  }

  std::string link_of(const char* spell_id) {
    return query_text(*conn_, std::string("SELECT ifnull(series_spell_id, 'NULL') FROM book_spells WHERE spell_id='") +
                                  spell_id + "'");
  }

  test_support::TempFolder folder_;
  db::connection::DatabaseManager manager_{folder_.path()};
  db::Connection* conn_ = nullptr;
};

INSTANTIATE_TEST_SUITE_P(BothOrigins, SpellStores,
                         ::testing::Values(Origin::NewDatabase, Origin::UpgradedFromVersion2), origin_name);

TEST_P(SpellStores, BookSpellsExchangeAndSynchronisation) {
  db::Connection& conn = *conn_;
  // A local creation with a link; the link to no series spell is refused
  // only where the column carries its foreign key.
  ASSERT_TRUE(spell_repo::insert_spell(conn, "sp1", "b1", "u1", values("one"), 5, false, "ss1").has_value());
  auto dangling = spell_repo::insert_spell(conn, "sp2", "b1", "u1", values("two"), 5, false, "no-series-spell");
  EXPECT_EQ(dangling.has_value(), !has_link_foreign_key());
  if (!dangling) {
    EXPECT_EQ(dangling.error().user_message(), "Impossible d'ajouter le sort.");
  }

  // Existence is scoped by user.
  EXPECT_TRUE(*spell_repo::is_spell_exist(conn, "u1", "sp1", false));
  EXPECT_FALSE(*spell_repo::is_spell_exist(conn, "u2", "sp1", false));

  // The synchronisation's update and its insert over an id of the same
  // book keep the link; an id of another book is left alone.
  EXPECT_TRUE(*spell_repo::update_sync_spell(conn, "u1", "sp1", values("renamed"), 9, false));
  EXPECT_EQ(link_of("sp1"), "ss1");
  EXPECT_TRUE(*spell_repo::insert_sync_spell(conn, whole_spell("sp1", "b1", "replaced"), false));
  EXPECT_EQ(link_of("sp1"), "ss1");
  EXPECT_EQ(query_text(conn, "SELECT name || ifnull(description, '-') || appearance FROM book_spells "
                             "WHERE spell_id='sp1'"),
            "replaced-A");
  EXPECT_FALSE(*spell_repo::insert_sync_spell(conn, whole_spell("sp1", "b2", "moved"), false));
  EXPECT_EQ(query_text(conn, "SELECT book_id || name FROM book_spells WHERE spell_id='sp1'"), "b1replaced");
  EXPECT_TRUE(*spell_repo::insert_sync_spell(conn, whole_spell("sp3", "b2", "other book"), false));
  auto orphan = spell_repo::insert_sync_spell(conn, whole_spell("sp4", "no-book", "x"), true);
  ASSERT_FALSE(orphan.has_value());
  EXPECT_EQ(orphan.error().user_message(), "Unable to insert spell.");

  // The summary covers every book; the table reads one book, values as stored.
  EXPECT_EQ(spell_repo::fetch_synced_spells(conn, "u1", false)->size(), has_link_foreign_key() ? 2u : 3u);
  auto table = *spell_repo::fetch_book_spells_table(conn, "u1", "b2", false);
  ASSERT_EQ(table.size(), 1u);
  EXPECT_EQ(table[0].name, "other book");
  EXPECT_FALSE(table[0].description.has_value());
  EXPECT_EQ(table[0].last_update, 11);
  EXPECT_EQ(spell_repo::fetch_spell_table_by_id(conn, "u1", "sp3", false)->value().book_id, "b2");
  EXPECT_FALSE(spell_repo::fetch_spell_table_by_id(conn, "u1", "none", false)->has_value());

  // A NULL time fails the reads that need it, not the list.
  run_sql(conn, "UPDATE book_spells SET last_update=NULL WHERE spell_id='sp3'");
  for (auto failed : {spell_repo::fetch_synced_spells(conn, "u1", true).has_value(),
                      spell_repo::fetch_book_spells_table(conn, "u1", "b2", true).has_value(),
                      spell_repo::fetch_spell_table_by_id(conn, "u1", "sp3", true).has_value()}) {
    EXPECT_FALSE(failed);
  }
  EXPECT_EQ(spell_repo::fetch_spells(conn, "u1", "b2", false)->size(), 1u);
}

TEST_P(SpellStores, BookSpellTagsExchangeAndSynchronisation) {
  db::Connection& conn = *conn_;
  ASSERT_TRUE(tag_repo::insert_spell_tag(conn, "t1", "b1", "u1", "N", "H", "#51AE84", 3, false).has_value());
  EXPECT_TRUE(*tag_repo::is_spell_tag_exist(conn, "u1", "t1", false));
  EXPECT_FALSE(*tag_repo::is_spell_tag_exist(conn, "u2", "t1", false));

  EXPECT_TRUE(*tag_repo::update_sync_spell_tag(conn, "u1", "t1", "N2", "H2", std::nullopt, 4, false));
  EXPECT_EQ(query_text(conn, "SELECT name || name_hash || ifnull(color, '-') || last_update FROM book_spell_tags"),
            "N2H2-4");
  // An id of the same book takes the new values; one of another book is left alone.
  EXPECT_FALSE(*tag_repo::insert_sync_spell_tag(conn, "t1", "b2", "u1", "X", "X", std::nullopt, 5, false));
  EXPECT_TRUE(*tag_repo::insert_sync_spell_tag(conn, "t1", "b1", "u1", "N3", "H3", "#000000", 5, false));
  EXPECT_TRUE(*tag_repo::insert_sync_spell_tag(conn, "t2", "b2", "u1", "M", "G", std::nullopt, 6, false));
  auto duplicate = tag_repo::insert_spell_tag(conn, "t2", "b2", "u1", "M", "G", std::nullopt, 6, false);
  ASSERT_FALSE(duplicate.has_value());
  EXPECT_EQ(duplicate.error().user_message(), "Impossible d'ajouter le tag de sort.");

  EXPECT_EQ(tag_repo::fetch_synced_spell_tags(conn, "u1", false)->size(), 2u);
  auto kept = *tag_repo::fetch_book_spell_tags_table(conn, "u1", "b1", false);
  ASSERT_EQ(kept.size(), 1u);
  EXPECT_EQ(kept[0].name, "N3");
  EXPECT_EQ(kept[0].color, "#000000");
  EXPECT_FALSE(tag_repo::fetch_spell_tag_table_by_id(conn, "u1", "t2", false)->value().color.has_value());
  EXPECT_FALSE(tag_repo::fetch_spell_tag_table_by_id(conn, "u2", "t2", false)->has_value());

  // A deleted book takes its tags with it.
  run_sql(conn, "DELETE FROM velk_books WHERE book_id='b2'");
  EXPECT_FALSE(*tag_repo::is_spell_tag_exist(conn, "u1", "t2", false));
}

TEST_P(SpellStores, SeriesSpellsExchangeAndSynchronisation) {
  db::Connection& conn = *conn_;
  series_repo::SeriesSpellsTableResult row;
  row.spell_id = "ss1";
  row.series_id = "s2";
  row.user_id = "u1";
  row.name = "N2";
  row.name_hash = "H2";
  row.power_level = "P";
  row.last_update = 8;
  // The upsert keeps the stored series, takes the rest.
  EXPECT_TRUE(*series_repo::insert_sync_series_spell(conn, row, false));
  EXPECT_EQ(query_text(conn, "SELECT series_id || name || name_hash || ifnull(description, '-') || power_level "
                             "FROM series_spells WHERE spell_id='ss1'"),
            "s1N2H2-P");
  // The synchronisation's update leaves the name hash.
  series_repo::StoredSpell stored;
  stored.name = "N3";
  EXPECT_TRUE(*series_repo::update_sync_series_spell(conn, "ss1", "u1", stored, 9, false));
  EXPECT_FALSE(*series_repo::update_sync_series_spell(conn, "ss1", "u2", stored, 9, false));
  EXPECT_EQ(query_text(conn, "SELECT name || name_hash || last_update FROM series_spells"), "N3H29");
  EXPECT_TRUE(*series_repo::series_spell_exists(conn, "u1", "ss1", false));
  EXPECT_FALSE(*series_repo::series_spell_exists(conn, "u1", "", false));

  // The table read answers a NULL description as absent; the summary spans series.
  row.spell_id = "ss2";
  EXPECT_TRUE(*series_repo::insert_sync_series_spell(conn, row, false));
  auto table = *series_repo::fetch_series_spells_table(conn, "u1", "s1", false);
  ASSERT_EQ(table.size(), 1u);
  EXPECT_FALSE(table[0].description.has_value());
  EXPECT_EQ(series_repo::fetch_synced_series_spells(conn, "u1", false)->size(), 2u);

  // Deleting a series spell clears the links of book spells only where the
  // link column has its foreign key.
  ASSERT_TRUE(spell_repo::insert_spell(conn, "sp1", "b1", "u1", values("one"), 5, false, "ss2").has_value());
  run_sql(conn, "DELETE FROM series_spells WHERE spell_id='ss2'");
  EXPECT_EQ(link_of("sp1"), has_link_foreign_key() ? "NULL" : "ss2");
}

TEST_P(SpellStores, SeriesSpellTagsExchangeAndSynchronisation) {
  db::Connection& conn = *conn_;
  series_repo::SeriesSpellTagsTableResult row{"st1", "s1", "u1", "N", "H", "#111111", 3};
  EXPECT_TRUE(*series_repo::insert_sync_series_spell_tag(conn, row, false));
  row.series_id = "s2";
  row.color = std::nullopt;
  EXPECT_TRUE(*series_repo::insert_sync_series_spell_tag(conn, row, false));
  EXPECT_EQ(query_text(conn, "SELECT series_id || ifnull(color, '-') FROM series_spell_tags"), "s1-");
  EXPECT_TRUE(*series_repo::update_sync_series_spell_tag(conn, "st1", "u1", "N2", "#222222", 4, false));
  EXPECT_EQ(query_text(conn, "SELECT name || hashed_name || color || last_update FROM series_spell_tags"),
            "N2H#2222224");
  EXPECT_TRUE(*series_repo::series_spell_tag_exists(conn, "u1", "st1", false));
  EXPECT_FALSE(*series_repo::series_spell_tag_exists(conn, "u2", "st1", false));
  EXPECT_EQ(series_repo::fetch_series_spell_tags_table(conn, "u1", "s1", false)->size(), 1u);
  EXPECT_EQ(series_repo::fetch_synced_series_spell_tags(conn, "u1", false)->size(), 1u);

  run_sql(conn, "UPDATE series_spell_tags SET last_update=NULL");
  for (auto read : {series_repo::fetch_series_spell_tags_table(conn, "u1", "s1", true).has_value(),
                    series_repo::fetch_synced_series_spell_tags(conn, "u1", true).has_value()}) {
    EXPECT_FALSE(read);
  }
  auto failed = series_repo::fetch_synced_series_spell_tags(conn, "u1", true);
  EXPECT_EQ(failed.error().user_message(), "Unable to retrieve spell tags for sync.");
  // A deleted series takes its spells and tags with it.
  run_sql(conn, "DELETE FROM book_series WHERE series_id='s1'");
  EXPECT_EQ(query_integer(conn, "SELECT count(*) FROM series_spells") +
                query_integer(conn, "SELECT count(*) FROM series_spell_tags"),
            0);
}

}  // namespace
