// The story plan's store functions that exchange and synchronisation call:
// what each write leaves alone, plain inserts against existing ids, and
// which look-ups are scoped by user and book.
#include <gtest/gtest.h>

#include "domains/act/repo.hpp"
#include "domains/chapter/link_repo.hpp"
#include "domains/incident/repo.hpp"
#include "domains/issue/repo.hpp"
#include "domains/plotpoint/repo.hpp"
#include "support/chapter_world.hpp"

namespace {

namespace act = domains::act::repo;
namespace link = domains::chapter::repo;
namespace incident = domains::incident::repo;
namespace issue = domains::issue::repo;
namespace plot = domains::plotpoint::repo;

// Every repository call in this file receives this flag as its last argument, and with it false
// each expected refusal text is the French one.
constexpr bool fr = false;

// Fixture on top of ChapterWorld that adds two more books, so look-ups scoped by book can be told
// apart from those scoped by user.
class StoryStore : public test_support::ChapterWorld {
 protected:
  void SetUp() override {
    ChapterWorld::SetUp();
    // A second book of the fixture's own user: a query scoped only by user still sees the user's
    // rows, while one scoped by book finds nothing here.
    add_book("book-2", user);
    // A book owned by user-2, used for the cross-user cases below.
    add_book("book-x", "user-2");
  }
};

TEST_F(StoryStore, ActSummaries) {
  auto& c = conn();
  // On an empty table the update answers false rather than an error.
  EXPECT_FALSE(act::update_act_summary(c, user, book, 1, "s", 5, fr).value()) << "no row: nothing to update";
  // The plain insert answers the id it was given.
  EXPECT_EQ(act::insert_act_summary(c, "a1", user, book, 1, "", 5, fr).value(), "a1");
  // Reusing the id "a1" fails even for another act, act 4, so the collision is on the id and not
  // on the act.
  EXPECT_EQ(act::insert_act_summary(c, "a1", user, book, 4, "", 5, fr).error().user_message(),
            "Impossible d'ajouter le résumé de l'acte.");
  act::BookActSummariesTable received{"a2", book, user, 1, std::nullopt, 9};
  EXPECT_TRUE(act::insert_sync_act_summary(c, received, fr).value());
  EXPECT_EQ(act::insert_sync_act_summary(c, received, fr).error().user_message(),
            "Impossible d'insérer le résumé d'acte.");
  EXPECT_EQ(count("SELECT COUNT(*) FROM book_act_summaries WHERE act_sum_id='a2' AND summary IS NULL"), 1);

  // Two rows of act 1 (the exchange made the second): both are read and
  // both rewritten.
  EXPECT_EQ(act::fetch_all_acts(c, user, book, fr).value().size(), 2u);
  // The update selects by user, book and act, so both act 1 rows, a1 and a2, get the new summary
  // and time.
  EXPECT_TRUE(act::update_act_summary(c, user, book, 1, "new", 12, fr).value());
  EXPECT_EQ(count("SELECT COUNT(*) FROM book_act_summaries WHERE summary='new' AND last_update=12"), 2);

  EXPECT_TRUE(act::act_summarize_exist(c, user, book, 1, fr).value());
  EXPECT_FALSE(act::act_summarize_exist(c, user, book, 4, fr).value());
  // The same book and act under another user does not exist.
  EXPECT_FALSE(act::act_summarize_exist(c, "user-2", book, 1, fr).value());

  // A raw row for user-2's book-x that the fixture's user does not own.
  sql("INSERT INTO book_act_summaries VALUES ('theirs','book-x','user-2',1,'t',3)");
  // The look-up by id is not scoped by user, so it answers user-2's row.
  const auto theirs = act::fetch_complete_act_summary_by_id(c, "theirs", fr).value();
  ASSERT_EQ(theirs.size(), 1u) << "not scoped by user";
  EXPECT_EQ(theirs[0].user_id, "user-2");
  EXPECT_TRUE(act::fetch_complete_act_summary_by_id(c, "nope", fr).value().empty());
  // The synced fetch is scoped by user, so it returns a1 and a2 but not "theirs".
  EXPECT_EQ(act::fetch_synced_act_summaries(c, user, fr).value().size(), 2u);
  // book-2 belongs to the user but holds no summaries.
  EXPECT_EQ(act::fetch_book_act_summaries(c, user, "book-2", fr).value().size(), 0u);
}

TEST_F(StoryStore, PlotPointsAndIncidents) {
  auto& c = conn();
  // A plot point already linked to incident i1, with no summary.
  plot::BookPlotPointsTable row{"p1", "enc", "hash", std::nullopt, "i1", user, book, 42};
  EXPECT_TRUE(plot::insert_sync_plot_point(c, row, fr).value());
  EXPECT_EQ(plot::insert_sync_plot_point(c, row, fr).error().user_message(), "Impossible d'insérer le point d'intrigue.");
  // The update rewrites the text, the hash, the summary and the time.
  EXPECT_TRUE(plot::update_plot_point(c, user, book, "p1", "t2", "h2", "s2", 50, fr).value());
  EXPECT_EQ(text("SELECT linked_incident_id FROM book_plot_points"), "i1") << "an update leaves the incident";
  // The same id under book-2 matches no row, so the update answers false.
  EXPECT_FALSE(plot::update_plot_point(c, user, "book-2", "p1", "t", "h", "s", 1, fr).value());
  EXPECT_TRUE(plot::plot_point_exist(c, user, book, "p1", fr).value());
  EXPECT_FALSE(plot::plot_point_exist(c, user, "book-2", "p1", fr).value());
  EXPECT_FALSE(plot::plot_point_exist(c, "user-2", book, "p1", fr).value());
  EXPECT_EQ(plot::fetch_complete_plot_point_by_id(c, "p1", fr).value().at(0).summary, "s2");
  EXPECT_EQ(plot::fetch_synced_plot_points(c, user, fr).value().at(0).last_update, 50);

  // The incident belongs to user-2 and book-x, and the sync insert takes the row as given.
  incident::BookIncidentsTable inc{"i1", "user-2", "book-x", "enc", "hash", std::nullopt, 7};
  EXPECT_TRUE(incident::insert_sync_incident(c, inc, fr).value());
  EXPECT_EQ(incident::insert_sync_incident(c, inc, fr).error().user_message(), "Impossible d'insérer l'incident.");
  EXPECT_FALSE(incident::incident_exist(c, user, "book-x", "i1", fr).value()) << "another user's";
  EXPECT_TRUE(incident::incident_exist(c, "user-2", "book-x", "i1", fr).value());
  const auto whole = incident::fetch_complete_incident_by_id(c, "i1", fr).value();
  ASSERT_EQ(whole.size(), 1u);
  EXPECT_EQ(whole[0].summary, std::nullopt);
  // The book's incidents are scoped by user as well, so the fixture's user sees none in book-x.
  EXPECT_TRUE(incident::fetch_book_incidents(c, user, "book-x", fr).value().empty());
}

TEST_F(StoryStore, Issues) {
  auto& c = conn();
  issue::BookIssuesTable row{"s1", user, book, "enc", "hash", 3};
  EXPECT_TRUE(issue::insert_sync_issue(c, row, fr).value());
  // Changing only the id lets the second sync insert through; the third one repeats "s2" and
  // fails.
  row.issue_id = "s2";
  EXPECT_TRUE(issue::insert_sync_issue(c, row, fr).value()) << "the sync insert has no duplicate rule";
  EXPECT_EQ(issue::insert_sync_issue(c, row, fr).error().user_message(), "Impossible d'insérer la problématique.");
  // The wrong book matches nothing, so the update answers false.
  EXPECT_FALSE(issue::update_issue(c, user, "book-2", "s1", "n", "h", 9, fr).value());
  EXPECT_TRUE(issue::update_issue(c, user, book, "s1", "n", "h", 9, fr).value());
  EXPECT_FALSE(issue::issue_exist(c, user, "book-2", "s1", fr).value());
  EXPECT_TRUE(issue::issue_exist(c, user, book, "s1", fr).value());
  // Both inserted issues belong to the same user and book.
  EXPECT_EQ(issue::fetch_book_issues(c, user, book, fr).value().size(), 2u);
  EXPECT_EQ(issue::fetch_complete_issue_by_id(c, "s1", fr).value().at(0).last_update, 9);
}

TEST_F(StoryStore, ChapterLinksAreUpdatedByTheirPlaceInThePlan) {
  auto& c = conn();
  // add_chapter answers the new chapter's id, which all four links share.
  const auto chapter = add_chapter("Un", 1);
  // These rows exist so that the links inserted below name an existing incident or plot point.
  sql("INSERT INTO book_incidents VALUES ('i1','user-1','book-1','t','h',NULL,0),('i2','user-1','book-1','t','h',NULL,0)");
  sql("INSERT INTO book_plot_points VALUES ('p1','t','h',NULL,NULL,'user-1','book-1',0)");
  // Link l1 sits in act 1 with no incident and no plot point, and its last_update is 4.
  link::BookChapterInfosTable plain{"l1", chapter, 1, std::nullopt, std::nullopt, book, user, std::nullopt,
                                    std::nullopt, 4};
  EXPECT_TRUE(link::insert_sync_chapter_info(c, plain, fr).value());
  EXPECT_EQ(link::insert_sync_chapter_info(c, plain, fr).error().user_message(),
            "Impossible d'insérer les infos du chapitre.");
  // An empty string means "none": l2 and l3 are act 2 links to incidents i1 and i2, and l4 is an
  // act 3 link to plot point p1.
  for (auto [id, incident_id, plot_id] : {std::tuple{"l2", "i1", ""}, {"l3", "i2", ""}, {"l4", "", "p1"}}) {
    auto r = plain;
    r.chapter_info_id = id;
    // Testing the first character tells an empty id from a real one, which picks act 3 for the
    // plot point link and act 2 for the others.
    r.act_id = *plot_id ? 3 : 2;
    if (*incident_id) r.incident_id = incident_id;
    if (*plot_id) r.plot_point_id = plot_id;
    EXPECT_TRUE(link::insert_sync_chapter_info(c, r, fr).value());
  }
  // None of the inserted links carries a summary.
  EXPECT_EQ(count("SELECT COUNT(*) FROM book_chapter_infos WHERE summary IS NULL"), 4);

  struct Case {
    std::int64_t act;
    std::optional<std::string> incident, plot;
    const char* updated;  // the one link expected to change, or ""
  };
  // The update matches on act together with incident and plot point. Act 2 with i1 hits l2 but not
  // l3, which holds i2. Act 3 with both i1 and p1 hits nothing, because l4 has no incident.
  const Case cases[] = {
      {1, std::nullopt, std::nullopt, "l1"},
      {2, "i1", std::nullopt, "l2"},
      {2, std::nullopt, std::nullopt, ""},  // a NULL incident matches no incident link
      {3, std::nullopt, "p1", "l4"},
      {3, "i1", "p1", ""},
  };
  for (const auto& k : cases) {
    SCOPED_TRACE(std::to_string(k.act) + " " + k.incident.value_or("-") + " " + k.plot.value_or("-"));
    // Every link is reset before each case, so the counts below see only that case's write.
    sql("UPDATE book_chapter_infos SET summary=NULL, last_update=4");
    const bool changed =
        link::update_chapter_infos(c, user, chapter, k.act, book, k.incident, k.plot, "s", std::nullopt, 8, fr).value();
    // A change is expected exactly when the case names a link.
    EXPECT_EQ(changed, *k.updated != '\0');
    // At most one link may carry the new summary and time.
    EXPECT_EQ(count("SELECT COUNT(*) FROM book_chapter_infos WHERE summary='s' AND last_update=8"), changed ? 1 : 0);
    if (changed) {
      EXPECT_EQ(text("SELECT chapter_info_id FROM book_chapter_infos WHERE summary='s'"), k.updated);
    }
  }

  // This check answers a plain bool rather than a result, and it is scoped by user.
  EXPECT_TRUE(link::is_chapter_info_exist(c, user, chapter));
  EXPECT_FALSE(link::is_chapter_info_exist(c, "user-2", chapter));
  // l1 to l4 all belong to the user and book.
  EXPECT_EQ(link::fetch_all_chapter_infos_by_book(c, user, book, fr).value().size(), 4u);
  EXPECT_EQ(link::fetch_synced_chapter_infos(c, user, fr).value().size(), 4u);
  EXPECT_EQ(link::fetch_complete_chapter_info_by_id(c, "l4", fr).value().at(0).plot_point_id, "p1");
  EXPECT_TRUE(link::fetch_complete_chapter_info_by_id(c, "nope", fr).value().empty());
}

}  // namespace
