// The whole-book record set: one book and the rows of every table that
// belongs to it, one list per table, each element one row with its texts in
// plain text. Upload and synchronisation answer it; download and the
// applying of server records read it.
//
// A domain joins the set with its list below (key, in the set's written
// order) and its line in book_set_lists() (in storing order: parents before
// the tables that refer to them), naming the RowExchange declared next to
// its own store.
#pragma once

#include <tuple>
#include <vector>

#include "domains/act/exchange.hpp"
#include "domains/book/exchange.hpp"
#include "domains/chapter/exchange.hpp"
#include "domains/chapter_content/exchange.hpp"
#include "domains/character/exchange.hpp"
#include "domains/guideline/exchange.hpp"
#include "domains/incident/exchange.hpp"
#include "domains/issue/exchange.hpp"
#include "domains/location/exchange.hpp"
#include "domains/note/exchange.hpp"
#include "domains/note_tag/exchange.hpp"
#include "domains/plotpoint/exchange.hpp"
#include "domains/spell/exchange.hpp"
#include "domains/spell_tag/exchange.hpp"
#include "domains/world/exchange.hpp"
#include "helpers/json_record.hpp"

namespace domains::book::service {

struct CompleteBook {
  std::vector<VelkBooksTable> velkBooks;
  std::vector<act::repo::BookActSummariesTable> actSummaries;
  std::vector<guideline::BookAIGuideLineTable> aiGuideLine;
  std::vector<chapter::BookChaptersTable> chapters;
  std::vector<chapter_content::BookChapterContentTable> chapterContents;
  std::vector<chapter::repo::BookChapterInfosTable> chapterInfos;
  std::vector<character::repo::BookCharactersTable> characters;
  std::vector<character::repo::BookCharactersAttributesTable> characterAttributes;
  std::vector<guideline::BookGuideLineTable> guideLine;
  std::vector<incident::repo::BookIncidentsTable> incidents;
  std::vector<issue::repo::BookIssuesTable> issues;
  std::vector<location::BookLocationTable> locations;
  std::vector<plotpoint::repo::BookPlotPointsTable> plotPoints;
  std::vector<world::repo::BookWorldTable> worlds;
  std::vector<world::repo::BookWorldElementsTable> worldElements;
  std::vector<location::LocationElementTable> locationElements;
  std::vector<location::LocationSubElementTable> locationSubElements;
  std::vector<BookToolsTable> bookTools;
  std::vector<spell::repo::BookSpellsTable> spells;
  std::vector<spell_tag::repo::BookSpellTagsTable> spellTags;
  std::vector<note::exchange::NoteRecord> notes;
  std::vector<note_tag::exchange::NoteTagRecord> noteTags;

  VELKORA_RECORD(CompleteBook, velkBooks, actSummaries, aiGuideLine, chapters, chapterContents, chapterInfos,
                 characters, characterAttributes, guideLine, incidents, issues, locations, plotPoints, worlds,
                 worldElements, locationElements, locationSubElements, bookTools, spells, spellTags, notes, noteTags);
};

// One list of the set with the exchange of its table.
template <typename Row>
struct SetList {
  std::vector<Row> CompleteBook::*list;
  const domains::exchange::RowExchange<Row>& exchange;
};

// Every list in storing order.
inline auto book_set_lists() {
  using B = CompleteBook;
  return std::tuple{SetList{&B::velkBooks, exchange::books},
                    SetList{&B::chapters, chapter::exchange::chapters},
                    SetList{&B::incidents, incident::exchange::incidents},
                    SetList{&B::plotPoints, plotpoint::exchange::plot_points},
                    SetList{&B::chapterContents, chapter_content::exchange::contents},
                    SetList{&B::chapterInfos, chapter::exchange::infos},
                    SetList{&B::characters, character::exchange::characters},
                    SetList{&B::characterAttributes, character::exchange::attributes},
                    SetList{&B::locations, location::exchange::locations},
                    SetList{&B::locationElements, location::exchange::elements},
                    SetList{&B::locationSubElements, location::exchange::sub_elements},
                    SetList{&B::worlds, world::exchange::worlds},
                    SetList{&B::worldElements, world::exchange::elements},
                    SetList{&B::actSummaries, act::exchange::act_summaries},
                    SetList{&B::aiGuideLine, guideline::exchange::ai_guide_line},
                    SetList{&B::guideLine, guideline::exchange::guide_line},
                    SetList{&B::issues, issue::exchange::issues},
                    SetList{&B::bookTools, exchange::tools},
                    SetList{&B::spellTags, spell_tag::exchange::tags},
                    SetList{&B::spells, spell::exchange::spells},
                    SetList{&B::noteTags, note_tag::exchange::tags},
                    SetList{&B::notes, note::exchange::notes}};
}

}  // namespace domains::book::service
