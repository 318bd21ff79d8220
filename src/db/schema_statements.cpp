/*
 * Holds the DDL text of every table and index of a user's database as constants and joins them
 * into scripts: one full schema batch, and smaller batches that the migration steps run to add one
 * group of tables with its indexes. Every statement uses IF NOT EXISTS, so a batch run on a
 * database that already has some of its objects creates only the missing ones and never changes an
 * existing table's columns. Each batch is built once, on first request, and kept for the life of
 * the process.
 */
#include "db/schema_statements.hpp"

#include <initializer_list>

namespace db::schema::statements {
namespace {

// ---- Tables, in the order of the schema batch ------------------------------

constexpr std::string_view ai_conversations = R"(CREATE TABLE IF NOT EXISTS ai_conversations (
    conversation_id TEXT PRIMARY KEY,
    book_id TEXT NOT NULL,
    mode TEXT NOT NULL,
    title TEXT NOT NULL,
    start_date INTEGER NOT NULL,
    status INTEGER NOT NULL,
    user_id TEXT NOT NULL,
    summary TEXT,
    convo_meta TEXT NOT NULL,
    FOREIGN KEY (book_id) REFERENCES velk_books(book_id) ON DELETE CASCADE
))";

// Deleting a conversation removes its messages by cascade, and deleting a book removes its
// conversations, so a book's deletion reaches its messages in two steps. Cascades act only on a
// connection with foreign_keys on, which DatabaseManager::initialize and initialize_schema both
// switch on.
constexpr std::string_view ai_messages_history = R"(CREATE TABLE IF NOT EXISTS ai_messages_history (
    message_id TEXT PRIMARY KEY,
    conversation_id TEXT NOT NULL,
    role TEXT NOT NULL,
    message TEXT NOT NULL,
    message_date INTEGER NOT NULL,
    FOREIGN KEY (conversation_id) REFERENCES ai_conversations(conversation_id) ON DELETE CASCADE
))";

// INTEGER PRIMARY KEY makes act_id the rowid, so an insert that leaves it NULL gets a new integer
// chosen by SQLite. No foreign key links an act to a book, so deleting a book leaves its acts in
// place.
constexpr std::string_view book_acts = R"(CREATE TABLE IF NOT EXISTS book_acts (
    act_id INTEGER PRIMARY KEY,
    title TEXT NOT NULL,
    last_update INTEGER DEFAULT 0
))";

// Like most tables here, last_update is INTEGER DEFAULT 0 without NOT NULL: an insert that omits
// the column stores 0, but one that binds NULL stores NULL, which RowReader::integer rejects and
// optional_integer reads as absent.
constexpr std::string_view book_act_summaries = R"(CREATE TABLE IF NOT EXISTS book_act_summaries (
    act_sum_id TEXT PRIMARY KEY,
    book_id TEXT NOT NULL,
    user_id TEXT NOT NULL,
    act_index INTEGER NOT NULL,
    summary TEXT,
    last_update INTEGER DEFAULT 0,
    FOREIGN KEY (book_id) REFERENCES velk_books(book_id) ON DELETE CASCADE
))";

// The composite primary key allows one row per user and book; inserting the same pair again fails
// with a constraint error unless the statement carries a conflict clause, such as the `rest` that
// insert_into appends.
constexpr std::string_view book_ai_guide_line = R"(CREATE TABLE IF NOT EXISTS book_ai_guide_line (
    user_id TEXT NOT NULL,
    book_id TEXT NOT NULL,
    global_resume TEXT,
    themes TEXT,
    verbe_tense INTEGER,
    narrative_type INTEGER,
    langue INTEGER,
    dialogue_type INTEGER,
    tone TEXT,
    atmosphere TEXT,
    current_resume TEXT,
    last_update INTEGER DEFAULT 0,
    PRIMARY KEY (user_id, book_id),
    FOREIGN KEY (book_id) REFERENCES velk_books(book_id) ON DELETE CASCADE
))";

// hashed_title, words_count and chapter_order may be NULL, so a chapter can be stored with only
// its id, book, author and title; nothing here keeps chapter_order unique within a book.
constexpr std::string_view book_chapters = R"(CREATE TABLE IF NOT EXISTS book_chapters (
    chapter_id TEXT PRIMARY KEY,
    book_id TEXT NOT NULL,
    author_id TEXT NOT NULL,
    title TEXT NOT NULL,
    hashed_title TEXT,
    words_count INTEGER,
    chapter_order INTEGER,
    last_update INTEGER DEFAULT 0,
    FOREIGN KEY (book_id) REFERENCES velk_books(book_id) ON DELETE CASCADE
))";

// version and time_on_it are NOT NULL with defaults, so an insert may omit them but not bind NULL;
// words_count has no default and every insert must supply it. Nothing makes (chapter_id, version)
// unique.
constexpr std::string_view book_chapter_content = R"(CREATE TABLE IF NOT EXISTS book_chapter_content (
    content_id TEXT PRIMARY KEY,
    chapter_id TEXT NOT NULL,
    author_id TEXT NOT NULL,
    version INTEGER NOT NULL DEFAULT 2,
    content TEXT,
    words_count INTEGER NOT NULL,
    time_on_it INTEGER NOT NULL DEFAULT 0,
    last_update INTEGER DEFAULT 0,
    FOREIGN KEY (chapter_id) REFERENCES book_chapters(chapter_id) ON DELETE CASCADE
))";

