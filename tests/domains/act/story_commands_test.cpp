// The story plan through the command road: the whole plan read back in its
// exact shape, the save of everything edited in place (all or nothing), and
// what the rows hold afterwards.
#include <gtest/gtest.h>

#include "crypto/encryption.hpp"
#include "helpers/ids.hpp"
#include "support/chapter_world.hpp"

namespace {

using nlohmann::json;

// Each helper wraps its data as {"data": ...} and goes through ok, so a refusal there fails the
// calling test.
class StoryCommands : public test_support::ChapterWorld {
 protected:
  // Returned as dumped text, so tests compare the whole answer byte for byte rather than as parsed
  // JSON.
  std::string story() { return ok("get_book_story", json{{"data", {{"bookId", book}}}}.dump()).dump(); }

  // Add commands answer the id of the new element as a string.
  std::string add(std::string_view command, json data) {
    return ok(command, json{{"data", std::move(data)}}.dump()).get<std::string>();
  }

  // A chapter link in the shape the save takes and the read gives back; incident and plot are json
  // so nullptr can stand for no link.
  json link(const char* id, const char* chapter, const char* title, int order, int act, json incident, json plot,
            const char* summary, const char* goal) {
    return {{"chapterInfoId", id}, {"chapterId", chapter}, {"title", title},     {"chapterOrder", order},
            {"actId", act},        {"incidentId", incident}, {"plotPointId", plot}, {"summary", summary},
            {"goal", goal}};
  }

  // A plan of every kind of element, all ids chosen here.
  void build_plan() {
    add("add_chapter", {{"bookId", book}, {"title", "Le livre"}, {"chapterOrder", -1}, {"chapterId", "sheet"}});
    add("add_chapter", {{"bookId", book}, {"title", "Ouverture"}, {"chapterOrder", 1}, {"chapterId", "c1"}});
    add("add_chapter", {{"bookId", book}, {"title", "Milieu"}, {"chapterOrder", 2}, {"chapterId", "c2"}});
    add("add_incident", {{"bookId", book}, {"name", "Le vol"}, {"incidentId", "i1"}});
    // p1 is linked to i1 from the start, and later saves must keep that link.
    add("add_plot_point", {{"bookId", book}, {"name", "La trahison"}, {"incidentId", "i1"}, {"plotId", "p1"}});
    add("add_issue", {{"bookId", book}, {"name", "Motif flou"}, {"issueId", "s1"}});
    // One link per act: l1 bare in act 1, l2 on i1 in act 2, l3 on p1 in act 3, bare l4 and l5 in
    // acts 4 and 5.
    add("add_chapter_information", {{"bookId", book}, {"chapterId", "c1"}, {"actId", 1}, {"chapterInfoId", "l1"}});
    add("add_chapter_information",
        {{"bookId", book}, {"chapterId", "c2"}, {"actId", 2}, {"incidentId", "i1"}, {"chapterInfoId", "l2"}});
    add("add_chapter_information",
        {{"bookId", book}, {"chapterId", "c1"}, {"actId", 3}, {"plotId", "p1"}, {"chapterInfoId", "l3"}});
    add("add_chapter_information", {{"bookId", book}, {"chapterId", "c2"}, {"actId", 4}, {"chapterInfoId", "l4"}});
    add("add_chapter_information", {{"bookId", book}, {"chapterId", "c1"}, {"actId", 5}, {"chapterInfoId", "l5"}});
  }

