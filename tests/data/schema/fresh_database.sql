-- table ai_conversations on ai_conversations
CREATE TABLE ai_conversations (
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
);

-- index sqlite_autoindex_ai_conversations_1 on ai_conversations

-- table ai_messages_history on ai_messages_history
CREATE TABLE ai_messages_history (
    message_id TEXT PRIMARY KEY,
    conversation_id TEXT NOT NULL,
    role TEXT NOT NULL,
    message TEXT NOT NULL,
    message_date INTEGER NOT NULL,
    FOREIGN KEY (conversation_id) REFERENCES ai_conversations(conversation_id) ON DELETE CASCADE
);

-- index sqlite_autoindex_ai_messages_history_1 on ai_messages_history

-- table book_acts on book_acts
CREATE TABLE book_acts (
    act_id INTEGER PRIMARY KEY,
    title TEXT NOT NULL,
    last_update INTEGER DEFAULT 0
);

-- table book_act_summaries on book_act_summaries
CREATE TABLE book_act_summaries (
    act_sum_id TEXT PRIMARY KEY,
    book_id TEXT NOT NULL,
    user_id TEXT NOT NULL,
    act_index INTEGER NOT NULL,
    summary TEXT,
    last_update INTEGER DEFAULT 0,
    FOREIGN KEY (book_id) REFERENCES velk_books(book_id) ON DELETE CASCADE
);

-- index sqlite_autoindex_book_act_summaries_1 on book_act_summaries

-- table book_ai_guide_line on book_ai_guide_line
CREATE TABLE book_ai_guide_line (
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
);

-- index sqlite_autoindex_book_ai_guide_line_1 on book_ai_guide_line

-- table book_chapters on book_chapters
CREATE TABLE book_chapters (
    chapter_id TEXT PRIMARY KEY,
    book_id TEXT NOT NULL,
    author_id TEXT NOT NULL,
    title TEXT NOT NULL,
    hashed_title TEXT,
    words_count INTEGER,
    chapter_order INTEGER,
    last_update INTEGER DEFAULT 0,
    FOREIGN KEY (book_id) REFERENCES velk_books(book_id) ON DELETE CASCADE
);

-- index sqlite_autoindex_book_chapters_1 on book_chapters

-- table book_chapter_content on book_chapter_content
CREATE TABLE book_chapter_content (
    content_id TEXT PRIMARY KEY,
    chapter_id TEXT NOT NULL,
    author_id TEXT NOT NULL,
    version INTEGER NOT NULL DEFAULT 2,
    content TEXT,
    words_count INTEGER NOT NULL,
    time_on_it INTEGER NOT NULL DEFAULT 0,
    last_update INTEGER DEFAULT 0,
    FOREIGN KEY (chapter_id) REFERENCES book_chapters(chapter_id) ON DELETE CASCADE
);

-- index sqlite_autoindex_book_chapter_content_1 on book_chapter_content

-- table book_chapter_infos on book_chapter_infos
CREATE TABLE book_chapter_infos (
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
);

-- index sqlite_autoindex_book_chapter_infos_1 on book_chapter_infos

-- table book_characters on book_characters
CREATE TABLE book_characters (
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
);

-- index sqlite_autoindex_book_characters_1 on book_characters

-- table book_characters_attributes on book_characters_attributes
CREATE TABLE book_characters_attributes (
    attr_id TEXT PRIMARY KEY,
    character_id TEXT NOT NULL,
    user_id TEXT NOT NULL,
    attribute_name TEXT NOT NULL,
    attribute_value TEXT NOT NULL,
    last_update INTEGER DEFAULT 0,
    FOREIGN KEY (character_id) REFERENCES book_characters(character_id) ON DELETE CASCADE
);

-- index sqlite_autoindex_book_characters_attributes_1 on book_characters_attributes

-- table book_characters_relations on book_characters_relations
CREATE TABLE book_characters_relations (
    rel_id INTEGER PRIMARY KEY,
    character_id INTEGER NOT NULL,
    char_name TEXT NOT NULL,
    type TEXT NOT NULL,
    description TEXT NOT NULL,
    history TEXT NOT NULL,
    last_update INTEGER DEFAULT 0
);

-- table book_guide_line on book_guide_line
CREATE TABLE book_guide_line (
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
);

-- index sqlite_autoindex_book_guide_line_1 on book_guide_line

-- table book_incidents on book_incidents
CREATE TABLE book_incidents (
    incident_id TEXT PRIMARY KEY,
    author_id TEXT NOT NULL,
    book_id TEXT NOT NULL,
    title TEXT NOT NULL,
    hashed_title TEXT NOT NULL,
    summary TEXT,
    last_update INTEGER DEFAULT 0,
    FOREIGN KEY (book_id) REFERENCES velk_books(book_id) ON DELETE CASCADE
);