// Every link column is nullable, and a NULL foreign key is never checked. book_id is not a foreign
// key here, so a book's deletion reaches these rows only through their chapter, incident or plot
// point; a row with all three NULL stays.
constexpr std::string_view book_chapter_infos = R"(CREATE TABLE IF NOT EXISTS book_chapter_infos (
    chapter_info_id TEXT PRIMARY KEY,
    chapter_id TEXT,
    act_id INTEGER,
    incident_id TEXT,
    plot_point_id TEXT,
    book_id TEXT,
    author_id TEXT,
    summary TEXT,
    goal TEXT,
    last_update INTEGER DEFAULT 0,
    FOREIGN KEY (chapter_id) REFERENCES book_chapters(chapter_id) ON DELETE CASCADE,
    FOREIGN KEY (incident_id) REFERENCES book_incidents(incident_id) ON DELETE CASCADE,
    FOREIGN KEY (plot_point_id) REFERENCES book_plot_points(plot_point_id) ON DELETE CASCADE
))";

// Deleting the linked series character keeps this row and sets series_character_id to NULL.
// Migrated databases got that column and the descriptive columns from nickname to color by ALTER
// TABLE, which appends them at the end, so column order differs from a fresh file and only
// statements that name their columns read both alike.
constexpr std::string_view book_characters = R"(CREATE TABLE IF NOT EXISTS book_characters (
    character_id TEXT PRIMARY KEY,
    book_id TEXT NOT NULL,
    user_id TEXT NOT NULL,
    first_name TEXT NOT NULL,
    last_name TEXT,
    nickname TEXT,
    age TEXT,
    gender TEXT,
    species TEXT,
    nationality TEXT,
    status TEXT,
    category TEXT NOT NULL,
    title TEXT,
    image TEXT,
    role TEXT,
    biography TEXT,
    history TEXT,
    speech_pattern TEXT,
    catchphrase TEXT,
    residence TEXT,
    notes TEXT,
    color TEXT,
    series_character_id TEXT,
    last_update INTEGER DEFAULT 0,
    FOREIGN KEY (book_id) REFERENCES velk_books(book_id) ON DELETE CASCADE,
    FOREIGN KEY (series_character_id) REFERENCES series_characters(character_id) ON DELETE SET NULL
))";

// Attributes go with their character by cascade, and so, through book_characters, with the book.
constexpr std::string_view book_characters_attributes = R"(CREATE TABLE IF NOT EXISTS book_characters_attributes (
    attr_id TEXT PRIMARY KEY,
    character_id TEXT NOT NULL,
    user_id TEXT NOT NULL,
    attribute_name TEXT NOT NULL,
    attribute_value TEXT NOT NULL,
    last_update INTEGER DEFAULT 0,
    FOREIGN KEY (character_id) REFERENCES book_characters(character_id) ON DELETE CASCADE
))";

// rel_id is a rowid alias. No foreign key ties these rows to a character or a book, so deleting
// either leaves them in place.
constexpr std::string_view book_characters_relations = R"(CREATE TABLE IF NOT EXISTS book_characters_relations (
    rel_id INTEGER PRIMARY KEY,
    character_id INTEGER NOT NULL,
    char_name TEXT NOT NULL,
    type TEXT NOT NULL,
    description TEXT NOT NULL,
    history TEXT NOT NULL,
    last_update INTEGER DEFAULT 0
))";

// One row per user and book, as in book_ai_guide_line.
constexpr std::string_view book_guide_line = R"(CREATE TABLE IF NOT EXISTS book_guide_line (
    user_id TEXT NOT NULL,
    book_id TEXT NOT NULL,
    tone TEXT,
    atmosphere TEXT,
    writing_style TEXT,
    themes TEXT,
    symbolism TEXT,
    motifs TEXT,
    narrative_voice TEXT,
    pacing TEXT,
    intended_audience TEXT,
    key_messages TEXT,
    last_update INTEGER DEFAULT 0,
    PRIMARY KEY (user_id, book_id),
    FOREIGN KEY (book_id) REFERENCES velk_books(book_id) ON DELETE CASCADE
))";

// hashed_title is NOT NULL with no default, so every insert must supply it alongside title.
constexpr std::string_view book_incidents = R"(CREATE TABLE IF NOT EXISTS book_incidents (
    incident_id TEXT PRIMARY KEY,
    author_id TEXT NOT NULL,
    book_id TEXT NOT NULL,
    title TEXT NOT NULL,
    hashed_title TEXT NOT NULL,
    summary TEXT,
    last_update INTEGER DEFAULT 0,
    FOREIGN KEY (book_id) REFERENCES velk_books(book_id) ON DELETE CASCADE
))";

constexpr std::string_view book_issues = R"(CREATE TABLE IF NOT EXISTS book_issues (
    issue_id TEXT PRIMARY KEY,
    author_id TEXT NOT NULL,
    book_id TEXT NOT NULL,
    name TEXT NOT NULL,
    hashed_issue_name TEXT NOT NULL,
    last_update INTEGER DEFAULT 0,
    FOREIGN KEY (book_id) REFERENCES velk_books(book_id) ON DELETE CASCADE
))";