  // Edits every part of the plan: act 1's summary and link texts, i1's title and summary, p1's
  // summary and l3's goal, a summary for act 4 and a null one for act 5, c1 renamed to "Prologue"
  // and s1 renamed. Link titles here are the old chapter titles, not what the read returns.
  json full_save() {
    return {
        {"bookId", book},
        {"acts",
         {{{"id", 1},
           {"summary", "Début"},
           {"chapters", {link("l1", "c1", "Ouverture", 1, 1, nullptr, nullptr, "On arrive", "Poser le décor")}}},
          {{"id", 2},
           {"incidents",
            {{{"incidentId", "i1"},
              {"title", "Le grand vol"},
              {"summary", "Il vole"},
              {"chapters", {link("l2", "c2", "Milieu", 2, 2, "i1", nullptr, "Le vol", "")}}}}}},
          {{"id", 3},
           {"plotPoints",
            {{{"plotPointId", "p1"},
              {"title", "La trahison"},
              {"summary", "Elle ment"},
              {"linkedIncidentId", "i1"},
              {"chapters", {link("l3", "c1", "Ouverture", 1, 3, nullptr, "p1", "", "Semer le doute")}}}}}},
          {{"id", 4}, {"summary", "Fin proche"}, {"chapters", json::array()}},
          {{"id", 5}, {"summary", nullptr}}}},
        {"mainChapters",
         {{{"chapterId", "sheet"}, {"title", "Le livre"}, {"chapterOrder", -1}, {"chapterContent", nullptr}},
          {{"chapterId", "c1"}, {"title", "Prologue"}, {"chapterOrder", 1}},
          {{"chapterId", "c2"}, {"title", "Milieu"}, {"chapterOrder", 2}}}},
        {"issues", {{{"id", "s1"}, {"name", "Motif clair"}}}}};
  }