-- index sqlite_autoindex_book_incidents_1 on book_incidents

-- table book_issues on book_issues
CREATE TABLE book_issues (
    issue_id TEXT PRIMARY KEY,
    author_id TEXT NOT NULL,
    book_id TEXT NOT NULL,
    name TEXT NOT NULL,
    hashed_issue_name TEXT NOT NULL,
    last_update INTEGER DEFAULT 0,
    FOREIGN KEY (book_id) REFERENCES velk_books(book_id) ON DELETE CASCADE
);

-- index sqlite_autoindex_book_issues_1 on book_issues

-- table book_location on book_location
CREATE TABLE book_location (
    loc_id TEXT PRIMARY KEY,
    book_id TEXT NOT NULL,
    user_id TEXT NOT NULL,
    loc_name TEXT NOT NULL,
    loc_original_name TEXT NOT NULL,
    series_location_id TEXT,
    last_update INTEGER DEFAULT 0,
    FOREIGN KEY (book_id) REFERENCES velk_books(book_id) ON DELETE CASCADE,
    FOREIGN KEY (series_location_id) REFERENCES series_locations(loc_id) ON DELETE SET NULL
);

-- index sqlite_autoindex_book_location_1 on book_location

-- table book_plot_points on book_plot_points
CREATE TABLE book_plot_points (
    plot_point_id TEXT PRIMARY KEY,
    title TEXT NOT NULL,
    hashed_title TEXT NOT NULL,
    summary TEXT,
    linked_incident_id TEXT,
    author_id TEXT NOT NULL,
    book_id TEXT NOT NULL,
    last_update INTEGER DEFAULT 0,
    FOREIGN KEY (book_id) REFERENCES velk_books(book_id) ON DELETE CASCADE
);

-- index sqlite_autoindex_book_plot_points_1 on book_plot_points

-- table book_world on book_world
CREATE TABLE book_world (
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
);

-- index sqlite_autoindex_book_world_1 on book_world

-- table book_world_elements on book_world_elements
CREATE TABLE book_world_elements (
    element_id TEXT PRIMARY KEY,
    world_id TEXT NOT NULL,
    user_id TEXT NOT NULL,
    element_type INTEGER NOT NULL,
    name TEXT NOT NULL,
    original_name TEXT NOT NULL,
    description TEXT,
    last_update INTEGER DEFAULT 0,
    FOREIGN KEY (world_id) REFERENCES book_world(world_id) ON DELETE CASCADE
);

-- index sqlite_autoindex_book_world_elements_1 on book_world_elements

-- table velk_books on velk_books
CREATE TABLE velk_books (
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
);

-- index sqlite_autoindex_velk_books_1 on velk_books

-- table velk_book_series on velk_book_series
CREATE TABLE velk_book_series (
    serie_id INTEGER PRIMARY KEY,
    name TEXT NOT NULL,
    author_id INTEGER NOT NULL
);

-- table velk_editor on velk_editor
CREATE TABLE velk_editor (
    user_id TEXT,
    type TEXT NOT NULL,
    text_size INTEGER NOT NULL,
    text_intent INTEGER NOT NULL,
    interline TEXT NOT NULL,
    paper_width INTEGER NOT NULL,
    theme TEXT NOT NULL,
    focus INTEGER NOT NULL
);

-- table velk_users on velk_users
CREATE TABLE velk_users (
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
);

-- index sqlite_autoindex_velk_users_1 on velk_users

-- table location_element on location_element
CREATE TABLE location_element (
    element_id TEXT PRIMARY KEY,
    location TEXT NOT NULL,
    user_id TEXT NOT NULL,
    element_name TEXT NOT NULL,
    original_name TEXT NOT NULL,
    element_description TEXT,
    last_update INTEGER DEFAULT 0,
    FOREIGN KEY (location) REFERENCES book_location(loc_id) ON DELETE CASCADE
);

-- index sqlite_autoindex_location_element_1 on location_element

-- table location_sub_element on location_sub_element
CREATE TABLE location_sub_element (
    sub_element_id TEXT PRIMARY KEY,
    element_id TEXT NOT NULL,
    user_id TEXT NOT NULL,
    sub_elem_name TEXT NOT NULL,
    original_name TEXT NOT NULL,
    sub_elem_description TEXT,
    last_update INTEGER DEFAULT 0,
    FOREIGN KEY (element_id) REFERENCES location_element(element_id) ON DELETE CASCADE
);