// loc_original_name is required. Deleting the linked series location keeps this row and clears
// series_location_id, as the other series links do.
constexpr std::string_view book_location = R"(CREATE TABLE IF NOT EXISTS book_location (
    loc_id TEXT PRIMARY KEY,
    book_id TEXT NOT NULL,
    user_id TEXT NOT NULL,
    loc_name TEXT NOT NULL,
    loc_original_name TEXT NOT NULL,
    series_location_id TEXT,
    last_update INTEGER DEFAULT 0,
    FOREIGN KEY (book_id) REFERENCES velk_books(book_id) ON DELETE CASCADE,
    FOREIGN KEY (series_location_id) REFERENCES series_locations(loc_id) ON DELETE SET NULL
))";

// linked_incident_id has no foreign key: deleting the incident neither removes this row nor clears
// the value, so it can name an incident that no longer exists.
constexpr std::string_view book_plot_points = R"(CREATE TABLE IF NOT EXISTS book_plot_points (
    plot_point_id TEXT PRIMARY KEY,
    title TEXT NOT NULL,
    hashed_title TEXT NOT NULL,
    summary TEXT,
    linked_incident_id TEXT,
    author_id TEXT NOT NULL,
    book_id TEXT NOT NULL,
    last_update INTEGER DEFAULT 0,
    FOREIGN KEY (book_id) REFERENCES velk_books(book_id) ON DELETE CASCADE
))";

// Parent of book_world_elements: deleting a book removes its worlds and, through them, their
// elements.
constexpr std::string_view book_world = R"(CREATE TABLE IF NOT EXISTS book_world (
    world_id TEXT PRIMARY KEY,
    name TEXT NOT NULL,
    hashed_name TEXT NOT NULL,
    author_id TEXT NOT NULL,
    book_id TEXT NOT NULL,
    history TEXT,
    politics TEXT,
    economy TEXT,
    religion TEXT,
    languages TEXT,
    series_world_id TEXT,
    last_update INTEGER DEFAULT 0,
    FOREIGN KEY (book_id) REFERENCES velk_books(book_id) ON DELETE CASCADE,
    FOREIGN KEY (series_world_id) REFERENCES series_worlds(world_id) ON DELETE SET NULL
))";

// world_id, not a book id, ties an element to its book, so elements are found and removed through
// their world.
constexpr std::string_view book_world_elements = R"(CREATE TABLE IF NOT EXISTS book_world_elements (
    element_id TEXT PRIMARY KEY,
    world_id TEXT NOT NULL,
    user_id TEXT NOT NULL,
    element_type INTEGER NOT NULL,
    name TEXT NOT NULL,
    original_name TEXT NOT NULL,
    description TEXT,
    last_update INTEGER DEFAULT 0,
    FOREIGN KEY (world_id) REFERENCES book_world(world_id) ON DELETE CASCADE
))";

// Most book tables cascade from this row, so deleting a book removes its chapters, characters,
// worlds, locations, tools, spells and conversations with their children. It has no `type` column;
// the migrations drop it from older databases. serie_id carries no foreign key to
// velk_book_series.
constexpr std::string_view velk_books = R"(CREATE TABLE IF NOT EXISTS velk_books (
    book_id TEXT PRIMARY KEY,
    author_id TEXT NOT NULL,
    title TEXT NOT NULL,
    hashed_title TEXT NOT NULL,
    sub_title TEXT,
    hashed_sub_title TEXT,
    summary TEXT,
    serie_id INTEGER,
    desired_release_date TEXT,
    desired_word_count INTEGER,
    words_count INTEGER,
    cover_image TEXT,
    last_update INTEGER DEFAULT 0
))";

// serie_id is a rowid alias, an integer, unlike the text series_id of book_series.
constexpr std::string_view velk_book_series = R"(CREATE TABLE IF NOT EXISTS velk_book_series (
    serie_id INTEGER PRIMARY KEY,
    name TEXT NOT NULL,
    author_id INTEGER NOT NULL
))";

// No primary key or unique column and a nullable user_id: nothing stops several rows for one user,
// so one row per user holds only if writers update instead of inserting again.
constexpr std::string_view velk_editor = R"(CREATE TABLE IF NOT EXISTS velk_editor (
    user_id TEXT,
    type TEXT NOT NULL,
    text_size INTEGER NOT NULL,
    text_intent INTEGER NOT NULL,
    interline TEXT NOT NULL,
    paper_width INTEGER NOT NULL,
    theme TEXT NOT NULL,
    focus INTEGER NOT NULL
))";

// Parent of user_keys and book_series: with foreign keys on, their rows cannot be inserted before
// the user row exists, and deleting the user removes them.
constexpr std::string_view velk_users = R"(CREATE TABLE IF NOT EXISTS velk_users (
    user_id TEXT PRIMARY KEY,
    username TEXT NOT NULL,
    email TEXT NOT NULL,
    origin_email TEXT NOT NULL,
    origin_username TEXT NOT NULL,
    author_name TEXT,
    origin_author_name TEXT,
    social_id TEXT,
    user_group INTEGER NOT NULL DEFAULT 4,
    password TEXT
))";

// The column `location` is the foreign key to book_location; a book's deletion reaches these rows
// through their location.
constexpr std::string_view location_element = R"(CREATE TABLE IF NOT EXISTS location_element (
    element_id TEXT PRIMARY KEY,
    location TEXT NOT NULL,
    user_id TEXT NOT NULL,
    element_name TEXT NOT NULL,
    original_name TEXT NOT NULL,
    element_description TEXT,
    last_update INTEGER DEFAULT 0,
    FOREIGN KEY (location) REFERENCES book_location(loc_id) ON DELETE CASCADE
))";

