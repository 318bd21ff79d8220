/*
 * Applies a received whole book to the local database one record at a time. For each record type,
 * an ApplyList pairs the type's list in CompleteBook with three things: the exchange that stores a
 * record new here, a locate function, and a rewrite function for a row already here. Each locate
 * first refuses a record of another book, or one whose parent lies outside the book. It then runs
 * a pair of queries: one scoped to the book and user, one to the user alone. apply_record turns
 * the answer into a refusal, a rewrite of the local row, or a fresh store. In the list of tables,
 * chapters, characters, locations, worlds, spell tags and note tags stand ahead of the types that
 * check them as parents.
 */
#include "domains/sync_apply/book_rows.hpp"

#include <tuple>
#include <vector>

#include "domains/sync_apply/row_apply.hpp"

namespace domains::sync_apply {
namespace {

using book::service::CompleteBook;
using Where = Located::Where;

// One entry per record type: where its records sit in a CompleteBook and the three functions that
// place them.
template <typename Row>
struct ApplyList {
  // A pointer to member selects this type's vector from whichever CompleteBook is being applied.
  std::vector<Row> CompleteBook::*list;
  const ex::RowExchange<Row>& exchange;  // stores a record new here
  // Refuses a record of another book or under a parent outside the book,
  // else says where its row stands.
  Result<Located> (*locate)(const ex::Context&, const Row&);
  // Takes the local id that locate reported. That id can differ from the record's own when a row
  // was found by a second query, such as content by chapter and version.
  Result<bool> (*rewrite)(const ex::Context&, Row&, const std::string& local_id);
};

// A table whose rows name their book: ?1 id, ?2 book, ?3 user / ?1 id, ?2 user.
#define VELKORA_BOOK_TABLE(table, id, owner)                                                  \
  Place {                                                                                     \
    "SELECT 1 FROM " table " WHERE " id "=?1 AND book_id=?2 AND " owner "=?3",               \
        "SELECT 1 FROM " table " WHERE " id "=?1 AND " owner "=?2"                            \
  }

// ---- chapters and their versions and links ----

using Chapter = chapter::BookChaptersTable;
// Chapters carry their book, so the plain book check comes first, then the id look-up scoped by
// author.
Result<Located> locate_chapter(const ex::Context& context, const Chapter& row) {
  if (auto refused = ex::refuse_other_book(context, row.book_id); !refused) return fail(refused.error());
  return locate_by_id(context, VELKORA_BOOK_TABLE("book_chapters", "chapter_id", "author_id"), row.chapter_id);
}
// The member list starts with the owner column, matched with the WHERE's second placeholder; the
// remaining members are the texts passed on.
Result<bool> rewrite_chapter(const ex::Context& context, Chapter& row, const std::string& local_id) {
  return rewrite<&Chapter::author_id, &Chapter::title>(context, row, " WHERE chapter_id=? AND author_id=?",
                                                       local_id);
}

using Content = chapter_content::BookChapterContentTable;
// Contents carry no book id, so the book-scoped query reaches the book through the content's
// chapter.
constexpr Place content_place{
    "SELECT 1 FROM book_chapter_content c JOIN book_chapters ch ON ch.chapter_id = c.chapter_id "
    "WHERE c.content_id=?1 AND ch.book_id=?2 AND c.author_id=?3",
    "SELECT 1 FROM book_chapter_content WHERE content_id=?1 AND author_id=?2"};
// The one version of a chapter a content of another id stands for.
constexpr std::string_view content_by_version =
    "SELECT c.content_id FROM book_chapter_content c JOIN book_chapters ch ON ch.chapter_id = c.chapter_id "
    "WHERE ch.book_id=?1 AND c.author_id=?2 AND c.chapter_id=?3 AND c.version=?4";

// The parent chapter must be in this book before the content is looked up at all.
Result<Located> locate_content(const ex::Context& context, const Content& row) {
  if (auto refused = ex::refuse_parent_outside_book(context, "book_chapters", "chapter_id", "author_id",
                                                    row.chapter_id);
      !refused) {
    return fail(refused.error());
  }
  // After the id, a second query looks for a local version of the same chapter. For example,
  // record X for chapter C, version 3, with no local X but a local Y at C, version 3, is located
  // here with local id Y.
  return locate_by_id_then(context, content_place, row.content_id, content_by_version, row.chapter_id,
                           row.version);
}

// What a received version rewrites: its time spent does not travel.
struct ContentRewrite {
  std::string content_id;
  std::string chapter_id;
  // Filled from the context's user, not from the record, in rewrite_content.
  std::string author_id;
  std::int64_t version = 0;
  std::optional<std::string> content;
  // A record with no word count is stored with 0.
  std::int64_t words_count = 0;
  std::int64_t last_update = 0;