  // update_book_story answers true on success.
  bool save(const json& data) { return ok("update_book_story", json{{"data", data}}.dump()).get<bool>(); }
};

// nlohmann::json sorts its keys: its dump is the plan in alphabetical order
// at every depth, which the answer must match byte for byte.
TEST_F(StoryCommands, AnEmptyBookAnswersFiveEmptyActsInAlphabeticalKeyOrder) {
  // Acts 1, 4 and 5 answer an empty chapters list with null incidents and plot points; act 2
  // answers only an incidents list and act 3 only a plot points list, the rest null.
  const json empty_chapters_act = {
      {"chapters", json::array()}, {"incidents", nullptr}, {"plotPoints", nullptr}, {"summary", ""}};
  json act1 = empty_chapters_act, act4 = empty_chapters_act, act5 = empty_chapters_act;
  act1["id"] = 1;
  act4["id"] = 4;
  act5["id"] = 5;
  const json expected = {
      {"acts",
       {act1,
        {{"id", 2}, {"summary", ""}, {"incidents", json::array()}, {"plotPoints", nullptr}, {"chapters", nullptr}},
        {{"id", 3}, {"summary", ""}, {"incidents", nullptr}, {"plotPoints", json::array()}, {"chapters", nullptr}},
        act4, act5}},
      {"issues", json::array()},
      {"mainChapter", json::array()}};
  EXPECT_EQ(story(), expected.dump());
  // Spells out the start of the dump, so the key order is not checked only against expected built
  // the same way.
  EXPECT_TRUE(story().starts_with(R"({"acts":[{"chapters":[],"id":1,"incidents":null,"plotPoints":null,"summary":""})"));
  // Another user's book, or one that does not exist, reads the same way.
  EXPECT_EQ(ok("get_book_story", R"({"data":{"bookId":"nope"}})").dump(), expected.dump());
}

TEST_F(StoryCommands, AFullPlanSavedInOneCallReadsBackWhole) {
  build_plan();
  EXPECT_TRUE(save(full_save()));

  // Same as link, named for the reading side.
  auto chapter_link = [&](const char* id, const char* chapter, const char* title, int order, int act, json incident,
                          json plot, const char* summary, const char* goal) {
    return link(id, chapter, title, order, act, std::move(incident), std::move(plot), summary, goal);
  };
  // Link titles come from the chapters' current titles ("Prologue", not the "Ouverture" sent in
  // the save); acts 2 and 3 answer an empty summary, act 5's null reads back as "", untouched l4
  // and l5 answer empty texts, and every main chapter answers chapterContent null whether or not
  // the save sent the key.
  const json expected = {
      {"acts",
       {{{"id", 1},
         {"summary", "Début"},
         {"incidents", nullptr},
         {"plotPoints", nullptr},
         {"chapters", {chapter_link("l1", "c1", "Prologue", 1, 1, nullptr, nullptr, "On arrive", "Poser le décor")}}},
        {{"id", 2},
         {"summary", ""},
         {"incidents",
          {{{"incidentId", "i1"},
            {"title", "Le grand vol"},
            {"summary", "Il vole"},
            {"chapters", {chapter_link("l2", "c2", "Milieu", 2, 2, "i1", nullptr, "Le vol", "")}}}}},
         {"plotPoints", nullptr},
         {"chapters", nullptr}},
        {{"id", 3},
         {"summary", ""},
         {"incidents", nullptr},
         {"plotPoints",
          {{{"plotPointId", "p1"},
            {"title", "La trahison"},
            {"summary", "Elle ment"},
            {"linkedIncidentId", "i1"},
            {"chapters", {chapter_link("l3", "c1", "Prologue", 1, 3, nullptr, "p1", "", "Semer le doute")}}}}},
         {"chapters", nullptr}},
        {{"id", 4},
         {"summary", "Fin proche"},
         {"incidents", nullptr},
         {"plotPoints", nullptr},
         {"chapters", {chapter_link("l4", "c2", "Milieu", 2, 4, nullptr, nullptr, "", "")}}},
        {{"id", 5},
         {"summary", ""},
         {"incidents", nullptr},
         {"plotPoints", nullptr},
         {"chapters", {chapter_link("l5", "c1", "Prologue", 1, 5, nullptr, nullptr, "", "")}}}}},
      {"issues", {{{"id", "s1"}, {"name", "Motif clair"}}}},
      {"mainChapter",
       {{{"chapterId", "sheet"}, {"title", "Le livre"}, {"chapterOrder", -1}, {"chapterContent", nullptr}},
        {{"chapterId", "c1"}, {"title", "Prologue"}, {"chapterOrder", 1}, {"chapterContent", nullptr}},
        {{"chapterId", "c2"}, {"title", "Milieu"}, {"chapterOrder", 2}, {"chapterContent", nullptr}}}}};
  EXPECT_EQ(story(), expected.dump());
}

TEST_F(StoryCommands, SavedTextsAreStoredEncryptedAndEmptyOnesAsTheEmptyText) {
  build_plan();
  // Taken before the save so last_update can be shown to be no older than this.
  const std::int64_t before = helpers::timestamp_in_seconds();
  save(full_save());

  struct Stored {
    const char* query;
    const char* plain;  // "" : stored as the empty text, unencrypted
  };
  // Every text written by the save; act 5's null summary and the empty link goals and summaries
  // must be stored as ''.
  const Stored cases[] = {
      {"SELECT summary FROM book_act_summaries WHERE act_index=1", "Début"},
      {"SELECT summary FROM book_act_summaries WHERE act_index=4", "Fin proche"},
      {"SELECT summary FROM book_act_summaries WHERE act_index=5", ""},
      {"SELECT title FROM book_incidents WHERE incident_id='i1'", "Le grand vol"},
      {"SELECT summary FROM book_incidents WHERE incident_id='i1'", "Il vole"},
      {"SELECT title FROM book_plot_points WHERE plot_point_id='p1'", "La trahison"},
      {"SELECT summary FROM book_plot_points WHERE plot_point_id='p1'", "Elle ment"},
      {"SELECT summary FROM book_chapter_infos WHERE chapter_info_id='l1'", "On arrive"},
      {"SELECT goal FROM book_chapter_infos WHERE chapter_info_id='l1'", "Poser le décor"},
      {"SELECT goal FROM book_chapter_infos WHERE chapter_info_id='l2'", ""},
      {"SELECT summary FROM book_chapter_infos WHERE chapter_info_id='l3'", ""},
      {"SELECT title FROM book_chapters WHERE chapter_id='c1'", "Prologue"},
      {"SELECT name FROM book_issues WHERE issue_id='s1'", "Motif clair"},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.query);
    const std::string stored = text(c.query);
    // Empty texts are stored as is; others must differ from the plain text and decrypt back to it.
    if (std::string_view(c.plain).empty()) {
      EXPECT_EQ(stored, "");
    } else {
      EXPECT_NE(stored, c.plain);
      EXPECT_EQ(decrypt(stored), c.plain);
    }
  }
  // Hash columns follow the new plain titles and names, and the plot point keeps its link to i1.
  EXPECT_EQ(text("SELECT hashed_title FROM book_incidents"), crypto::encryption::hash_element("Le grand vol"));
  EXPECT_EQ(text("SELECT hashed_title FROM book_chapters WHERE chapter_id='c1'"),
            crypto::encryption::hash_element("Prologue"));
  EXPECT_EQ(text("SELECT hashed_issue_name FROM book_issues"), crypto::encryption::hash_element("Motif clair"));
  EXPECT_EQ(text("SELECT linked_incident_id FROM book_plot_points"), "i1");
  // Even the oldest act summary row is no older than the save, so every row got a fresh time.
  EXPECT_GE(count("SELECT MIN(last_update) FROM book_act_summaries"), before);