constexpr std::string_view location_sub_element = R"(CREATE TABLE IF NOT EXISTS location_sub_element (
    sub_element_id TEXT PRIMARY KEY,
    element_id TEXT NOT NULL,
    user_id TEXT NOT NULL,
    sub_elem_name TEXT NOT NULL,
    original_name TEXT NOT NULL,
    sub_elem_description TEXT,
    last_update INTEGER DEFAULT 0,
    FOREIGN KEY (element_id) REFERENCES location_element(element_id) ON DELETE CASCADE
))";

// No primary key or unique constraint, so the same user and brand can be stored more than once;
// actif is 1 when an insert omits it.
constexpr std::string_view user_keys = R"(CREATE TABLE IF NOT EXISTS user_keys (
    user_id TEXT NOT NULL,
    brand TEXT NOT NULL,
    key TEXT NOT NULL,
    actif INTEGER NOT NULL DEFAULT 1,
    FOREIGN KEY (user_id) REFERENCES velk_users(user_id) ON DELETE CASCADE
))";

// One row per user and book; it goes away when either the book or the chapter it names is deleted,
// so with foreign keys on it never names a deleted chapter.
constexpr std::string_view user_last_chapter = R"(CREATE TABLE IF NOT EXISTS user_last_chapter (
    user_id TEXT NOT NULL,
    book_id TEXT NOT NULL,
    chapter_id TEXT NOT NULL,
    version INTEGER NOT NULL,
    PRIMARY KEY (user_id, book_id),
    FOREIGN KEY (book_id) REFERENCES velk_books(book_id) ON DELETE CASCADE,
    FOREIGN KEY (chapter_id) REFERENCES book_chapters(chapter_id) ON DELETE CASCADE
))";

// The UNIQUE pair allows one tool row per book and user. This text and book_tools_without_notes
// create the same table name, so whichever runs first on a database fixes its columns; the other
// then does nothing, and notes_enabled must come by ALTER TABLE.
constexpr std::string_view book_tools = R"(CREATE TABLE IF NOT EXISTS book_tools (
    book_id TEXT NOT NULL,
    user_id TEXT NOT NULL,
    characters_enabled INTEGER NOT NULL DEFAULT 0,
    worlds_enabled INTEGER NOT NULL DEFAULT 0,
    locations_enabled INTEGER NOT NULL DEFAULT 0,
    spells_enabled INTEGER NOT NULL DEFAULT 0,
    notes_enabled INTEGER NOT NULL DEFAULT 0,
    last_update INTEGER DEFAULT 0,
    UNIQUE (book_id, user_id),
    FOREIGN KEY (book_id) REFERENCES velk_books(book_id) ON DELETE CASCADE
))";

// The earlier layout of `book_tools`, before `notes_enabled`.
constexpr std::string_view book_tools_without_notes = R"(CREATE TABLE IF NOT EXISTS book_tools (
    book_id TEXT NOT NULL,
    user_id TEXT NOT NULL,
    characters_enabled INTEGER NOT NULL DEFAULT 0,
    worlds_enabled INTEGER NOT NULL DEFAULT 0,
    locations_enabled INTEGER NOT NULL DEFAULT 0,
    spells_enabled INTEGER NOT NULL DEFAULT 0,
    last_update INTEGER DEFAULT 0,
    UNIQUE (book_id, user_id),
    FOREIGN KEY (book_id) REFERENCES velk_books(book_id) ON DELETE CASCADE
))";

constexpr std::string_view book_spell_tags = R"(CREATE TABLE IF NOT EXISTS book_spell_tags (
    tag_id TEXT PRIMARY KEY,
    book_id TEXT NOT NULL,
    user_id TEXT NOT NULL,
    name TEXT NOT NULL,
    name_hash TEXT NOT NULL,
    color TEXT,
    last_update INTEGER DEFAULT 0,
    FOREIGN KEY (book_id) REFERENCES velk_books(book_id) ON DELETE CASCADE
))";

// tags is plain text with no foreign key to book_spell_tags, so deleting a tag changes no spell.
// Deleting the linked series spell clears series_spell_id and keeps the spell.
constexpr std::string_view book_spells = R"(CREATE TABLE IF NOT EXISTS book_spells (
    spell_id TEXT PRIMARY KEY,
    book_id TEXT NOT NULL,
    user_id TEXT NOT NULL,
    name TEXT NOT NULL,
    name_hash TEXT NOT NULL,
    description TEXT,
    appearance TEXT,
    tags TEXT,
    power_level TEXT,
    components TEXT,
    limitations TEXT,
    notes TEXT,
    series_spell_id TEXT,
    last_update INTEGER DEFAULT 0,
    FOREIGN KEY (book_id) REFERENCES velk_books(book_id) ON DELETE CASCADE,
    FOREIGN KEY (series_spell_id) REFERENCES series_spells(spell_id) ON DELETE SET NULL
))";

// The earlier layout of `book_spells`, before the series link.
constexpr std::string_view book_spells_without_series_link = R"(CREATE TABLE IF NOT EXISTS book_spells (
    spell_id TEXT PRIMARY KEY,
    book_id TEXT NOT NULL,
    user_id TEXT NOT NULL,
    name TEXT NOT NULL,
    name_hash TEXT NOT NULL,
    description TEXT,
    appearance TEXT,
    tags TEXT,
    power_level TEXT,
    components TEXT,
    limitations TEXT,
    notes TEXT,
    last_update INTEGER DEFAULT 0,
    FOREIGN KEY (book_id) REFERENCES velk_books(book_id) ON DELETE CASCADE
))";

