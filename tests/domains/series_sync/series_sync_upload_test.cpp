// Series field propagation through the command road: a pushed field reaches
// the series element and every book element linked to it, with one value,
// one time and (for a name) its new hash; the cases that push nothing.
#include <gtest/gtest.h>

#include "crypto/encryption.hpp"
#include "support/signed_in_user.hpp"

namespace {

using test_support::is_field_cipher;
using test_support::Json;
using test_support::SignedInUser;

// Seeds one series and two books for user-1. Series character sc1 is linked from bc1 in b1 and bc2
// in b2, while bc3 in b2 has no link. Series world sw1 is linked from bw1 and bw2. Every linked
// row starts with first_name or name 'old' and last_update 1, so any write shows.
class Linked {
 public:
  Linked() {
    user.run_sql(
        "INSERT INTO velk_books (book_id, author_id, title, hashed_title) VALUES ('b1','user-1','t','h'),"
        "('b2','user-1','t','h');"
        "INSERT INTO book_series (series_id, user_id, name, hashed_name) VALUES ('s1','user-1','n','h');"
        "INSERT INTO series_characters (character_id, series_id, user_id, first_name, category, last_update) "
        "VALUES ('sc1','s1','user-1','old','c',1);"
        "INSERT INTO book_characters (character_id, book_id, user_id, first_name, category, series_character_id,"
        " last_update) VALUES ('bc1','b1','user-1','old','c','sc1',1),('bc2','b2','user-1','old','c','sc1',1),"
        "('bc3','b2','user-1','old','c',NULL,1);"
        "INSERT INTO series_worlds (world_id, series_id, user_id, name, hashed_name, last_update) "
        "VALUES ('sw1','s1','user-1','old','oldhash',1);"
        "INSERT INTO book_world (world_id, name, hashed_name, author_id, book_id, series_world_id, last_update) "
        "VALUES ('bw1','old','oldhash','user-1','b1','sw1',1),('bw2','old','oldhash','user-1','b2','sw1',1);");
  }

  // Sends one series_sync_upload command with type, bookElementId, field and value under data, and
  // returns the JSON reply of the signed-in user.
  Json push(const std::string& type, const std::string& element, const std::string& field, const std::string& value) {
    return user.ok("series_sync_upload",
                   Json{{"data", {{"type", type}, {"bookElementId", element}, {"field", field}, {"value", value}}}}
                       .dump());
  }

  SignedInUser user;
};

TEST(SeriesSyncUpload, APushedFieldReachesTheSeriesAndEveryLinkedBookElement) {
  Linked linked;
  auto& user = linked.user;
  // The push starts from bc2 yet reaches sc1 and through it bc1 as well. The reported count of 2
  // matches the two linked book elements, and the query below also checks the series row.
  EXPECT_EQ(linked.push("character", "bc2", "speechPattern", "lent"), (Json{{"success", true}, {"updatedCount", 2}}));
  // UNION ALL keeps duplicates, so this yields exactly three rows: sc1, bc1 and bc2.
  const auto rows = user.rows(
      "SELECT speech_pattern, last_update FROM series_characters UNION ALL "
      "SELECT speech_pattern, last_update FROM book_characters WHERE series_character_id='sc1'");
  ASSERT_EQ(rows.size(), 3u);
  for (const auto& row : rows) {
    EXPECT_TRUE(is_field_cipher(row[0]));
    EXPECT_EQ(user.decrypt(row[0]), "lent");
    // Every row is compared with the first, so all three carry one shared last_update.
    EXPECT_EQ(row[1], rows[0][1]);
  }
  // bc3 has a NULL series_character_id, so it is outside the link and its speech_pattern stays
  // NULL.
  EXPECT_EQ(user.rows("SELECT speech_pattern FROM book_characters WHERE character_id='bc3'")[0][0], nullptr);

  // A world's name takes its new hash everywhere; another field keeps it.
  EXPECT_EQ(linked.push("world", "bw1", "name", "Aerth"), (Json{{"success", true}, {"updatedCount", 2}}));
  // The expected hash comes from the same hashing function, so the test needs no literal. DISTINCT
  // collapsing to one row shows that bw1 and bw2 both took it.
  const auto hash = crypto::encryption::hash_element("Aerth");
  EXPECT_EQ(user.rows("SELECT DISTINCT hashed_name FROM book_world"), (Json{{hash}}));
  EXPECT_EQ(user.rows("SELECT hashed_name FROM series_worlds"), (Json{{hash}}));
  // An empty value is still pushed and counted. Since the field is not the name, hashed_name keeps
  // the hash set by the previous push.
  EXPECT_EQ(linked.push("world", "bw1", "history", ""), (Json{{"success", true}, {"updatedCount", 2}}));
  EXPECT_EQ(user.rows("SELECT hashed_name FROM series_worlds"), (Json{{hash}}));
  EXPECT_EQ(user.decrypt(user.rows("SELECT history FROM series_worlds")[0][0]), "");
}

TEST(SeriesSyncUpload, PushesThatChangeNothing) {
  Linked linked;
  const Json nothing = {{"success", false}, {"updatedCount", 0}};
  EXPECT_EQ(linked.push("Character", "bc1", "name", "x"), nothing);  // the type is exact
  EXPECT_EQ(linked.push("character", "bc3", "name", "x"), nothing);  // not linked
  EXPECT_EQ(linked.push("character", "missing", "name", "x"), nothing);
  // Not linked comes before the field check.
  EXPECT_EQ(linked.push("character", "bc3", "image", "x"), nothing);
  // All three book characters still hold 'old', so none of the refused pushes wrote anything.
  EXPECT_EQ(linked.user.rows("SELECT COUNT(*) FROM book_characters WHERE first_name='old'")[0][0], 3);

  // A field outside the fixed list is refused: no column name comes from outside.
  for (const char* field : {"image", "series_id", "first_name = 'x', user_id", "tags"}) {
    SCOPED_TRACE(field);
    EXPECT_EQ(linked.user.refused("series_sync_upload",
                                  Json{{"data", {{"type", "character"}, {"bookElementId", "bc1"}, {"field", field},
                                                 {"value", "x"}}}}
                                      .dump()),
              std::string("Champ non autorisé: ") + field);
  }
  // The series character is untouched by all four refusals.
  EXPECT_EQ(linked.user.rows("SELECT COUNT(*) FROM series_characters WHERE first_name='old'")[0][0], 1);
}

}  // namespace
