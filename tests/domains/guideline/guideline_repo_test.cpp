// The guideline store operations that book exchange and synchronisation call.
#include <gtest/gtest.h>

#include "domains/guideline/repo.hpp"
#include "support/signed_in_user.hpp"

namespace guideline_repo_test {

using domains::guideline::BookAIGuideLineTable;
using domains::guideline::BookGuideLineTable;
using test_support::Json;
using test_support::SignedInUser;

namespace repo = domains::guideline::repo;

// One signed-in user walks through the writing guideline table and the AI guideline table: an
// existence check, an insert, a second insert that is refused, a read-back in field order, and the
// listings used by synchronisation.
TEST(GuidelineRepo, ServerRowsAreInsertedOnceAndReadBackAsStored) {
  SignedInUser user;
  auto& conn = user.conn();
  user.run_sql("INSERT INTO velk_books (book_id, author_id, title, hashed_title) VALUES ('b', 'user-1', 't', 'h')");
  EXPECT_EQ(repo::guide_line_exist(conn, "user-1", "b", false), false);

  BookGuideLineTable writing{"user-1", "b", "t1", std::nullopt, "w", {}, {}, {}, {}, {}, "ia", "km", 40};
  EXPECT_EQ(repo::insert_sync_guide_line(conn, writing, false), true);
  EXPECT_EQ(repo::guide_line_exist(conn, "user-1", "b", false), true);
  // Inserting the same row again fails. The last argument false gives the French message, while
  // true gives the English one, as the synced read below shows.
  EXPECT_EQ(repo::insert_sync_guide_line(conn, writing, false).error().user_message(),
            "Impossible d'insérer la ligne directrice.");
  auto table = repo::fetch_book_guide_line_table(conn, "user-1", "b", false);
  ASSERT_EQ(table->size(), 1u);
  // Unset optional fields come back as JSON null. The keys follow the field order of the record.
  EXPECT_EQ(helpers::json_record::to_json(table->front()).dump(),
            R"({"user_id":"user-1","book_id":"b","tone":"t1","atmosphere":null,"writing_style":"w","themes":null,)"
            R"("symbolism":null,"motifs":null,"narrative_voice":null,"pacing":null,"intended_audience":"ia",)"
            R"("key_messages":"km","last_update":40})");

  BookAIGuideLineTable ai{"user-1", "b", "gr", "th", 1, std::nullopt, 3, 4, "to", "at", "cr", 50};
  EXPECT_EQ(repo::insert_sync_ai_guide_line(conn, ai, false), true);
  EXPECT_EQ(user.rows("SELECT global_resume, themes, verbe_tense, narrative_type, langue, dialogue_type, tone, "
                      "atmosphere, current_resume, last_update FROM book_ai_guide_line"),
            Json::parse(R"([["gr","th",1,null,3,4,"to","at","cr",50]])"));
  // dialogue_type is the fourth integer of the AI record, and it reads back as 4.
  EXPECT_EQ(repo::fetch_book_ai_guide_line(conn, "user-1", "b", false)->at(0).dialogue_type, 4);

  auto synced = repo::fetch_synced_guide_line(conn, "user-1", false);
  ASSERT_EQ(synced->size(), 1u);
  EXPECT_EQ(synced->at(0).last_update, 40);
  EXPECT_EQ(repo::fetch_synced_ai_guide_line(conn, "user-1", false)->at(0).last_update, 50);
  // The synced listings are filtered by user, so user-2 gets an empty list.
  EXPECT_TRUE(repo::fetch_synced_ai_guide_line(conn, "user-2", false)->empty());

  // A NULL last_update makes the whole synced read fail rather than skip the row.
  user.run_sql("UPDATE book_guide_line SET last_update = NULL");
  EXPECT_EQ(repo::fetch_synced_guide_line(conn, "user-1", true).error().user_message(),
            "Unable to retrieve synced guidelines.");
}

}  // namespace guideline_repo_test