// owner_type and owner_id together name the owner with no foreign key, so neither is checked
// against any table and a tag outlives its owner's deletion. The pair is indexed for look-ups by
// owner.
constexpr std::string_view note_tags = R"(CREATE TABLE IF NOT EXISTS note_tags (
    tag_id TEXT PRIMARY KEY,
    owner_type TEXT NOT NULL,
    owner_id TEXT NOT NULL,
    user_id TEXT NOT NULL,
    name TEXT NOT NULL,
    name_hash TEXT NOT NULL,
    color TEXT,
    last_update INTEGER DEFAULT 0
))";

// Owned the same way as note_tags; tags is free text, not a foreign key to note_tags.
constexpr std::string_view notes = R"(CREATE TABLE IF NOT EXISTS notes (
    note_id TEXT PRIMARY KEY,
    owner_type TEXT NOT NULL,
    owner_id TEXT NOT NULL,
    user_id TEXT NOT NULL,
    title TEXT NOT NULL,
    title_hash TEXT NOT NULL,
    content TEXT,
    tags TEXT,
    last_update INTEGER DEFAULT 0
))";

// Root of every series table: each cascades from series_id, directly or through a parent, and a
// series itself goes with its user row.
constexpr std::string_view book_series = R"(CREATE TABLE IF NOT EXISTS book_series (
    series_id TEXT PRIMARY KEY,
    user_id TEXT NOT NULL,
    name TEXT NOT NULL,
    hashed_name TEXT NOT NULL,
    description TEXT,
    cover_image TEXT,
    last_update INTEGER DEFAULT 0,
    FOREIGN KEY (user_id) REFERENCES velk_users(user_id) ON DELETE CASCADE
))";

// The primary key lets a book appear once per series but in several series. book_order defaults to
// 1, so books added without an order share that value.
constexpr std::string_view series_books = R"(CREATE TABLE IF NOT EXISTS series_books (
    series_id TEXT NOT NULL,
    book_id TEXT NOT NULL,
    book_order INTEGER NOT NULL DEFAULT 1,
    last_update INTEGER DEFAULT 0,
    PRIMARY KEY (series_id, book_id),
    FOREIGN KEY (series_id) REFERENCES book_series(series_id) ON DELETE CASCADE,
    FOREIGN KEY (book_id) REFERENCES velk_books(book_id) ON DELETE CASCADE
))";

// The descriptive columns of book_characters, tied to a series instead of a book, with no series
// link of its own.
constexpr std::string_view series_characters = R"(CREATE TABLE IF NOT EXISTS series_characters (
    character_id TEXT PRIMARY KEY,
    series_id TEXT NOT NULL,
    user_id TEXT NOT NULL,
    first_name TEXT NOT NULL,
    last_name TEXT,
    nickname TEXT,
    age TEXT,
    gender TEXT,
    species TEXT,
    nationality TEXT,
    status TEXT,
    category TEXT NOT NULL,
    title TEXT,
    image TEXT,
    role TEXT,
    biography TEXT,
    history TEXT,
    speech_pattern TEXT,
    catchphrase TEXT,
    residence TEXT,
    notes TEXT,
    color TEXT,
    last_update INTEGER DEFAULT 0,
    FOREIGN KEY (series_id) REFERENCES book_series(series_id) ON DELETE CASCADE
))";

constexpr std::string_view series_characters_attributes = R"(CREATE TABLE IF NOT EXISTS series_characters_attributes (
    attr_id TEXT PRIMARY KEY,
    character_id TEXT NOT NULL,
    user_id TEXT NOT NULL,
    attribute_name TEXT NOT NULL,
    attribute_value TEXT NOT NULL,
    last_update INTEGER DEFAULT 0,
    FOREIGN KEY (character_id) REFERENCES series_characters(character_id) ON DELETE CASCADE
))";

// Mirrors book_world with series_id and user_id in place of book_id and author_id.
constexpr std::string_view series_worlds = R"(CREATE TABLE IF NOT EXISTS series_worlds (
    world_id TEXT PRIMARY KEY,
    series_id TEXT NOT NULL,
    user_id TEXT NOT NULL,
    name TEXT NOT NULL,
    hashed_name TEXT NOT NULL,
    history TEXT,
    politics TEXT,
    economy TEXT,
    religion TEXT,
    languages TEXT,
    last_update INTEGER DEFAULT 0,
    FOREIGN KEY (series_id) REFERENCES book_series(series_id) ON DELETE CASCADE
))";

constexpr std::string_view series_world_elements = R"(CREATE TABLE IF NOT EXISTS series_world_elements (
    element_id TEXT PRIMARY KEY,
    world_id TEXT NOT NULL,
    user_id TEXT NOT NULL,
    element_type INTEGER NOT NULL,
    name TEXT NOT NULL,
    original_name TEXT NOT NULL,
    description TEXT,
    last_update INTEGER DEFAULT 0,
    FOREIGN KEY (world_id) REFERENCES series_worlds(world_id) ON DELETE CASCADE
))";