  // The first save made one row per summary act; the next updates them.
  EXPECT_EQ(count("SELECT COUNT(*) FROM book_act_summaries"), 3);
  // Three rows, for acts 1, 4 and 5, the acts whose entry has a summary key; their generated ids
  // have 36 characters.
  EXPECT_EQ(count("SELECT COUNT(*) FROM book_act_summaries WHERE length(act_sum_id)=36"), 3);
  const std::string first_id = text("SELECT act_sum_id FROM book_act_summaries WHERE act_index=1");
  // A second identical save finds the rows and updates them, keeping the same id for act 1.
  save(full_save());
  EXPECT_EQ(count("SELECT COUNT(*) FROM book_act_summaries"), 3);
  EXPECT_EQ(text("SELECT act_sum_id FROM book_act_summaries WHERE act_index=1"), first_id);
}

TEST_F(StoryCommands, ASaveWritesOnlyWhatEachActCarries) {
  build_plan();
  save(full_save());
  // Kept to show that the act 2 entry below does not touch l1.
  const std::string l1_summary = text("SELECT summary FROM book_chapter_infos WHERE chapter_info_id='l1'");
  // Act 3 with a summary and incidents, act 2 with links, an act 7 with
  // plot points: none of those are written where they do not belong.
  json data = {{"bookId", book},
               {"acts",
                {{{"id", 3}, {"summary", "X"}, {"incidents", {{{"incidentId", "i1"}, {"title", "T"}, {"summary", "S"}}}}},
                 {{"id", 2}, {"chapters", {link("l1", "c1", "t", 1, 1, nullptr, nullptr, "changed", "g")}}},
                 {{"id", 7},
                  {"plotPoints",
                   {{{"plotPointId", "p1"},
                     {"title", "Sept"},
                     {"summary", ""},
                     {"chapters", {link("l3", "c1", "t", 1, 3, nullptr, "p1", "seven", "")}}}}}}}},
               {"mainChapters", json::array()}};
  // Acts 2, 3 and 7 get no summary row, act 3's incidents are not written and act 2's link entry
  // for l1 is ignored; the empty main chapters list changes no chapter.
  EXPECT_TRUE(save(data));
  EXPECT_EQ(decrypt(text("SELECT title FROM book_incidents")), "Le grand vol");
  EXPECT_EQ(text("SELECT summary FROM book_chapter_infos WHERE chapter_info_id='l1'"), l1_summary);
  EXPECT_EQ(count("SELECT COUNT(*) FROM book_act_summaries WHERE act_index IN (2,3,7)"), 0);
  EXPECT_EQ(decrypt(text("SELECT title FROM book_plot_points")), "Sept") << "act 7 still updates its plot points";
  EXPECT_EQ(text("SELECT summary FROM book_chapter_infos WHERE chapter_info_id='l3'"), "")
      << "but its links are looked for under act 7";
  // This save sent no linkedIncidentId for p1, and its link to i1 stays.
  EXPECT_EQ(text("SELECT linked_incident_id FROM book_plot_points"), "i1");
}

