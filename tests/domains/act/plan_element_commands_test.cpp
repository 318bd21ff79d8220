// The commands that add and remove the elements of a story plan (plot
// points, incidents, issues, chapter links), through the command road, and
// the tombstones their removals leave.
#include <gtest/gtest.h>

#include "crypto/encryption.hpp"
#include "helpers/regex.hpp"
#include "support/chapter_world.hpp"

namespace {

using nlohmann::json;

// Every test starts from the base book and user of ChapterWorld plus a second book of the same
// user and two chapters of the base book, ordered 1 and 2, whose ids are kept in c1 and c2.
class PlanElementCommands : public test_support::ChapterWorld {
 protected:
  void SetUp() override {
    ChapterWorld::SetUp();
    add_book("book-2", user);
    c1 = add_chapter("Un", 1);
    c2 = add_chapter("Deux", 2);
  }

  std::string c1, c2;

  // One command call in a table of steps; refusal, else answer, decides how its outcome is
  // checked.
  struct Step {
    const char* name;
    const char* command;
    json data;
    json answer;          // the resolved value when `refusal` is null; null: any id
    const char* refusal;  // French message, or nullptr
  };

  // Each step's data is wrapped as {"data": ...}. A refusal is compared as the exact message; a
  // null answer only needs some string id back; any other answer is compared through its dump, so
  // the answer "" checks that an empty id is kept rather than replaced.
  void run(const std::vector<Step>& steps) {
    for (const auto& step : steps) {
      SCOPED_TRACE(step.name);
      const std::string arguments = json{{"data", step.data}}.dump();
      if (step.refusal) {
        EXPECT_EQ(refused(step.command, arguments), step.refusal);
      } else if (step.answer.is_null()) {
        EXPECT_TRUE(ok(step.command, arguments).is_string());
      } else {
        EXPECT_EQ(ok(step.command, arguments).dump(), step.answer.dump());
      }
    }
  }

  // Removal commands answer a bool: true when a row was removed, false when nothing matched.
  bool remove(const char* command, const json& data) {
    return ok(command, json{{"data", data}}.dump()).get<bool>();
  }