// Mirrors book_location for a series; book locations point here through series_location_id.
constexpr std::string_view series_locations = R"(CREATE TABLE IF NOT EXISTS series_locations (
    loc_id TEXT PRIMARY KEY,
    series_id TEXT NOT NULL,
    user_id TEXT NOT NULL,
    loc_name TEXT NOT NULL,
    loc_original_name TEXT NOT NULL,
    last_update INTEGER DEFAULT 0,
    FOREIGN KEY (series_id) REFERENCES book_series(series_id) ON DELETE CASCADE
))";

// The foreign key column is location_id here, while location_element calls it `location`.
constexpr std::string_view series_location_elements = R"(CREATE TABLE IF NOT EXISTS series_location_elements (
    element_id TEXT PRIMARY KEY,
    location_id TEXT NOT NULL,
    user_id TEXT NOT NULL,
    element_name TEXT NOT NULL,
    original_name TEXT NOT NULL,
    element_description TEXT,
    last_update INTEGER DEFAULT 0,
    FOREIGN KEY (location_id) REFERENCES series_locations(loc_id) ON DELETE CASCADE
))";

constexpr std::string_view series_location_sub_elements = R"(CREATE TABLE IF NOT EXISTS series_location_sub_elements (
    sub_element_id TEXT PRIMARY KEY,
    element_id TEXT NOT NULL,
    user_id TEXT NOT NULL,
    sub_elem_name TEXT NOT NULL,
    original_name TEXT NOT NULL,
    sub_elem_description TEXT,
    last_update INTEGER DEFAULT 0,
    FOREIGN KEY (element_id) REFERENCES series_location_elements(element_id) ON DELETE CASCADE
))";

// Book spells point here through series_spell_id; deleting a series spell clears those links.
constexpr std::string_view series_spells = R"(CREATE TABLE IF NOT EXISTS series_spells (
    spell_id TEXT PRIMARY KEY,
    series_id TEXT NOT NULL,
    user_id TEXT NOT NULL,
    name TEXT NOT NULL,
    name_hash TEXT NOT NULL,
    description TEXT,
    appearance TEXT,
    tags TEXT,
    power_level TEXT,
    components TEXT,
    limitations TEXT,
    notes TEXT,
    last_update INTEGER DEFAULT 0,
    FOREIGN KEY (series_id) REFERENCES book_series(series_id) ON DELETE CASCADE
))";

// The hash column is hashed_name here but name_hash in book_spell_tags, so one statement or row
// declaration cannot serve both tables.
constexpr std::string_view series_spell_tags = R"(CREATE TABLE IF NOT EXISTS series_spell_tags (
    tag_id TEXT PRIMARY KEY,
    series_id TEXT NOT NULL,
    user_id TEXT NOT NULL,
    name TEXT NOT NULL,
    hashed_name TEXT NOT NULL,
    color TEXT,
    last_update INTEGER DEFAULT 0,
    FOREIGN KEY (series_id) REFERENCES book_series(series_id) ON DELETE CASCADE
))";

// deleted_at is NOT NULL with no default, so every insert supplies it; removed_time defaults to 0
// and book_id may be NULL. The unique index below allows one record per table name and entity id.
constexpr std::string_view removed_items = R"(CREATE TABLE IF NOT EXISTS removed_items (
    removal_id TEXT PRIMARY KEY,
    table_name TEXT NOT NULL,
    entity_id TEXT NOT NULL,
    book_id TEXT,
    user_id TEXT NOT NULL,
    deleted_at INTEGER NOT NULL,
    removed_time INTEGER NOT NULL DEFAULT 0
))";

// ---- Indexes ---------------------------------------------------------------

constexpr std::string_view idx_note_tags_owner =
    "CREATE INDEX IF NOT EXISTS idx_note_tags_owner ON note_tags(owner_type, owner_id)";
// Each index appears in a batch only after the table it covers, since CREATE INDEX on a table that
// does not exist yet fails.
constexpr std::string_view idx_note_tags_user = "CREATE INDEX IF NOT EXISTS idx_note_tags_user ON note_tags(user_id)";
constexpr std::string_view idx_notes_owner = "CREATE INDEX IF NOT EXISTS idx_notes_owner ON notes(owner_type, owner_id)";
constexpr std::string_view idx_notes_user = "CREATE INDEX IF NOT EXISTS idx_notes_user ON notes(user_id)";
constexpr std::string_view idx_ai_conversations_book =
    "CREATE INDEX IF NOT EXISTS idx_ai_conversations_book ON ai_conversations(book_id)";
constexpr std::string_view idx_ai_conversations_user =
    "CREATE INDEX IF NOT EXISTS idx_ai_conversations_user ON ai_conversations(user_id)";
constexpr std::string_view idx_ai_messages_conversation =
    "CREATE INDEX IF NOT EXISTS idx_ai_messages_conversation ON ai_messages_history(conversation_id)";
constexpr std::string_view idx_chapters_book = "CREATE INDEX IF NOT EXISTS idx_chapters_book ON book_chapters(book_id)";
constexpr std::string_view idx_chapter_content_chapter =
    "CREATE INDEX IF NOT EXISTS idx_chapter_content_chapter ON book_chapter_content(chapter_id)";
constexpr std::string_view idx_characters_book =
    "CREATE INDEX IF NOT EXISTS idx_characters_book ON book_characters(book_id)";