TEST_F(StoryCommands, OneFailingPartOfASaveLeavesEverythingAsItWas) {
  build_plan();
  // Aborts any update of i2, so the save fails at i2 after i1 has already been written in the same
  // call.
  sql("CREATE TRIGGER refuse_second BEFORE UPDATE ON book_incidents WHEN NEW.incident_id='i2' "
      "BEGIN SELECT RAISE(ABORT, 'refused'); END");
  add("add_incident", {{"bookId", book}, {"name", "Deuxième"}, {"incidentId", "i2"}});
  json data = full_save();
  // acts[1] is act 2; i2 comes after i1, so the failure happens once act 1's summary, act 1's link
  // and i1 are already written, and all of them must be undone.
  data["acts"][1]["incidents"].push_back({{"incidentId", "i2"}, {"title", "Deux"}, {"summary", "S"}});
  // Marks every chapter, link and issue with last_update 7, so any write the failed save left
  // behind would show as another value.
  sql("UPDATE book_chapters SET last_update=7; UPDATE book_chapter_infos SET last_update=7;"
      "UPDATE book_issues SET last_update=7");

  EXPECT_EQ(refused("update_book_story", json{{"data", data}}.dump()), "Impossible de mettre à jour l'incident.");
  EXPECT_EQ(count("SELECT COUNT(*) FROM book_act_summaries"), 0) << "act 1 came before the failure";
  EXPECT_EQ(count("SELECT COUNT(*) FROM book_chapter_infos WHERE summary<>'' OR last_update<>7"), 0);
  EXPECT_EQ(decrypt(text("SELECT title FROM book_incidents WHERE incident_id='i1'")), "Le vol");
  EXPECT_EQ(count("SELECT COUNT(*) FROM book_chapters WHERE last_update<>7"), 0);
  EXPECT_EQ(decrypt(text("SELECT name FROM book_issues")), "Motif flou");

  // Without the key the whole save is refused and, again, no summary row is written.
  lose_key();
  EXPECT_NE(refused("update_book_story", json{{"data", full_save()}}.dump()), "");
  EXPECT_EQ(count("SELECT COUNT(*) FROM book_act_summaries"), 0);
}

TEST_F(StoryCommands, ThingsThatMatchNoRowAreNoFailure) {
  build_plan();
  // A second book of the test user and a chapter of another user's book, which the save must not
  // reach.
  add_book("book-2", user);
  sql("INSERT INTO velk_books (book_id, author_id, title, hashed_title) VALUES ('book-x','user-2','t','h');"
      "INSERT INTO book_chapters (chapter_id, book_id, author_id, title, hashed_title, chapter_order) "
      "VALUES ('theirs','book-x','user-2','x','h',1)");
  // Everything named here matches no row of this book: an unknown incident and issue, a link id
  // that does not exist, and the other user's chapter.
  json data = {{"bookId", book},
               {"acts",
                {{{"id", 2}, {"incidents", {{{"incidentId", "unknown"}, {"title", "T"}, {"summary", ""}}}}},
                 {{"id", 1}, {"chapters", {link("lx", "c2", "t", 2, 1, nullptr, nullptr, "nowhere", "")}}}}},
               {"mainChapters", {{{"chapterId", "theirs"}, {"title", "Mine"}, {"chapterOrder", 3}}}},
               {"issues", {{{"id", "unknown"}, {"name", "Rien"}}}}};
  // The save still answers true, and none of the named rows changes.
  EXPECT_TRUE(save(data));
  EXPECT_EQ(text("SELECT title FROM book_chapters WHERE chapter_id='theirs'"), "x");
  EXPECT_EQ(count("SELECT COUNT(*) FROM book_incidents"), 1);
  EXPECT_EQ(count("SELECT COUNT(*) FROM book_chapter_infos WHERE summary<>''"), 0);
  EXPECT_EQ(count("SELECT COUNT(*) FROM book_act_summaries"), 1) << "act 1's summary row is created empty";
  EXPECT_EQ(text("SELECT summary FROM book_act_summaries"), "");
}

TEST_F(StoryCommands, ArgumentsThatDoNotFitTheRecordsAreRefusedBeforeAnythingIsWritten) {
  // Each copy of the full save breaks one field; the refusal must contain the parser's message,
  // found as a substring.
  build_plan();
  json no_goal = full_save();
  // acts[3] is act 4; its one link lacks goal.
  no_goal["acts"][3]["chapters"] = {{{"chapterInfoId", "l4"}, {"chapterId", "c2"}, {"title", "t"},
                                     {"chapterOrder", 2}, {"actId", 4}, {"summary", ""}}};
  json fraction = full_save();
  fraction["mainChapters"][1]["chapterOrder"] = 2.5;
  json text_act = full_save();
  text_act["acts"][0]["chapters"][0]["actId"] = "1";
  json null_chapters = full_save();
  null_chapters["mainChapters"] = nullptr;
  json no_id = full_save();
  no_id["acts"][0].erase("id");
  struct Case {
    const char* name;
    json data;
    const char* refusal;
  };
  const Case cases[] = {
      {"a link without goal", no_goal, "missing field `goal`"},
      {"a fractional order", fraction, "invalid type: floating point `2.5`, expected i64"},
      {"an act id as text", text_act, "invalid type: string \"1\", expected i64"},
      {"null main chapters", null_chapters, "invalid type: null, expected a sequence"},
      {"an act without id", no_id, "missing field `id`"},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    EXPECT_NE(refused("update_book_story", json{{"data", c.data}}.dump()).find(c.refusal), std::string::npos);
  }
  // None of the refused saves wrote anything, so the arguments are checked before any write.
  EXPECT_EQ(count("SELECT COUNT(*) FROM book_act_summaries"), 0);

  // An act whose only key is its id, and an empty list of main chapters.
  EXPECT_TRUE(save({{"bookId", book}, {"acts", {{{"id", 4}}}}, {"mainChapters", json::array()}}));
  EXPECT_EQ(text("SELECT summary FROM book_act_summaries WHERE act_index=4"), "");
}

