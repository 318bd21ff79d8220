/*
 * Registers the book story-plan commands with the command table. The read gathers the book's acts,
 * issues and chapters from three services and assembles them into one JSON object. That object is
 * rebuilt so its keys are sorted at every depth. The save runs the whole plan update inside one
 * transaction, so a failing part rolls back every write already made.
 */
#include "domains/command_registrations.hpp"

#include "app/command_table.hpp"
#include "app/data_road.hpp"
#include "domains/act/records.hpp"
#include "domains/act/service.hpp"
#include "domains/chapter/service.hpp"
#include "domains/issue/service.hpp"

namespace domains::act::commands {
namespace {

using helpers::json_record::Json;
using helpers::json_record::OrderedJson;
using helpers::json_record::to_json;

// The plan is answered as generic JSON whose objects list their keys in
// alphabetical (byte) order, at every depth: peers compare it as such.
OrderedJson with_sorted_keys(const OrderedJson& value) { return OrderedJson(Json(value)); }

Result<OrderedJson> get_book_story(db::Connection& conn, const std::string& user_id,
                                   const service::GetStoryData& data, bool is_english) {
  // The three reads run in this order. The first failure is returned as it is, so no partial plan
  // is ever assembled.
  auto acts = service::get_acts_data(conn, user_id, data.bookId, is_english);
  if (!acts) return fail(acts.error());
  auto issues = issue::service::get_issues_from_book(conn, user_id, data.bookId, is_english);
  if (!issues) return fail(issues.error());
  auto chapters = chapter::service::get_all_chapters_from_a_book(conn, user_id, data.bookId, is_english);
  if (!chapters) return fail(chapters.error());
  // The object is built in insertion order and then rebuilt with sorted keys, so the order of
  // these assignments does not decide the answer's key order.
  OrderedJson story = OrderedJson::object();
  story["acts"] = to_json(*acts);
  story["issues"] = to_json(*issues);
  story["mainChapter"] = to_json(*chapters);
  return with_sorted_keys(story);
}

// All or nothing: one failing part leaves the plan as it was.
Result<bool> update_book_story(db::Connection& conn, const std::string& user_id, const service::UpdateStoryData& data,
                               bool is_english) {
  // The lambda's Result decides the outcome: in_transaction commits only on success and rolls back
  // on failure. Issues absent from the request become an empty list, so update_story always
  // receives a vector.
  return db::in_transaction(conn, [&] {
    return service::update_story(conn, user_id, data.bookId, data.acts, data.mainChapters,
                                 data.issues.value_or(std::vector<service::IssueProps>{}), is_english);
  });
}

}  // namespace

// Each command is bound to one parameter named data, of the record type given to param.
void register_commands(app::CommandTable& table) {
  using app::param;
  table.add(app::user_command("get_book_story", get_book_story, param<service::GetStoryData>("data")));
  table.add(app::user_command("update_book_story", update_book_story, param<service::UpdateStoryData>("data")));
}

}  // namespace domains::act::commands