  // The one stored tombstone of that entity, as (removal id, book id,
  // user id, deleted at); null when there is none.
  json tombstone(const std::string& table, const std::string& id) {
    // Each column is read by its own query over the same filter, and a missing book id shows as
    // '(none)' so it stays apart from a real one.
    const std::string where = " FROM removed_items WHERE table_name='" + table + "' AND entity_id='" + id + "'";
    // Zero rows gives null, so callers can compare the result with nullptr.
    if (count("SELECT COUNT(*)" + where) == 0) return nullptr;
    return {text("SELECT removal_id" + where), text("SELECT IFNULL(book_id,'(none)')" + where),
            text("SELECT user_id" + where), count("SELECT deleted_at" + where)};
  }
};

TEST_F(PlanElementCommands, AddingFollowsEachElementsDuplicateRule) {
  // The steps run in order on one database, so each duplicate check sees the rows earlier steps
  // left. Plot points and issues collide on their name regardless of case and surrounding blanks,
  // only within one book, even when the caller supplies its own id; incidents may share a title
  // but not an id. A link collides with one for the same chapter, act and incident, while the same
  // chapter in another act is accepted. Type errors come back as the parser's message.
  run({
      {"plot point", "add_plot_point", {{"bookId", book}, {"name", "Twist"}, {"incidentId", ""}}, nullptr, nullptr},
      {"same title other case and blanks", "add_plot_point",
       {{"bookId", book}, {"name", " twist "}, {"incidentId", ""}}, nullptr, "Ce point de l'intrigue existe déjà."},
      {"even with an id of its own", "add_plot_point",
       {{"bookId", book}, {"name", "TWIST"}, {"incidentId", ""}, {"plotId", "p9"}}, nullptr,
       "Ce point de l'intrigue existe déjà."},
      {"same title in another book", "add_plot_point",
       {{"bookId", "book-2"}, {"name", "Twist"}, {"incidentId", ""}, {"plotId", "p2"}}, "p2", nullptr},
      {"an empty id is kept", "add_plot_point", {{"bookId", book}, {"name", "Autre"}, {"incidentId", "i"}, {"plotId", ""}},
       "", nullptr},
      {"a null incident is refused", "add_plot_point", {{"bookId", book}, {"name", "N"}, {"incidentId", nullptr}},
       nullptr, "invalid args `data` for command `add_plot_point`: invalid type: null, expected a string"},
      {"incident", "add_incident", {{"bookId", book}, {"name", "Vol"}, {"incidentId", "i1"}}, "i1", nullptr},
      {"incidents may share a title", "add_incident", {{"bookId", book}, {"name", "Vol"}}, nullptr, nullptr},
      {"an incident id in use", "add_incident", {{"bookId", book}, {"name", "X"}, {"incidentId", "i1"}}, nullptr,
       "Impossible d'ajouter l'élément déclencheur."},
      {"issue", "add_issue", {{"bookId", book}, {"name", "Motif"}, {"issueId", "s1"}}, "s1", nullptr},
      {"same name other case", "add_issue", {{"bookId", book}, {"name", "  MOTIF"}}, nullptr,
       "La problématique existe déjà."},
      {"same name another book", "add_issue", {{"bookId", "book-2"}, {"name", "Motif"}}, nullptr, nullptr},
      {"an issue id in use", "add_issue", {{"bookId", book}, {"name", "Neuf"}, {"issueId", "s1"}}, nullptr,
       "Impossible d'ajouter la problématique."},
      {"link to act 1", "add_chapter_information", {{"bookId", book}, {"chapterId", c1}, {"actId", 1}}, nullptr,
       nullptr},
      {"the same link again", "add_chapter_information",
       {{"bookId", book}, {"chapterId", c1}, {"actId", 1}, {"chapterInfoId", "l9"}}, nullptr,
       "Le chapitre est déjà lié."},
      {"the same chapter in act 4", "add_chapter_information",
       {{"bookId", book}, {"chapterId", c1}, {"actId", 4}, {"chapterInfoId", "l4"}}, "l4", nullptr},
      {"to an incident", "add_chapter_information",
       {{"bookId", book}, {"chapterId", c1}, {"actId", 2}, {"incidentId", "i1"}, {"chapterInfoId", "l2"}}, "l2",
       nullptr},
      {"twice to that incident", "add_chapter_information",
       {{"bookId", book}, {"chapterId", c1}, {"actId", 2}, {"incidentId", "i1"}}, nullptr,
       "Le chapitre est déjà lié."},
      {"a link id in use", "add_chapter_information",
       {{"bookId", book}, {"chapterId", c2}, {"actId", 5}, {"chapterInfoId", "l4"}}, nullptr,
       "Impossible d'ajouter l'information du chapitre."},
      {"a fractional act", "add_chapter_information", {{"bookId", book}, {"chapterId", c2}, {"actId", 1.5}}, nullptr,
       "invalid args `data` for command `add_chapter_information`: invalid type: floating point `1.5`, expected i64"},
  });

  // The only plot point of book-1 with an empty linked incident is the first "Twist", added
  // without plotId, so its id must have been generated in the version 4 UUID shape.
  static const helpers::Regex uuid_v4("\\A[0-9a-f]{8}-[0-9a-f]{4}-4[0-9a-f]{3}-[89ab][0-9a-f]{3}-[0-9a-f]{12}\\z");
  EXPECT_TRUE(uuid_v4.matches(text("SELECT plot_point_id FROM book_plot_points WHERE linked_incident_id='' AND book_id='book-1'")));
  // Three plot points: "Twist", "Autre" with the empty id, and p2 in book-2; refused steps wrote
  // nothing.
  EXPECT_EQ(count("SELECT COUNT(*) FROM book_plot_points"), 3);
  // Both "Vol" incidents carry the hash of the plain title, so equal titles give equal hashes.
  EXPECT_EQ(count("SELECT COUNT(*) FROM book_incidents WHERE hashed_title='" + crypto::encryption::hash_element("Vol") +
                  "'"),
            2);
  // The three accepted links each start with an empty summary and goal, while new plot points
  // leave summary NULL.
  EXPECT_EQ(count("SELECT COUNT(*) FROM book_chapter_infos WHERE summary='' AND goal=''"), 3);
  EXPECT_EQ(count("SELECT COUNT(*) FROM book_plot_points WHERE summary IS NULL"), 3);
  for (const char* query : {"SELECT title FROM book_plot_points WHERE plot_point_id='p2'",
                            "SELECT title FROM book_incidents WHERE incident_id='i1'",
                            "SELECT name FROM book_issues WHERE issue_id='s1'"}) {
    // Titles and names are stored not as the plain text but as something decrypt turns into a
    // non-empty text.
    const std::string stored = text(query);
    EXPECT_TRUE(stored != "Twist" && stored != "Vol" && stored != "Motif") << query;
    EXPECT_FALSE(decrypt(stored).empty()) << query;
  }

  // With English selected, the same duplicate refusals come back in English.
  use_english(true);
  EXPECT_EQ(refused("add_issue", json{{"data", {{"bookId", book}, {"name", "motif"}}}}.dump()),
            "This issue already exists.");
  EXPECT_EQ(refused("add_plot_point", json{{"data", {{"bookId", book}, {"name", "twist"}, {"incidentId", ""}}}}.dump()),
            "This plot point already exists.");
  EXPECT_EQ(refused("add_chapter_information", json{{"data", {{"bookId", book}, {"chapterId", c1}, {"actId", 1}}}}.dump()),
            "Chapter is already linked.");
}

TEST_F(PlanElementCommands, RemovalsDeleteTheRowAndRecordItsTombstoneUnderItsOwnBook) {
  // Setup: plot point p1, incident i1, issue s1, and three links: l1 bare in act 1, li to i1, lp
  // to p1.
  ok("add_plot_point", json{{"data", {{"bookId", book}, {"name", "P"}, {"incidentId", ""}, {"plotId", "p1"}}}}.dump());
  ok("add_incident", json{{"data", {{"bookId", book}, {"name", "I"}, {"incidentId", "i1"}}}}.dump());
  ok("add_issue", json{{"data", {{"bookId", book}, {"name", "S"}, {"issueId", "s1"}}}}.dump());
  ok("add_chapter_information", json{{"data", {{"bookId", book}, {"chapterId", c1}, {"actId", 1}, {"chapterInfoId", "l1"}}}}.dump());
  ok("add_chapter_information",
     json{{"data", {{"bookId", book}, {"chapterId", c1}, {"actId", 2}, {"incidentId", "i1"}, {"chapterInfoId", "li"}}}}.dump());
  ok("add_chapter_information",
     json{{"data", {{"bookId", book}, {"chapterId", c2}, {"actId", 3}, {"plotId", "p1"}, {"chapterInfoId", "lp"}}}}.dump());

  struct Case {
    const char* command;
    json data;  // the request names another book where the delete ignores it
    const char* table;
    const char* id;
  };
  // A time in milliseconds; the remove_issue case passes whole seconds instead, and both must end
  // up as the same stored deleted_at.
  const std::int64_t ms = 1'700'000'000'123;
  // Order matters: removing p1 also takes lp and removing i1 takes li, so by the end no link is
  // left. Every case but the incident names book-2, and the tombstone must still carry the
  // element's own book.
  const Case cases[] = {
      {"remove_plot_point", {{"plotId", "p1"}, {"bookId", "book-2"}, {"deletedAt", ms}}, "book_plot_points", "p1"},
      {"remove_issue", {{"bookId", "book-2"}, {"issueId", "s1"}, {"deletedAt", 1'700'000'000}}, "book_issues", "s1"},
      {"remove_chapter_information", {{"chapterInfoId", "l1"}, {"bookId", "book-2"}, {"deletedAt", ms}},
       "book_chapter_infos", "l1"},
      {"remove_incident", {{"bookId", book}, {"incidentId", "i1"}, {"deletedAt", ms}}, "book_incidents", "i1"},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.command);
    EXPECT_TRUE(remove(c.command, c.data));
    // The expected tombstone has the entity id as removal id, the element's own book and user, and
    // 1'700'000'000 for both the millisecond and the second value, so the milliseconds are
    // dropped.
    EXPECT_EQ(tombstone(c.table, c.id), json({c.id, book, user, 1'700'000'000}));
    EXPECT_FALSE(remove(c.command, c.data)) << "a second removal finds nothing";
  }
  EXPECT_EQ(count("SELECT COUNT(*) FROM book_chapter_infos"), 0) << "links go with their incident and plot point";
  // Four tombstones, one per case; the links taken with their incident and plot point left none.
  EXPECT_EQ(count("SELECT COUNT(*) FROM removed_items"), 4) << "cascaded links record no tombstone";

  // An incident of another book is not removed by naming this one.
  ok("add_incident", json{{"data", {{"bookId", "book-2"}, {"name", "I"}, {"incidentId", "i2"}}}}.dump());
  // The incident removal checks the book it is given: i2 belongs to book-2, so naming the base
  // book removes nothing and records nothing.
  EXPECT_FALSE(remove("remove_incident", {{"bookId", book}, {"incidentId", "i2"}, {"deletedAt", 5}}));
  EXPECT_EQ(tombstone("book_incidents", "i2"), nullptr);

  // It came back under the same id and went again: one tombstone, new time.
  ok("add_issue", json{{"data", {{"bookId", book}, {"name", "S"}, {"issueId", "s1"}}}}.dump());
  // Re-adding s1 and removing it again upserts its tombstone: still one row, removal id s1, the
  // new time.
  EXPECT_TRUE(remove("remove_issue", {{"bookId", book}, {"issueId", "s1"}, {"deletedAt", 1'800'000'000}}));
  EXPECT_EQ(tombstone("book_issues", "s1"), json({"s1", book, user, 1'800'000'000}));
  EXPECT_EQ(count("SELECT COUNT(*) FROM removed_items WHERE entity_id='s1'"), 1);
}

TEST_F(PlanElementCommands, ARemovalWhoseTombstoneCannotBeRecordedKeepsTheRow) {
  ok("add_issue", json{{"data", {{"bookId", book}, {"name", "S"}, {"issueId", "s1"}}}}.dump());
  ok("add_chapter_information", json{{"data", {{"bookId", book}, {"chapterId", c1}, {"actId", 1}, {"chapterInfoId", "l1"}}}}.dump());
  // A removal id held by another entity's tombstone makes the recording fail.
  sql("INSERT INTO removed_items (removal_id, table_name, entity_id, user_id, deleted_at) VALUES "
      "('s1','other','x','user-1',1), ('l1','other','y','user-1',1)");
  // The tombstone's removal id would be the entity id, which now collides with a row of a
  // different (table_name, entity_id), so the upsert cannot absorb it and the command is refused
  // with the recording message.
  EXPECT_EQ(refused("remove_issue", json{{"data", {{"bookId", book}, {"issueId", "s1"}, {"deletedAt", 9}}}}.dump()),
            "Impossible d'enregistrer la suppression.");
  EXPECT_EQ(refused("remove_chapter_information",
                    json{{"data", {{"chapterInfoId", "l1"}, {"bookId", book}, {"deletedAt", 9}}}}.dump()),
            "Impossible d'enregistrer la suppression.");
  // Both rows are still there: the delete does not stay once its tombstone fails.
  EXPECT_EQ(count("SELECT COUNT(*) FROM book_issues"), 1);
  EXPECT_EQ(count("SELECT COUNT(*) FROM book_chapter_infos"), 1);
}

TEST_F(PlanElementCommands, TheChapterStoryGroupsTheChaptersLinksByAct) {
  // Empty texts are stored as '' unencrypted and other texts encrypted, as the commands store
  // them.
  const auto plain = [&](const std::string& s) { return s.empty() ? std::string() : encrypt(s); };
  // Positional VALUES follow the table's column order; this row gives act 2 its summary.
  sql("INSERT INTO book_act_summaries VALUES ('a1','book-1','user-1',2,'" + plain("Acte deux") + "',1)");
  // i1 and i2 share title and summary while i3 shares only the title, to show which incidents the
  // answer merges.
  for (const auto& [id, title, summary] : {std::tuple{"i1", "Vol", "Il vole"}, {"i2", "Vol", "Il vole"},
                                           {"i3", "Vol", "Autrement"}}) {
    sql(std::string("INSERT INTO book_incidents VALUES ('") + id + "','user-1','book-1','" + plain(title) + "','h','" +
        plain(summary) + "',1)");
  }
  sql("INSERT INTO book_plot_points VALUES ('p1','" + plain("Pivot") + "','h',NULL,NULL,'user-1','book-1',1)");
  // Writes one link on c1 with NULL for a missing incident or plot point and encrypted summary and
  // goal.
  const auto add_link = [&](const char* id, int act, const char* incident, const char* plot, const std::string& summary,
                            const std::string& goal) {
    sql(std::string("INSERT INTO book_chapter_infos VALUES ('") + id + "','" + c1 + "'," + std::to_string(act) + "," +
        (incident ? "'" + std::string(incident) + "'" : "NULL") + "," + (plot ? "'" + std::string(plot) + "'" : "NULL") +
        ",'book-1','user-1','" + plain(summary) + "','" + plain(goal) + "',1)");
  };
  add_link("l1", 2, "i1", nullptr, "Premier", "But un");
  add_link("l2", 2, "i2", nullptr, "Second", "But deux");
  add_link("l3", 2, "i3", nullptr, "", "");
  add_link("l4", 3, nullptr, "p1", "", "");
  add_link("l5", 1, nullptr, nullptr, "", "");

  // Acts are sorted by actId, so the comparison does not depend on the order the command returns
  // them in.
  json answer = json::parse(ok("get_chapter_story", json{{"chapterId", c1}}.dump()).dump());
  std::sort(answer.begin(), answer.end(), [](const json& a, const json& b) { return a["actId"] < b["actId"]; });
  // i1 and i2 give one incident entry, keeping the first link's "Premier" and "But un", while i3
  // stays separate; act 2's own chapterSummary and chapterGoal are those of l1 too. Acts 4 and 5
  // have no link and do not appear, and the bare link of act 1 gives empty lists.
  const json expected = json::parse(R"([
    {"actId":1,"summary":"","chapterSummary":"","chapterGoal":"","incidents":[],"plotPoints":[]},
    {"actId":2,"summary":"Acte deux","chapterSummary":"Premier","chapterGoal":"But un","incidents":[
      {"incidentTitle":"Vol","incidentSummary":"Il vole","chapterSummary":"Premier","chapterGoal":"But un"},
      {"incidentTitle":"Vol","incidentSummary":"Autrement","chapterSummary":"","chapterGoal":""}],"plotPoints":[]},
    {"actId":3,"summary":"","chapterSummary":"","chapterGoal":"","incidents":[],"plotPoints":[
      {"plotTitle":"Pivot","plotSummary":"","chapterSummary":"","chapterGoal":""}]}])");
  EXPECT_EQ(answer, expected);
  // A chapter with no links and an unknown chapter both answer an empty array.
  EXPECT_EQ(ok("get_chapter_story", json{{"chapterId", c2}}.dump()).dump(), "[]");
  EXPECT_EQ(ok("get_chapter_story", R"({"chapterId":"nope"})").dump(), "[]");
  lose_key();
  EXPECT_NE(refused("get_chapter_story", R"({"chapterId":"nope"})"), "") << "the key is read also without rows";
}

}  // namespace