  // Names the table this partial row is written to.
  static constexpr std::string_view stored_in = "book_chapter_content";
  static constexpr bool partial = true;
  VELKORA_COLUMNS(ContentRewrite, content_id, chapter_id, author_id, version, content, words_count, last_update);
};

// The document is sealed first, so a sealing failure returns before anything is written.
Result<bool> rewrite_content(const ex::Context& context, Content& row, const std::string& local_id) {
  auto sealed = chapter_content::exchange::sealed_document(context, row);
  if (!sealed) return fail(sealed.error());
  // Only these columns go into the rewrite, which is why the record's time spent is not written.
  ContentRewrite stored{row.content_id, row.chapter_id, context.user_id,
                        row.version,    std::move(*sealed), row.words_count.value_or(0),
                        row.last_update};
  return rewrite<&ContentRewrite::author_id>(context, stored, " WHERE content_id=? AND author_id=?", local_id);
}

using Info = chapter::repo::BookChapterInfosTable;
// An info names both its book and its chapter, so both are checked: its own book, then that the
// chapter lies in this book.
Result<Located> locate_info(const ex::Context& context, const Info& row) {
  if (auto refused = ex::refuse_other_book(context, row.book_id); !refused) return fail(refused.error());
  if (auto refused =
          ex::refuse_parent_outside_book(context, "book_chapters", "chapter_id", "author_id", row.chapter_id);
      !refused) {
    return fail(refused.error());
  }
  return locate_by_id(context, VELKORA_BOOK_TABLE("book_chapter_infos", "chapter_info_id", "author_id"),
                      row.chapter_info_id);
}
// The links travel with the summary and the goal: an absent act is NULL,
// as a new row stores it.
Result<bool> rewrite_info(const ex::Context& context, Info& row, const std::string& local_id) {
  return rewrite<&Info::author_id, &Info::summary, &Info::goal>(
      context, row, " WHERE chapter_info_id=? AND author_id=?", local_id);
}

// ---- the story plan ----

using ActSummary = act::repo::BookActSummariesTable;
// Beyond the id, an act summary is matched by its index in this book and user. A summary for the
// same act under another id is located as that local row.
Result<Located> locate_act_summary(const ex::Context& context, const ActSummary& row) {
  if (auto refused = ex::refuse_other_book(context, row.book_id); !refused) return fail(refused.error());
  return locate_by_id_then(context, VELKORA_BOOK_TABLE("book_act_summaries", "act_sum_id", "user_id"),
                           row.act_sum_id,
                           "SELECT act_sum_id FROM book_act_summaries WHERE book_id=?1 AND user_id=?2 AND act_index=?3",
                           row.act_index);
}
// Only the owner and the summary are passed to the rewrite.
Result<bool> rewrite_act_summary(const ex::Context& context, ActSummary& row, const std::string& local_id) {
  return rewrite<&ActSummary::user_id, &ActSummary::summary>(context, row, " WHERE act_sum_id=? AND user_id=?",
                                                             local_id);
}

using Incident = incident::repo::BookIncidentsTable;
// Incidents carry their book, so a plain book check is followed by the author-scoped id look-up.
Result<Located> locate_incident(const ex::Context& context, const Incident& row) {
  if (auto refused = ex::refuse_other_book(context, row.book_id); !refused) return fail(refused.error());
  return locate_by_id(context, VELKORA_BOOK_TABLE("book_incidents", "incident_id", "author_id"), row.incident_id);
}
Result<bool> rewrite_incident(const ex::Context& context, Incident& row, const std::string& local_id) {
  return rewrite<&Incident::author_id, &Incident::title, &Incident::summary>(
      context, row, " WHERE incident_id=? AND author_id=?", local_id);
}

using PlotPoint = plotpoint::repo::BookPlotPointsTable;
// Plot points follow the same shape as incidents: book check, then id look-up by author.
Result<Located> locate_plot_point(const ex::Context& context, const PlotPoint& row) {
  if (auto refused = ex::refuse_other_book(context, row.book_id); !refused) return fail(refused.error());
  return locate_by_id(context, VELKORA_BOOK_TABLE("book_plot_points", "plot_point_id", "author_id"),
                      row.plot_point_id);
}
Result<bool> rewrite_plot_point(const ex::Context& context, PlotPoint& row, const std::string& local_id) {
  return rewrite<&PlotPoint::author_id, &PlotPoint::title, &PlotPoint::summary>(
      context, row, " WHERE plot_point_id=? AND author_id=?", local_id);
}

using Issue = issue::repo::BookIssuesTable;
// Issues carry their book and are matched by id under the author.
Result<Located> locate_issue(const ex::Context& context, const Issue& row) {
  if (auto refused = ex::refuse_other_book(context, row.book_id); !refused) return fail(refused.error());
  return locate_by_id(context, VELKORA_BOOK_TABLE("book_issues", "issue_id", "author_id"), row.issue_id);
}
// Only the owner and the name are passed.
Result<bool> rewrite_issue(const ex::Context& context, Issue& row, const std::string& local_id) {
  return rewrite<&Issue::author_id, &Issue::name>(context, row, " WHERE issue_id=? AND author_id=?", local_id);
}

// ---- characters ----

using Character = character::repo::BookCharactersTable;
// Characters are matched by id under the user column, not an author column.
Result<Located> locate_character(const ex::Context& context, const Character& row) {
  if (auto refused = ex::refuse_other_book(context, row.book_id); !refused) return fail(refused.error());
  return locate_by_id(context, VELKORA_BOOK_TABLE("book_characters", "character_id", "user_id"), row.character_id);
}
Result<bool> rewrite_character(const ex::Context& context, Character& row, const std::string& local_id) {
  // The character's texts are sealed through the context's cipher before the rewrite. The rewrite
  // then names only the owner column.
  character::exchange::seal_character_texts(context.cipher, row);
  return rewrite<&Character::user_id>(context, row, " WHERE character_id=? AND user_id=?", local_id);
}

using Attribute = character::repo::BookCharactersAttributesTable;
// Attributes carry no book, so the parent character is checked to be in the book. The scoped query
// joins through that character.
Result<Located> locate_attribute(const ex::Context& context, const Attribute& row) {
  if (auto refused =
          ex::refuse_parent_outside_book(context, "book_characters", "character_id", "user_id", row.character_id);
      !refused) {
    return fail(refused.error());
  }
  return locate_by_id(context,
                      {"SELECT 1 FROM book_characters_attributes a JOIN book_characters c "
                       "ON c.character_id = a.character_id WHERE a.attr_id=?1 AND c.book_id=?2 AND a.user_id=?3",
                       "SELECT 1 FROM book_characters_attributes WHERE attr_id=?1 AND user_id=?2"},
                      row.attr_id);
}
Result<bool> rewrite_attribute(const ex::Context& context, Attribute& row, const std::string& local_id) {
  return rewrite<&Attribute::user_id, &Attribute::attribute_name, &Attribute::attribute_value>(
      context, row, " WHERE attr_id=? AND user_id=?", local_id);
}

// ---- locations ----

using Location = location::BookLocationTable;
// Locations carry their book and are matched by id under the user.
Result<Located> locate_location(const ex::Context& context, const Location& row) {
  if (auto refused = ex::refuse_other_book(context, row.book_id); !refused) return fail(refused.error());
  return locate_by_id(context, VELKORA_BOOK_TABLE("book_location", "loc_id", "user_id"), row.loc_id);
}
Result<bool> rewrite_location(const ex::Context& context, Location& row, const std::string& local_id) {
  return rewrite<&Location::user_id, &Location::loc_name>(context, row, " WHERE loc_id=? AND user_id=?", local_id);
}

using LocationElement = location::LocationElementTable;
// An element's parent column is named location, and it must hold a location of this book.
Result<Located> locate_location_element(const ex::Context& context, const LocationElement& row) {
  if (auto refused = ex::refuse_parent_outside_book(context, "book_location", "loc_id", "user_id", row.location);
      !refused) {
    return fail(refused.error());
  }
  // The book-scoped query is the one the location exchange uses for elements.
  return locate_by_id(context, {location::exchange::element_in_book,
                                "SELECT 1 FROM location_element WHERE element_id=?1 AND user_id=?2"},
                      row.element_id);
}
Result<bool> rewrite_location_element(const ex::Context& context, LocationElement& row,
                                      const std::string& local_id) {
  return rewrite<&LocationElement::user_id, &LocationElement::element_name, &LocationElement::element_description>(
      context, row, " WHERE element_id=? AND user_id=?", local_id);
}

using LocationSubElement = location::LocationSubElementTable;
// A sub-element is refused unless its element lies in this book. Its scoped query joins two levels
// up to reach the book.
Result<Located> locate_location_sub_element(const ex::Context& context, const LocationSubElement& row) {
  if (auto refused = ex::refuse_unless_in_book(context, location::exchange::element_in_book, row.element_id);
      !refused) {
    return fail(refused.error());
  }
  return locate_by_id(context,
                      {"SELECT 1 FROM location_sub_element s JOIN location_element e ON e.element_id = s.element_id "
                       "JOIN book_location l ON l.loc_id = e.location "
                       "WHERE s.sub_element_id=?1 AND l.book_id=?2 AND s.user_id=?3",
                       "SELECT 1 FROM location_sub_element WHERE sub_element_id=?1 AND user_id=?2"},
                      row.sub_element_id);
}
Result<bool> rewrite_location_sub_element(const ex::Context& context, LocationSubElement& row,
                                          const std::string& local_id) {
  return rewrite<&LocationSubElement::user_id, &LocationSubElement::sub_elem_name,
                 &LocationSubElement::sub_elem_description>(context, row, " WHERE sub_element_id=? AND user_id=?",
                                                            local_id);
}

// ---- worlds ----

using World = world::repo::BookWorldTable;
// Worlds carry their book and are matched by id under the author.
Result<Located> locate_world(const ex::Context& context, const World& row) {
  if (auto refused = ex::refuse_other_book(context, row.book_id); !refused) return fail(refused.error());
  return locate_by_id(context, VELKORA_BOOK_TABLE("book_world", "world_id", "author_id"), row.world_id);
}
Result<bool> rewrite_world(const ex::Context& context, World& row, const std::string& local_id) {
  return rewrite<&World::author_id, &World::name, &World::history, &World::politics, &World::economy,
                 &World::religion, &World::languages>(context, row, " WHERE world_id=? AND author_id=?", local_id);
}

using WorldElement = world::repo::BookWorldElementsTable;
// World elements have no book of their own; the parent world must be in this book, and the scoped
// query joins through it.
Result<Located> locate_world_element(const ex::Context& context, const WorldElement& row) {
  if (auto refused = ex::refuse_parent_outside_book(context, "book_world", "world_id", "author_id", row.world_id);
      !refused) {
    return fail(refused.error());
  }
  return locate_by_id(context,
                      {"SELECT 1 FROM book_world_elements e JOIN book_world w ON w.world_id = e.world_id "
                       "WHERE e.element_id=?1 AND w.book_id=?2 AND e.user_id=?3",
                       "SELECT 1 FROM book_world_elements WHERE element_id=?1 AND user_id=?2"},
                      row.element_id);
}
// Owner, name and description are passed to the rewrite.
Result<bool> rewrite_world_element(const ex::Context& context, WorldElement& row, const std::string& local_id) {
  return rewrite<&WorldElement::user_id, &WorldElement::name, &WorldElement::description>(
      context, row, " WHERE element_id=? AND user_id=?", local_id);
}

// ---- the book's one guideline, AI guideline and switches rows ----

// ?1 (the book again) stands unused so the look-up binds as every other.
constexpr Place guide_line_place{"SELECT 1 FROM book_guide_line WHERE ?1=?2 AND book_id=?2 AND user_id=?3",
                                 "SELECT 1 FROM book_guide_line WHERE 0 AND book_id=?1 AND user_id=?2"};
// Same shape as the guideline place. The user-wide query has WHERE 0 and so never matches a row.
constexpr Place ai_guide_line_place{
    "SELECT 1 FROM book_ai_guide_line WHERE ?1=?2 AND book_id=?2 AND user_id=?3",
    "SELECT 1 FROM book_ai_guide_line WHERE 0 AND book_id=?1 AND user_id=?2"};

using GuideLine = guideline::BookGuideLineTable;
Result<Located> locate_guide_line(const ex::Context& context, const GuideLine& row) {
  if (auto refused = ex::refuse_other_book(context, row.book_id); !refused) return fail(refused.error());
  // The book id is passed as the row's id. With book B and user U, the first query reads B=B AND
  // book_id=B AND user_id=U.
  return locate_by_id(context, guide_line_place, row.book_id);
}
// The local id here is the book id, so the WHERE matches the book's one guideline row of this
// user.
Result<bool> rewrite_guide_line(const ex::Context& context, GuideLine& row, const std::string& local_id) {
  return rewrite<&GuideLine::user_id, &GuideLine::tone, &GuideLine::atmosphere, &GuideLine::writing_style,
                 &GuideLine::themes, &GuideLine::symbolism, &GuideLine::motifs, &GuideLine::narrative_voice,
                 &GuideLine::pacing, &GuideLine::intended_audience, &GuideLine::key_messages>(
      context, row, " WHERE book_id=? AND user_id=?", local_id);
}

// Every field of the server's AI guideline is applied, its tone and current
// summary too: the local row converges on the server's.
using AIGuideLine = guideline::BookAIGuideLineTable;
Result<Located> locate_ai_guide_line(const ex::Context& context, const AIGuideLine& row) {
  if (auto refused = ex::refuse_other_book(context, row.book_id); !refused) return fail(refused.error());
  // Located by the book id, as the guideline is, since there is one such row per book.
  return locate_by_id(context, ai_guide_line_place, row.book_id);
}
Result<bool> rewrite_ai_guide_line(const ex::Context& context, AIGuideLine& row, const std::string& local_id) {
  return rewrite<&AIGuideLine::user_id, &AIGuideLine::global_resume, &AIGuideLine::themes, &AIGuideLine::tone,
                 &AIGuideLine::atmosphere, &AIGuideLine::current_resume>(context, row,
                                                                         " WHERE book_id=? AND user_id=?", local_id);
}

// The switches' own store takes an existing row of the book.
using Tools = book::BookToolsTable;
// Always absent, so apply_record sends every tools record to the tools exchange's store.
Result<Located> locate_tools(const ex::Context&, const Tools&) { return Located::absent(); }
Result<bool> rewrite_tools(const ex::Context& context, Tools& row, const std::string&) {
  return book::exchange::store_tools(context, row);
}

// ---- spells ----

using SpellTag = spell_tag::repo::BookSpellTagsTable;
// Spell tags carry their book and are matched by id under the user.
Result<Located> locate_spell_tag(const ex::Context& context, const SpellTag& row) {
  if (auto refused = ex::refuse_other_book(context, row.book_id); !refused) return fail(refused.error());
  return locate_by_id(context, VELKORA_BOOK_TABLE("book_spell_tags", "tag_id", "user_id"), row.tag_id);
}
Result<bool> rewrite_spell_tag(const ex::Context& context, SpellTag& row, const std::string& local_id) {
  // Owner and the name are passed; the colour is not among the listed members.
  return rewrite<&SpellTag::user_id, &SpellTag::name>(context, row, " WHERE tag_id=? AND user_id=?", local_id);
}

// The series link does not travel: the rewrite keeps it.
using Spell = spell::repo::BookSpellsTable;
// Spells carry their book and are matched by id under the user.
Result<Located> locate_spell(const ex::Context& context, const Spell& row) {
  if (auto refused = ex::refuse_other_book(context, row.book_id); !refused) return fail(refused.error());
  return locate_by_id(context, VELKORA_BOOK_TABLE("book_spells", "spell_id", "user_id"), row.spell_id);
}
Result<bool> rewrite_spell(const ex::Context& context, Spell& row, const std::string& local_id) {
  return rewrite<&Spell::user_id, &Spell::name, &Spell::description, &Spell::appearance, &Spell::tags,
                 &Spell::power_level, &Spell::components, &Spell::limitations, &Spell::notes>(
      context, row, " WHERE spell_id=? AND user_id=?", local_id);
}

// ---- notes: the book's own, or its series' ----

using NoteTag = note_tag::exchange::NoteTagRecord;
// There is no book check. The scoped query accepts a tag owned by a series, whatever its owner id,
// or one owned by this book.
Result<Located> locate_note_tag(const ex::Context& context, const NoteTag& row) {
  return locate_by_id(context,
                      {"SELECT 1 FROM note_tags WHERE tag_id=?1 AND user_id=?3 "
                       "AND (owner_type='series' OR (owner_type='book' AND owner_id=?2))",
                       "SELECT 1 FROM note_tags WHERE tag_id=?1 AND user_id=?2"},
                      row.tag_id);
}
Result<bool> rewrite_note_tag(const ex::Context& context, NoteTag& record, const std::string& local_id) {
  // The record is turned into a table row first, and a failure there writes nothing.
  auto row = note_tag::exchange::tag_row(context, record);
  if (!row) return fail(row.error());
  return rewrite<&note_tag::repo::NoteTagTable::user_id, &note_tag::repo::NoteTagTable::name>(
      context, *row, " WHERE tag_id=? AND user_id=?", local_id);
}

using Note = note::exchange::NoteRecord;
// Like note tags, a series note counts as in place, and so does a book note whose owner is this
// book.
Result<Located> locate_note(const ex::Context& context, const Note& row) {
  return locate_by_id(context,
                      {"SELECT 1 FROM notes WHERE note_id=?1 AND user_id=?3 "
                       "AND (owner_type='series' OR (owner_type='book' AND owner_id=?2))",
                       "SELECT 1 FROM notes WHERE note_id=?1 AND user_id=?2"},
                      row.note_id);
}
Result<bool> rewrite_note(const ex::Context& context, Note& record, const std::string& local_id) {
  // The record becomes a NoteTable row before the rewrite names its columns.
  auto row = note::exchange::note_row(context, record);
  if (!row) return fail(row.error());
  using N = note::repo::NoteTable;
  return rewrite<&N::user_id, &N::title, &N::content, &N::tags>(context, *row, " WHERE note_id=? AND user_id=?",
                                                               local_id);
}

#undef VELKORA_BOOK_TABLE

// A fresh tuple for each call. Each entry binds one CompleteBook list to its exchange, locate and
// rewrite.
auto book_apply_lists() {
  using B = CompleteBook;
  return std::tuple{
      ApplyList<Chapter>{&B::chapters, chapter::exchange::chapters, locate_chapter, rewrite_chapter},
      ApplyList<ActSummary>{&B::actSummaries, act::exchange::act_summaries, locate_act_summary,
                            rewrite_act_summary},
      ApplyList<Incident>{&B::incidents, incident::exchange::incidents, locate_incident, rewrite_incident},
      ApplyList<PlotPoint>{&B::plotPoints, plotpoint::exchange::plot_points, locate_plot_point, rewrite_plot_point},
      ApplyList<Content>{&B::chapterContents, chapter_content::exchange::contents, locate_content, rewrite_content},
      ApplyList<Info>{&B::chapterInfos, chapter::exchange::infos, locate_info, rewrite_info},
      ApplyList<Character>{&B::characters, character::exchange::characters, locate_character, rewrite_character},
      ApplyList<Attribute>{&B::characterAttributes, character::exchange::attributes, locate_attribute,
                           rewrite_attribute},
      ApplyList<Location>{&B::locations, location::exchange::locations, locate_location, rewrite_location},
      ApplyList<LocationElement>{&B::locationElements, location::exchange::elements, locate_location_element,
                                 rewrite_location_element},
      ApplyList<LocationSubElement>{&B::locationSubElements, location::exchange::sub_elements,
                                    locate_location_sub_element, rewrite_location_sub_element},
      ApplyList<World>{&B::worlds, world::exchange::worlds, locate_world, rewrite_world},
      ApplyList<WorldElement>{&B::worldElements, world::exchange::elements, locate_world_element,
                              rewrite_world_element},
      ApplyList<Issue>{&B::issues, issue::exchange::issues, locate_issue, rewrite_issue},
      ApplyList<GuideLine>{&B::guideLine, guideline::exchange::guide_line, locate_guide_line, rewrite_guide_line},
      ApplyList<AIGuideLine>{&B::aiGuideLine, guideline::exchange::ai_guide_line, locate_ai_guide_line,
                             rewrite_ai_guide_line},
      ApplyList<Tools>{&B::bookTools, book::exchange::tools, locate_tools, rewrite_tools},
      ApplyList<SpellTag>{&B::spellTags, spell_tag::exchange::tags, locate_spell_tag, rewrite_spell_tag},
      ApplyList<Spell>{&B::spells, spell::exchange::spells, locate_spell, rewrite_spell},
      ApplyList<NoteTag>{&B::noteTags, note_tag::exchange::tags, locate_note_tag, rewrite_note_tag},
      ApplyList<Note>{&B::notes, note::exchange::notes, locate_note, rewrite_note}};
}

// One record: refused, rewritten where it stands, or stored as new.
template <typename Row>
Result<bool> apply_record(const ex::Context& context, const ApplyList<Row>& each, Row& row) {
  // A locate failure, including a refusal of another book or of a parent outside it, ends the
  // record with that error.
  auto located = each.locate(context, row);
  if (!located) return fail(located.error());
  switch (located->where) {
    // The id exists for this user outside the book, so the record is refused instead of moving the
    // row.
    case Where::elsewhere:
      return ex::other_book_refusal(context);
    case Where::here:
      // A row already here is rewritten under the local id that locate found.
      return each.rewrite(context, row, located->local_id);
    case Where::absent:
      break;
  }
  // Reached only for an absent row: the record is stored as new through its exchange.
  return each.exchange.store(context, row);
}

}  // namespace

Result<bool> apply_book_lists(const ex::Context& context, CompleteBook& set) {
  // apply_lists is given the set, the tuple and a callback that applies one record of one entry
  // with this context.
  return apply_lists(set, book_apply_lists(), [&](const auto& each, auto& row) { return apply_record(context, each, row); });
}

}  // namespace domains::sync_apply