-- index sqlite_autoindex_location_sub_element_1 on location_sub_element

-- table user_keys on user_keys
CREATE TABLE user_keys (
    user_id TEXT NOT NULL,
    brand TEXT NOT NULL,
    key TEXT NOT NULL,
    actif INTEGER NOT NULL DEFAULT 1,
    FOREIGN KEY (user_id) REFERENCES velk_users(user_id) ON DELETE CASCADE
);

-- table user_last_chapter on user_last_chapter
CREATE TABLE user_last_chapter (
    user_id TEXT NOT NULL,
    book_id TEXT NOT NULL,
    chapter_id TEXT NOT NULL,
    version INTEGER NOT NULL,
    PRIMARY KEY (user_id, book_id),
    FOREIGN KEY (book_id) REFERENCES velk_books(book_id) ON DELETE CASCADE,
    FOREIGN KEY (chapter_id) REFERENCES book_chapters(chapter_id) ON DELETE CASCADE
);

-- index sqlite_autoindex_user_last_chapter_1 on user_last_chapter

-- table book_tools on book_tools
CREATE TABLE book_tools (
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
);

-- index sqlite_autoindex_book_tools_1 on book_tools

-- table book_spell_tags on book_spell_tags
CREATE TABLE book_spell_tags (
    tag_id TEXT PRIMARY KEY,
    book_id TEXT NOT NULL,
    user_id TEXT NOT NULL,
    name TEXT NOT NULL,
    name_hash TEXT NOT NULL,
    color TEXT,
    last_update INTEGER DEFAULT 0,
    FOREIGN KEY (book_id) REFERENCES velk_books(book_id) ON DELETE CASCADE
);

-- index sqlite_autoindex_book_spell_tags_1 on book_spell_tags

-- table book_spells on book_spells
CREATE TABLE book_spells (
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
);

-- index sqlite_autoindex_book_spells_1 on book_spells

-- table note_tags on note_tags
CREATE TABLE note_tags (
    tag_id TEXT PRIMARY KEY,
    owner_type TEXT NOT NULL,
    owner_id TEXT NOT NULL,
    user_id TEXT NOT NULL,
    name TEXT NOT NULL,
    name_hash TEXT NOT NULL,
    color TEXT,
    last_update INTEGER DEFAULT 0
);

-- index sqlite_autoindex_note_tags_1 on note_tags

-- index idx_note_tags_owner on note_tags
CREATE INDEX idx_note_tags_owner ON note_tags(owner_type, owner_id);

-- index idx_note_tags_user on note_tags
CREATE INDEX idx_note_tags_user ON note_tags(user_id);

-- table notes on notes
CREATE TABLE notes (
    note_id TEXT PRIMARY KEY,
    owner_type TEXT NOT NULL,
    owner_id TEXT NOT NULL,
    user_id TEXT NOT NULL,
    title TEXT NOT NULL,
    title_hash TEXT NOT NULL,
    content TEXT,
    tags TEXT,
    last_update INTEGER DEFAULT 0
);

-- index sqlite_autoindex_notes_1 on notes

-- index idx_notes_owner on notes
CREATE INDEX idx_notes_owner ON notes(owner_type, owner_id);

-- index idx_notes_user on notes
CREATE INDEX idx_notes_user ON notes(user_id);

-- table book_series on book_series
CREATE TABLE book_series (
    series_id TEXT PRIMARY KEY,
    user_id TEXT NOT NULL,
    name TEXT NOT NULL,
    hashed_name TEXT NOT NULL,
    description TEXT,
    cover_image TEXT,
    last_update INTEGER DEFAULT 0,
    FOREIGN KEY (user_id) REFERENCES velk_users(user_id) ON DELETE CASCADE
);

-- index sqlite_autoindex_book_series_1 on book_series

-- table series_books on series_books
CREATE TABLE series_books (
    series_id TEXT NOT NULL,
    book_id TEXT NOT NULL,
    book_order INTEGER NOT NULL DEFAULT 1,
    last_update INTEGER DEFAULT 0,
    PRIMARY KEY (series_id, book_id),
    FOREIGN KEY (series_id) REFERENCES book_series(series_id) ON DELETE CASCADE,
    FOREIGN KEY (book_id) REFERENCES velk_books(book_id) ON DELETE CASCADE
);

-- index sqlite_autoindex_series_books_1 on series_books

-- table series_characters on series_characters
CREATE TABLE series_characters (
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
);

-- index sqlite_autoindex_series_characters_1 on series_characters

