// Each domain's command registration, declared once: the registry calls
// them all, and each domain's commands.cpp defines its own. A domain whose
// header carries nothing but this declaration has no commands.hpp.
#pragma once

namespace app {
class CommandTable;
}

// Account, offline entry and the take-over of the previous version's data.
namespace domains::user { void register_commands(app::CommandTable& table); }
namespace domains::offline { void register_commands(app::CommandTable& table); }
namespace domains::migration { void register_commands(app::CommandTable& table); }

// Books, series, guidelines and the deletions the server is sent.
namespace domains::book::commands { void register_commands(app::CommandTable& table); }
namespace domains::series::commands { void register_commands(app::CommandTable& table); }
namespace domains::guideline::commands { void register_commands(app::CommandTable& table); }
namespace domains::tombstone::commands { void register_commands(app::CommandTable& table); }

// Chapters: the list, one version's content, links and story, and the
// story-bible tags offered to the AI tools.
namespace domains::chapter::commands { void register_commands(app::CommandTable& table); }
namespace domains::chapter_content::commands { void register_commands(app::CommandTable& table); }
namespace domains::chapter::link_commands { void register_commands(app::CommandTable& table); }
namespace domains::chapter::book_tags { void register_commands(app::CommandTable& table); }

// The story plan and the story settings screen.
namespace domains::act::commands { void register_commands(app::CommandTable& table); }
namespace domains::plotpoint::commands { void register_commands(app::CommandTable& table); }
namespace domains::incident::commands { void register_commands(app::CommandTable& table); }
namespace domains::issue::commands { void register_commands(app::CommandTable& table); }

// The story bible of a book and of a series.
namespace domains::character::commands { void register_commands(app::CommandTable& table); }
namespace domains::series_character::commands { void register_commands(app::CommandTable& table); }
namespace domains::spell::commands { void register_commands(app::CommandTable& table); }
namespace domains::series_spell::commands { void register_commands(app::CommandTable& table); }
namespace domains::location::commands { void register_commands(app::CommandTable& table); }
namespace domains::series_location::commands { void register_commands(app::CommandTable& table); }
namespace domains::world::commands { void register_commands(app::CommandTable& table); }
namespace domains::series_world::commands { void register_commands(app::CommandTable& table); }
namespace domains::note::commands { void register_commands(app::CommandTable& table); }

// Export, exchange and synchronisation.
namespace domains::book_export::commands { void register_commands(app::CommandTable& table); }
namespace domains::exchange::commands { void register_commands(app::CommandTable& table); }
namespace domains::series_exchange::commands { void register_commands(app::CommandTable& table); }
namespace domains::series_sync::commands { void register_commands(app::CommandTable& table); }
namespace domains::sync_apply::commands { void register_commands(app::CommandTable& table); }
namespace domains::sync_summary::commands { void register_commands(app::CommandTable& table); }
namespace domains::sync_gather::commands { void register_commands(app::CommandTable& table); }
