#include "domains/chapter_content/commands.hpp"

#include "app/command_table.hpp"
#include "app/data_road.hpp"
#include "domains/chapter/content_service.hpp"
#include "domains/chapter_content/document_text.hpp"

namespace domains::chapter_content::commands {
namespace {

using app::AppState;
using app::UserContext;
using chapter::service::ChapterContent;

Result<std::string> get_chapter_content(AppState& state, GetChapterContentData data) {
  return app::with_user_connection(state, [&](UserContext& u) {
    return chapter::service::get_chapter_content_by_version(u.conn, u.user_id, data.chapterId, data.version,
                                                            u.is_english);
  });
}

// The document is stored in its canonical text, not as the page sent it.
Result<bool> save_chapter_content(AppState& state, SaveChapterContentData data) {
  return app::with_user_connection(state, [&](UserContext& u) -> Result<bool> {
    auto text = document_text::to_stored_text(data.content.get());
    if (!text) return fail(text.error());
    return chapter::service::save_chapter_content(u.conn, u.user_id, data.chapterId, data.version, *text,
                                                  data.totalWordCount, u.is_english);
  });
}

Result<ChapterContent> get_companion_content(AppState& state, GetCompanionData data) {
  return app::with_user_connection(state, [&](UserContext& u) {
    return chapter::service::get_companion_content(u.conn, u.user_id, data.chapterId, data.version, u.is_english);
  });
}

}  // namespace

void register_commands(app::CommandTable& table) {
  using app::command;
  using app::param;
  table.add(command("get_chapter_content", get_chapter_content, param<GetChapterContentData>("data")));
  table.add(command("save_chapter_content", save_chapter_content, param<SaveChapterContentData>("data")));
  table.add(command("get_companion_content", get_companion_content, param<GetCompanionData>("data")));
}

}  // namespace domains::chapter_content::commands
