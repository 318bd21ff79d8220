/*
 * Gathers the local rows of one book that a comparison asks for. asked_lists describes each kind
 * as a tuple entry, and get_complete_sync_book folds over that tuple so AskedGathering::take runs
 * once per kind, in tuple order. Each take reads the whole kind through its exchange, then keeps
 * either the rows whose ids were asked or the first row for a flag kind. The first failure is
 * stored and turns every later take into a no-op, and answer then returns that failure instead of
 * the set.
 */
#include "domains/sync_gather/service.hpp"

#include <optional>
#include <string_view>
#include <unordered_map>

#include "crypto/key_manager.hpp"

namespace domains::sync_gather::service {
namespace {

namespace ex = domains::exchange;
using book::service::CompleteBook;

// A kind the comparison names by ids: the answer list it fills, the
// exchange of its table and the id member of its rows.
template <typename Row, typename Id>
struct AskedById {
  // Member pointer into the comparison: the ids asked for this kind.
  std::vector<std::string> BookSyncCompare::*ids;
  // Member pointer into the answer set: the list this kind fills.
  std::vector<Row> CompleteBook::*list;
  // Held by reference, so the exchange object must outlive the descriptor.
  const ex::RowExchange<Row>& exchange;
  // A member pointer to the row's id, deduced along with Row from the initialisers.
  Id id;
};

// A row the comparison names by a flag, or always (no flag).
template <typename Row>
struct AskedByFlag {
  // nullptr means the row is always gathered.
  bool BookSyncCompare::*flag;
  std::vector<Row> CompleteBook::*list;
  const ex::RowExchange<Row>& exchange;
};

// Tuple order is read order: the book row first, spell tags before spells and note tags before
// notes.
auto asked_lists() {
  using C = BookSyncCompare;
  using B = CompleteBook;
  // Class template argument deduction fills Row and Id for each entry from its member pointers.
  return std::tuple{
      AskedByFlag{nullptr, &B::velkBooks, book::exchange::books},
      AskedById{&C::actSummaries, &B::actSummaries, act::exchange::act_summaries, &act::repo::BookActSummariesTable::act_sum_id},
      AskedById{&C::chapters, &B::chapters, chapter::exchange::chapters, &chapter::BookChaptersTable::chapter_id},
      AskedById{&C::plotPoints, &B::plotPoints, plotpoint::exchange::plot_points,
           &plotpoint::repo::BookPlotPointsTable::plot_point_id},
      AskedById{&C::incidents, &B::incidents, incident::exchange::incidents,
           &incident::repo::BookIncidentsTable::incident_id},
      AskedById{&C::chapterContents, &B::chapterContents, chapter_content::exchange::contents,
           &chapter_content::BookChapterContentTable::content_id},
      AskedById{&C::chapterInfos, &B::chapterInfos, chapter::exchange::infos,
           &chapter::repo::BookChapterInfosTable::chapter_info_id},
      AskedById{&C::characters, &B::characters, character::exchange::characters,
           &character::repo::BookCharactersTable::character_id},
      AskedById{&C::characterAttributes, &B::characterAttributes, character::exchange::attributes,
           &character::repo::BookCharactersAttributesTable::attr_id},
      AskedById{&C::locations, &B::locations, location::exchange::locations, &location::BookLocationTable::loc_id},
      AskedById{&C::locationElements, &B::locationElements, location::exchange::elements,
           &location::LocationElementTable::element_id},
      AskedById{&C::locationSubElements, &B::locationSubElements, location::exchange::sub_elements,
           &location::LocationSubElementTable::sub_element_id},
      AskedById{&C::worlds, &B::worlds, world::exchange::worlds, &world::repo::BookWorldTable::world_id},
      AskedById{&C::worldElements, &B::worldElements, world::exchange::elements,
           &world::repo::BookWorldElementsTable::element_id},
      AskedById{&C::issues, &B::issues, issue::exchange::issues, &issue::repo::BookIssuesTable::issue_id},
      AskedByFlag{&C::guideLine, &B::guideLine, guideline::exchange::guide_line},
      AskedByFlag{&C::aiGuideLine, &B::aiGuideLine, guideline::exchange::ai_guide_line},
      AskedByFlag{nullptr, &B::bookTools, book::exchange::tools},
      AskedById{&C::spellTags, &B::spellTags, spell_tag::exchange::tags, &spell_tag::repo::BookSpellTagsTable::tag_id},
      AskedById{&C::spells, &B::spells, spell::exchange::spells, &spell::repo::BookSpellsTable::spell_id},
      AskedById{&C::noteTags, &B::noteTags, note_tag::exchange::tags, &note_tag::exchange::NoteTagRecord::tag_id},
      AskedById{&C::notes, &B::notes, note::exchange::notes, &note::exchange::NoteRecord::note_id}};
}

class AskedGathering {
 public:
  AskedGathering(const ex::Context& context, const BookSyncCompare& compare) : context_(context), compare_(compare) {}

  template <typename Row, typename Id>
  void take(const AskedById<Row, Id>& kind) {
    const auto& ids = compare_.*(kind.ids);
    // An empty id list skips the read entirely, so a kind that was not asked cannot fail the call.
    if (failure_ || ids.empty()) return;
    auto rows = kind.exchange.gather(context_);
    if (!rows) {
      failure_ = rows.error();
      return;
    }
    // The string_view keys point into rows, which stays alive for the whole method; try_emplace
    // keeps the first row of a repeated id.
    std::unordered_map<std::string_view, const Row*> by_id;
    for (const auto& row : *rows) by_id.try_emplace(row.*(kind.id), &row);
    auto& answer = set_.*(kind.list);
    // Walks the asked ids, not the rows, so the answer follows the comparison. For example, ids
    // [b, a, b, z] with rows a and b give [b, a, b], and z is skipped.
    for (const auto& id : ids) {
      if (auto found = by_id.find(id); found != by_id.end()) answer.push_back(*found->second);
    }
  }

  template <typename Row>
  void take(const AskedByFlag<Row>& kind) {
    if (failure_ || (kind.flag != nullptr && !(compare_.*(kind.flag)))) return;
    auto rows = kind.exchange.gather(context_);
    if (!rows) {
      failure_ = rows.error();
      return;
    }
    // Only the first row is kept; a kind with no row adds nothing and is not an error.
    if (!rows->empty()) (set_.*(kind.list)).push_back(std::move(rows->front()));
  }

  // Rvalue-qualified so the set is moved out once, which is why it is called on
  // std::move(gathering).
  Result<CompleteBook> answer() && {
    if (failure_) return fail(*failure_);
    return std::move(set_);
  }

 private:
  const ex::Context& context_;
  const BookSyncCompare& compare_;
  CompleteBook set_;
  // Set by the first failed gather; take checks it first.
  std::optional<error::AppError> failure_;
};

}  // namespace

Result<CompleteBook> get_complete_sync_book(db::Connection& conn, const std::string& user_id,
                                            const BookSyncCompare& compare, bool is_english) {
  auto key = crypto::key_manager::get_user_encryption_key(user_id);
  if (!key) return fail(key.error());
  crypto::FieldCipher cipher(*key);
  // compare.id scopes every read to that book.
  const ex::Context context{conn, user_id, compare.id, cipher, *key, is_english};
  AskedGathering gathering(context, compare);
  // The comma fold calls take for each tuple element left to right, picking the overload by
  // descriptor type.
  std::apply([&](const auto&... kind) { (gathering.take(kind), ...); }, asked_lists());
  return std::move(gathering).answer();
}

}  // namespace domains::sync_gather::service