constexpr std::string_view idx_character_attrs_character =
    "CREATE INDEX IF NOT EXISTS idx_character_attrs_character ON book_characters_attributes(character_id)";
constexpr std::string_view idx_world_book = "CREATE INDEX IF NOT EXISTS idx_world_book ON book_world(book_id)";
constexpr std::string_view idx_world_elements_world =
    "CREATE INDEX IF NOT EXISTS idx_world_elements_world ON book_world_elements(world_id)";
constexpr std::string_view idx_book_tools_book = "CREATE INDEX IF NOT EXISTS idx_book_tools_book ON book_tools(book_id)";
constexpr std::string_view idx_book_tools_user = "CREATE INDEX IF NOT EXISTS idx_book_tools_user ON book_tools(user_id)";
constexpr std::string_view idx_spell_tags_book =
    "CREATE INDEX IF NOT EXISTS idx_spell_tags_book ON book_spell_tags(book_id)";
constexpr std::string_view idx_spell_tags_user =
    "CREATE INDEX IF NOT EXISTS idx_spell_tags_user ON book_spell_tags(user_id)";
constexpr std::string_view idx_spells_book = "CREATE INDEX IF NOT EXISTS idx_spells_book ON book_spells(book_id)";
constexpr std::string_view idx_spells_user = "CREATE INDEX IF NOT EXISTS idx_spells_user ON book_spells(user_id)";
constexpr std::string_view idx_book_series_user =
    "CREATE INDEX IF NOT EXISTS idx_book_series_user ON book_series(user_id)";
constexpr std::string_view idx_series_books_book =
    "CREATE INDEX IF NOT EXISTS idx_series_books_book ON series_books(book_id)";
constexpr std::string_view idx_series_characters_series =
    "CREATE INDEX IF NOT EXISTS idx_series_characters_series ON series_characters(series_id)";
constexpr std::string_view idx_series_characters_user =
    "CREATE INDEX IF NOT EXISTS idx_series_characters_user ON series_characters(user_id)";
constexpr std::string_view idx_series_char_attrs_character =
    "CREATE INDEX IF NOT EXISTS idx_series_char_attrs_character ON series_characters_attributes(character_id)";
constexpr std::string_view idx_series_char_attrs_user =
    "CREATE INDEX IF NOT EXISTS idx_series_char_attrs_user ON series_characters_attributes(user_id)";
constexpr std::string_view idx_series_worlds_series =
    "CREATE INDEX IF NOT EXISTS idx_series_worlds_series ON series_worlds(series_id)";
constexpr std::string_view idx_series_worlds_user =
    "CREATE INDEX IF NOT EXISTS idx_series_worlds_user ON series_worlds(user_id)";
constexpr std::string_view idx_series_world_elements_world =
    "CREATE INDEX IF NOT EXISTS idx_series_world_elements_world ON series_world_elements(world_id)";
constexpr std::string_view idx_series_world_elements_user =
    "CREATE INDEX IF NOT EXISTS idx_series_world_elements_user ON series_world_elements(user_id)";
constexpr std::string_view idx_series_locations_series =
    "CREATE INDEX IF NOT EXISTS idx_series_locations_series ON series_locations(series_id)";
constexpr std::string_view idx_series_locations_user =
    "CREATE INDEX IF NOT EXISTS idx_series_locations_user ON series_locations(user_id)";
constexpr std::string_view idx_series_loc_elements_location =
    "CREATE INDEX IF NOT EXISTS idx_series_loc_elements_location ON series_location_elements(location_id)";
constexpr std::string_view idx_series_loc_elements_user =
    "CREATE INDEX IF NOT EXISTS idx_series_loc_elements_user ON series_location_elements(user_id)";
constexpr std::string_view idx_series_loc_sub_elements_element =
    "CREATE INDEX IF NOT EXISTS idx_series_loc_sub_elements_element ON series_location_sub_elements(element_id)";
constexpr std::string_view idx_series_loc_sub_elements_user =
    "CREATE INDEX IF NOT EXISTS idx_series_loc_sub_elements_user ON series_location_sub_elements(user_id)";
constexpr std::string_view idx_series_spells_series =
    "CREATE INDEX IF NOT EXISTS idx_series_spells_series ON series_spells(series_id)";
constexpr std::string_view idx_series_spells_user =
    "CREATE INDEX IF NOT EXISTS idx_series_spells_user ON series_spells(user_id)";
constexpr std::string_view idx_series_spell_tags_series =
    "CREATE INDEX IF NOT EXISTS idx_series_spell_tags_series ON series_spell_tags(series_id)";
constexpr std::string_view idx_series_spell_tags_user =
    "CREATE INDEX IF NOT EXISTS idx_series_spell_tags_user ON series_spell_tags(user_id)";
constexpr std::string_view idx_removed_items_user =
    "CREATE INDEX IF NOT EXISTS idx_removed_items_user ON removed_items(user_id)";
constexpr std::string_view idx_removed_items_book =
    "CREATE INDEX IF NOT EXISTS idx_removed_items_book ON removed_items(book_id)";
constexpr std::string_view idx_removed_items_deleted_at =
    "CREATE INDEX IF NOT EXISTS idx_removed_items_deleted_at ON removed_items(deleted_at)";
// A second record for the same table name and entity id fails with a constraint error unless the
// insert has a conflict clause; creating this index also fails when stored rows already repeat a
// pair.
constexpr std::string_view idx_removed_items_entity =
    "CREATE UNIQUE INDEX IF NOT EXISTS idx_removed_items_entity ON removed_items(table_name, entity_id)";

