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
struct ById {
  std::vector<std::string> BookSyncCompare::*ids;
  std::vector<Row> CompleteBook::*list;
  const ex::RowExchange<Row>& exchange;
  Id id;
};

// A row the comparison names by a flag, or always (no flag).
template <typename Row>
struct ByFlag {
  bool BookSyncCompare::*flag;
  std::vector<Row> CompleteBook::*list;
  const ex::RowExchange<Row>& exchange;
};

auto asked_lists() {
  using C = BookSyncCompare;
  using B = CompleteBook;
  return std::tuple{
      ByFlag{nullptr, &B::velkBooks, book::exchange::books},
      ById{&C::actSummaries, &B::actSummaries, act::exchange::act_summaries, &act::repo::BookActSummariesTable::act_sum_id},
      ById{&C::chapters, &B::chapters, chapter::exchange::chapters, &chapter::BookChaptersTable::chapter_id},
      ById{&C::plotPoints, &B::plotPoints, plotpoint::exchange::plot_points,
           &plotpoint::repo::BookPlotPointsTable::plot_point_id},
      ById{&C::incidents, &B::incidents, incident::exchange::incidents,
           &incident::repo::BookIncidentsTable::incident_id},
      ById{&C::chapterContents, &B::chapterContents, chapter_content::exchange::contents,
           &chapter_content::BookChapterContentTable::content_id},
      ById{&C::chapterInfos, &B::chapterInfos, chapter::exchange::infos,
           &chapter::repo::BookChapterInfosTable::chapter_info_id},
      ById{&C::characters, &B::characters, character::exchange::characters,
           &character::repo::BookCharactersTable::character_id},
      ById{&C::characterAttributes, &B::characterAttributes, character::exchange::attributes,
           &character::repo::BookCharactersAttributesTable::attr_id},
      ById{&C::locations, &B::locations, location::exchange::locations, &location::BookLocationTable::loc_id},
      ById{&C::locationElements, &B::locationElements, location::exchange::elements,
           &location::LocationElementTable::element_id},
      ById{&C::locationSubElements, &B::locationSubElements, location::exchange::sub_elements,
           &location::LocationSubElementTable::sub_element_id},
      ById{&C::worlds, &B::worlds, world::exchange::worlds, &world::repo::BookWorldTable::world_id},
      ById{&C::worldElements, &B::worldElements, world::exchange::elements,
           &world::repo::BookWorldElementsTable::element_id},
      ById{&C::issues, &B::issues, issue::exchange::issues, &issue::repo::BookIssuesTable::issue_id},
      ByFlag{&C::guideLine, &B::guideLine, guideline::exchange::guide_line},
      ByFlag{&C::aiGuideLine, &B::aiGuideLine, guideline::exchange::ai_guide_line},
      ByFlag{nullptr, &B::bookTools, book::exchange::tools},
      ById{&C::spellTags, &B::spellTags, spell_tag::exchange::tags, &spell_tag::repo::BookSpellTagsTable::tag_id},
      ById{&C::spells, &B::spells, spell::exchange::spells, &spell::repo::BookSpellsTable::spell_id},
      ById{&C::noteTags, &B::noteTags, note_tag::exchange::tags, &note_tag::exchange::NoteTagRecord::tag_id},
      ById{&C::notes, &B::notes, note::exchange::notes, &note::exchange::NoteRecord::note_id}};
}

class Gathering {
 public:
  Gathering(const ex::Context& context, const BookSyncCompare& compare) : context_(context), compare_(compare) {}

  template <typename Row, typename Id>
  void take(const ById<Row, Id>& kind) {
    const auto& ids = compare_.*(kind.ids);
    if (failure_ || ids.empty()) return;
    auto rows = kind.exchange.gather(context_);
    if (!rows) {
      failure_ = rows.error();
      return;
    }
    std::unordered_map<std::string_view, const Row*> by_id;
    for (const auto& row : *rows) by_id.try_emplace(row.*(kind.id), &row);
    auto& answer = set_.*(kind.list);
    for (const auto& id : ids) {
      if (auto found = by_id.find(id); found != by_id.end()) answer.push_back(*found->second);
    }
  }

  template <typename Row>
  void take(const ByFlag<Row>& kind) {
    if (failure_ || (kind.flag != nullptr && !(compare_.*(kind.flag)))) return;
    auto rows = kind.exchange.gather(context_);
    if (!rows) {
      failure_ = rows.error();
      return;
    }
    if (!rows->empty()) (set_.*(kind.list)).push_back(std::move(rows->front()));
  }

  Result<CompleteBook> answer() && {
    if (failure_) return fail(*failure_);
    return std::move(set_);
  }

 private:
  const ex::Context& context_;
  const BookSyncCompare& compare_;
  CompleteBook set_;
  std::optional<error::AppError> failure_;
};

}  // namespace

Result<CompleteBook> get_complete_sync_book(db::Connection& conn, const std::string& user_id,
                                            const BookSyncCompare& compare, bool is_english) {
  auto key = crypto::key_manager::get_user_encryption_key(user_id);
  if (!key) return fail(key.error());
  crypto::FieldCipher cipher(*key);
  const ex::Context context{conn, user_id, compare.id, cipher, *key, is_english};
  Gathering gathering(context, compare);
  std::apply([&](const auto&... kind) { (gathering.take(kind), ...); }, asked_lists());
  return std::move(gathering).answer();
}

}  // namespace domains::sync_gather::service