-- table series_characters_attributes on series_characters_attributes
CREATE TABLE series_characters_attributes (
    attr_id TEXT PRIMARY KEY,
    character_id TEXT NOT NULL,
    user_id TEXT NOT NULL,
    attribute_name TEXT NOT NULL,
    attribute_value TEXT NOT NULL,
    last_update INTEGER DEFAULT 0,
    FOREIGN KEY (character_id) REFERENCES series_characters(character_id) ON DELETE CASCADE
);

-- index sqlite_autoindex_series_characters_attributes_1 on series_characters_attributes

-- table series_worlds on series_worlds
CREATE TABLE series_worlds (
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
);

-- index sqlite_autoindex_series_worlds_1 on series_worlds

-- table series_world_elements on series_world_elements
CREATE TABLE series_world_elements (
    element_id TEXT PRIMARY KEY,
    world_id TEXT NOT NULL,
    user_id TEXT NOT NULL,
    element_type INTEGER NOT NULL,
    name TEXT NOT NULL,
    original_name TEXT NOT NULL,
    description TEXT,
    last_update INTEGER DEFAULT 0,
    FOREIGN KEY (world_id) REFERENCES series_worlds(world_id) ON DELETE CASCADE
);

-- index sqlite_autoindex_series_world_elements_1 on series_world_elements

-- table series_locations on series_locations
CREATE TABLE series_locations (
    loc_id TEXT PRIMARY KEY,
    series_id TEXT NOT NULL,
    user_id TEXT NOT NULL,
    loc_name TEXT NOT NULL,
    loc_original_name TEXT NOT NULL,
    last_update INTEGER DEFAULT 0,
    FOREIGN KEY (series_id) REFERENCES book_series(series_id) ON DELETE CASCADE
);

-- index sqlite_autoindex_series_locations_1 on series_locations

-- table series_location_elements on series_location_elements
CREATE TABLE series_location_elements (
    element_id TEXT PRIMARY KEY,
    location_id TEXT NOT NULL,
    user_id TEXT NOT NULL,
    element_name TEXT NOT NULL,
    original_name TEXT NOT NULL,
    element_description TEXT,
    last_update INTEGER DEFAULT 0,
    FOREIGN KEY (location_id) REFERENCES series_locations(loc_id) ON DELETE CASCADE
);

-- index sqlite_autoindex_series_location_elements_1 on series_location_elements

-- table series_location_sub_elements on series_location_sub_elements
CREATE TABLE series_location_sub_elements (
    sub_element_id TEXT PRIMARY KEY,
    element_id TEXT NOT NULL,
    user_id TEXT NOT NULL,
    sub_elem_name TEXT NOT NULL,
    original_name TEXT NOT NULL,
    sub_elem_description TEXT,
    last_update INTEGER DEFAULT 0,
    FOREIGN KEY (element_id) REFERENCES series_location_elements(element_id) ON DELETE CASCADE
);

-- index sqlite_autoindex_series_location_sub_elements_1 on series_location_sub_elements

-- table series_spells on series_spells
CREATE TABLE series_spells (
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
);

-- index sqlite_autoindex_series_spells_1 on series_spells

-- table series_spell_tags on series_spell_tags
CREATE TABLE series_spell_tags (
    tag_id TEXT PRIMARY KEY,
    series_id TEXT NOT NULL,
    user_id TEXT NOT NULL,
    name TEXT NOT NULL,
    hashed_name TEXT NOT NULL,
    color TEXT,
    last_update INTEGER DEFAULT 0,
    FOREIGN KEY (series_id) REFERENCES book_series(series_id) ON DELETE CASCADE
);

-- index sqlite_autoindex_series_spell_tags_1 on series_spell_tags

-- table removed_items on removed_items
CREATE TABLE removed_items (
    removal_id TEXT PRIMARY KEY,
    table_name TEXT NOT NULL,
    entity_id TEXT NOT NULL,
    book_id TEXT,
    user_id TEXT NOT NULL,
    deleted_at INTEGER NOT NULL,
    removed_time INTEGER NOT NULL DEFAULT 0
);

-- index sqlite_autoindex_removed_items_1 on removed_items

-- index idx_ai_conversations_book on ai_conversations
CREATE INDEX idx_ai_conversations_book ON ai_conversations(book_id);

-- index idx_ai_conversations_user on ai_conversations
CREATE INDEX idx_ai_conversations_user ON ai_conversations(user_id);

-- index idx_ai_messages_conversation on ai_messages_history
CREATE INDEX idx_ai_messages_conversation ON ai_messages_history(conversation_id);

-- index idx_chapters_book on book_chapters
CREATE INDEX idx_chapters_book ON book_chapters(book_id);