TEST_F(StoryCommands, ActSummaryRowsFromOutsideFillTheirActsAndOddIndexesAreIgnored) {
  // Rows written straight into the table: two for act 4, one for act 2, one for an act 6 and a
  // NULL summary for act 1.
  sql("INSERT INTO book_act_summaries VALUES ('a','book-1','user-1',4,'" + encrypt("Premier") + "',1);"
      "INSERT INTO book_act_summaries VALUES ('b','book-1','user-1',4,'" + encrypt("Dernier") + "',1);"
      "INSERT INTO book_act_summaries VALUES ('c','book-1','user-1',2,'" + encrypt("Deux") + "',1);"
      "INSERT INTO book_act_summaries VALUES ('d','book-1','user-1',6,'" + encrypt("Six") + "',1);"
      "INSERT INTO book_act_summaries VALUES ('e','book-1','user-1',1,NULL,1)");
  const auto acts = json::parse(story())["acts"];
  // Of the two act 4 rows the answer gives "Dernier", the one inserted later; the act 6 row adds
  // no act, and act 1's NULL reads as "".
  EXPECT_EQ(acts[3]["summary"], "Dernier");
  EXPECT_EQ(acts[1]["summary"], "Deux");
  EXPECT_EQ(acts[0]["summary"], "");
  EXPECT_EQ(acts.size(), 5u);
}

TEST_F(StoryCommands, AStoredTextThatCannotBeDecryptedFailsTheWholePlanAndNothingPartialIsAnswered) {
  build_plan();
  struct Case {
    const char* table;
    const char* column;
    const char* where;
    bool in_chapter_story_of_c2;
  };
  // Each case corrupts one column the plan reads; in_chapter_story_of_c2 marks those that also
  // feed the chapter story of c2, which reads i1 through l2 and the link l4.
  const Case cases[] = {
      {"book_incidents", "title", "incident_id='i1'", true},
      {"book_plot_points", "title", "plot_point_id='p1'", false},
      {"book_chapter_infos", "summary", "chapter_info_id='l4'", true},
      {"book_chapters", "title", "chapter_id='c2'", false},
      {"book_issues", "name", "issue_id='s1'", false},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(std::string(c.table) + "." + c.column);
    const std::string where = std::string(" WHERE ") + c.where;
    const std::string stored = text(std::string("SELECT ") + c.column + " FROM " + c.table + where);
    sql(std::string("UPDATE ") + c.table + " SET " + c.column + "='not-a-cipher-text'" + where);
    // One text that cannot be decrypted refuses the whole plan rather than answering it without
    // that text.
    EXPECT_NE(refused("get_book_story", json{{"data", {{"bookId", book}}}}.dump()), "");
    if (c.in_chapter_story_of_c2) {
      EXPECT_NE(refused("get_chapter_story", json{{"chapterId", "c2"}}.dump()), "");
    }
    // The stored value is put back, so the next case starts from an intact plan.
    sql(std::string("UPDATE ") + c.table + " SET " + c.column + "='" + stored + "'" + where);
  }
  // After all cases the plan reads normally again, so every corrupted value was restored.
  EXPECT_EQ(json::parse(story())["acts"][1]["incidents"][0]["title"], "Le vol");
}

}  // namespace