// Ends every statement with ";\n" so the parts run as one script: {"A", "B"} gives "A;\nB;\n", and
// an empty list gives the empty text.
std::string join(std::initializer_list<std::string_view> parts) {
  std::string batch;
  for (std::string_view part : parts) {
    batch.append(part);
    batch.append(";\n");
  }
  return batch;
}

}  // namespace

// Tables come first; the note indexes follow their tables directly, the rest only after all tables
// exist. Foreign keys may name tables later in the list, as ai_conversations names velk_books,
// because SQLite resolves them when rows change, not when a table is created.
const std::string& schema_batch() {
  // Built once, on first call; C++ makes this initialisation thread-safe, and the returned
  // reference stays valid until the program ends.
  static const std::string batch = join({
      ai_conversations, ai_messages_history, book_acts, book_act_summaries, book_ai_guide_line, book_chapters,
      book_chapter_content, book_chapter_infos, book_characters, book_characters_attributes,
      book_characters_relations, book_guide_line, book_incidents, book_issues, book_location, book_plot_points,
      book_world, book_world_elements, velk_books, velk_book_series, velk_editor, velk_users, location_element,
      location_sub_element, user_keys, user_last_chapter, book_tools, book_spell_tags, book_spells,
      // Notes, each table followed by its indexes.
      note_tags, idx_note_tags_owner, idx_note_tags_user, notes, idx_notes_owner, idx_notes_user,
      // Series and deletion records.
      book_series, series_books, series_characters, series_characters_attributes, series_worlds,
      series_world_elements, series_locations, series_location_elements, series_location_sub_elements,
      series_spells, series_spell_tags, removed_items,
      // The remaining indexes.
      idx_ai_conversations_book, idx_ai_conversations_user, idx_ai_messages_conversation, idx_chapters_book,
      idx_chapter_content_chapter, idx_characters_book, idx_character_attrs_character, idx_world_book,
      idx_world_elements_world, idx_book_tools_book, idx_book_tools_user, idx_spell_tags_book,
      idx_spell_tags_user, idx_spells_book, idx_spells_user, idx_book_series_user, idx_series_books_book,
      idx_series_characters_series, idx_series_characters_user, idx_series_char_attrs_character,
      idx_series_char_attrs_user, idx_series_worlds_series, idx_series_worlds_user,
      idx_series_world_elements_world, idx_series_world_elements_user, idx_series_locations_series,
      idx_series_locations_user, idx_series_loc_elements_location, idx_series_loc_elements_user,
      idx_series_loc_sub_elements_element, idx_series_loc_sub_elements_user, idx_series_spells_series,
      idx_series_spells_user, idx_series_spell_tags_series, idx_series_spell_tags_user, idx_removed_items_user,
      idx_removed_items_book, idx_removed_items_deleted_at, idx_removed_items_entity,
  });
  return batch;
}

// Run by migration step 0; the last step then adds notes_enabled with add_column, so book_tools
// ends with that column whichever road created it.
const std::string& book_tools_without_notes_batch() {
  static const std::string batch = join({book_tools_without_notes, idx_book_tools_book, idx_book_tools_user});
  return batch;
}

// Run by migration step 0 and by the legacy road; IF NOT EXISTS makes a repeat do nothing.
const std::string& book_spell_tags_batch() {
  static const std::string batch = join({book_spell_tags, idx_spell_tags_book, idx_spell_tags_user});
  return batch;
}

// The series link column is left out and added later by add_series_link_columns, so a migrated
// book_spells gets series_spell_id appended at the end.
const std::string& book_spells_without_series_link_batch() {
  static const std::string batch = join({book_spells_without_series_link, idx_spells_book, idx_spells_user});
  return batch;
}

const std::string& notes_batch() {
  static const std::string batch =
      join({note_tags, idx_note_tags_owner, idx_note_tags_user, notes, idx_notes_owner, idx_notes_user});
  return batch;
}

// Each series table followed by its own indexes; book_series comes first as the parent of the
// rest.
const std::string& series_batch() {
  static const std::string batch = join({
      book_series,
      idx_book_series_user,
      series_books,
      idx_series_books_book,
      series_characters,
      idx_series_characters_series,
      idx_series_characters_user,
      series_characters_attributes,
      idx_series_char_attrs_character,
      idx_series_char_attrs_user,
      series_worlds,
      idx_series_worlds_series,
      idx_series_worlds_user,
      series_world_elements,
      idx_series_world_elements_world,
      idx_series_world_elements_user,
      series_locations,
      idx_series_locations_series,
      idx_series_locations_user,
      series_location_elements,
      idx_series_loc_elements_location,
      idx_series_loc_elements_user,
      series_location_sub_elements,
      idx_series_loc_sub_elements_element,
      idx_series_loc_sub_elements_user,
      series_spells,
      idx_series_spells_series,
      idx_series_spells_user,
      series_spell_tags,
      idx_series_spell_tags_series,
      idx_series_spell_tags_user,
  });
  return batch;
}

const std::string& removed_items_batch() {
  static const std::string batch = join({removed_items, idx_removed_items_user, idx_removed_items_book,
                                         idx_removed_items_deleted_at, idx_removed_items_entity});
  return batch;
}

}  // namespace db::schema::statements