-- index idx_chapter_content_chapter on book_chapter_content
CREATE INDEX idx_chapter_content_chapter ON book_chapter_content(chapter_id);

-- index idx_characters_book on book_characters
CREATE INDEX idx_characters_book ON book_characters(book_id);

-- index idx_character_attrs_character on book_characters_attributes
CREATE INDEX idx_character_attrs_character ON book_characters_attributes(character_id);

-- index idx_world_book on book_world
CREATE INDEX idx_world_book ON book_world(book_id);

-- index idx_world_elements_world on book_world_elements
CREATE INDEX idx_world_elements_world ON book_world_elements(world_id);

-- index idx_book_tools_book on book_tools
CREATE INDEX idx_book_tools_book ON book_tools(book_id);

-- index idx_book_tools_user on book_tools
CREATE INDEX idx_book_tools_user ON book_tools(user_id);

-- index idx_spell_tags_book on book_spell_tags
CREATE INDEX idx_spell_tags_book ON book_spell_tags(book_id);

-- index idx_spell_tags_user on book_spell_tags
CREATE INDEX idx_spell_tags_user ON book_spell_tags(user_id);

-- index idx_spells_book on book_spells
CREATE INDEX idx_spells_book ON book_spells(book_id);

-- index idx_spells_user on book_spells
CREATE INDEX idx_spells_user ON book_spells(user_id);

-- index idx_book_series_user on book_series
CREATE INDEX idx_book_series_user ON book_series(user_id);

-- index idx_series_books_book on series_books
CREATE INDEX idx_series_books_book ON series_books(book_id);

-- index idx_series_characters_series on series_characters
CREATE INDEX idx_series_characters_series ON series_characters(series_id);

-- index idx_series_characters_user on series_characters
CREATE INDEX idx_series_characters_user ON series_characters(user_id);

-- index idx_series_char_attrs_character on series_characters_attributes
CREATE INDEX idx_series_char_attrs_character ON series_characters_attributes(character_id);

-- index idx_series_char_attrs_user on series_characters_attributes
CREATE INDEX idx_series_char_attrs_user ON series_characters_attributes(user_id);

-- index idx_series_worlds_series on series_worlds
CREATE INDEX idx_series_worlds_series ON series_worlds(series_id);

-- index idx_series_worlds_user on series_worlds
CREATE INDEX idx_series_worlds_user ON series_worlds(user_id);

-- index idx_series_world_elements_world on series_world_elements
CREATE INDEX idx_series_world_elements_world ON series_world_elements(world_id);

-- index idx_series_world_elements_user on series_world_elements
CREATE INDEX idx_series_world_elements_user ON series_world_elements(user_id);

-- index idx_series_locations_series on series_locations
CREATE INDEX idx_series_locations_series ON series_locations(series_id);

-- index idx_series_locations_user on series_locations
CREATE INDEX idx_series_locations_user ON series_locations(user_id);

-- index idx_series_loc_elements_location on series_location_elements
CREATE INDEX idx_series_loc_elements_location ON series_location_elements(location_id);

-- index idx_series_loc_elements_user on series_location_elements
CREATE INDEX idx_series_loc_elements_user ON series_location_elements(user_id);

-- index idx_series_loc_sub_elements_element on series_location_sub_elements
CREATE INDEX idx_series_loc_sub_elements_element ON series_location_sub_elements(element_id);

-- index idx_series_loc_sub_elements_user on series_location_sub_elements
CREATE INDEX idx_series_loc_sub_elements_user ON series_location_sub_elements(user_id);

-- index idx_series_spells_series on series_spells
CREATE INDEX idx_series_spells_series ON series_spells(series_id);

-- index idx_series_spells_user on series_spells
CREATE INDEX idx_series_spells_user ON series_spells(user_id);

-- index idx_series_spell_tags_series on series_spell_tags
CREATE INDEX idx_series_spell_tags_series ON series_spell_tags(series_id);

-- index idx_series_spell_tags_user on series_spell_tags
CREATE INDEX idx_series_spell_tags_user ON series_spell_tags(user_id);

-- index idx_removed_items_user on removed_items
CREATE INDEX idx_removed_items_user ON removed_items(user_id);

-- index idx_removed_items_book on removed_items
CREATE INDEX idx_removed_items_book ON removed_items(book_id);

-- index idx_removed_items_deleted_at on removed_items
CREATE INDEX idx_removed_items_deleted_at ON removed_items(deleted_at);

-- index idx_removed_items_entity on removed_items
CREATE UNIQUE INDEX idx_removed_items_entity ON removed_items(table_name, entity_id);

