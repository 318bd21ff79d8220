-- A database at user_version 3: everything of version 2 plus the series
-- tables, the deletion records and the series link columns (added to the
-- existing tables, so without foreign keys); books still have `type`, tools
-- have no `notes_enabled`, there are no note tables. One character column
-- (`color`) is missing on purpose: version 3 starts after the step that
-- adds it, so it must stay missing when only the migrations run.
CREATE TABLE velk_users (user_id TEXT PRIMARY KEY, username TEXT NOT NULL, email TEXT NOT NULL, origin_email TEXT NOT NULL, origin_username TEXT NOT NULL, author_name TEXT, origin_author_name TEXT, social_id TEXT, user_group INTEGER NOT NULL DEFAULT 4, password TEXT);
CREATE TABLE velk_books (book_id TEXT PRIMARY KEY, type TEXT, author_id TEXT NOT NULL, title TEXT NOT NULL, hashed_title TEXT NOT NULL, sub_title TEXT, hashed_sub_title TEXT, summary TEXT, serie_id INTEGER, desired_release_date TEXT, desired_word_count INTEGER, words_count INTEGER, cover_image TEXT, last_update INTEGER DEFAULT 0);
CREATE TABLE book_characters (character_id TEXT PRIMARY KEY, book_id TEXT NOT NULL, user_id TEXT NOT NULL, first_name TEXT NOT NULL, last_name TEXT, category TEXT NOT NULL, title TEXT, image TEXT, role TEXT, biography TEXT, history TEXT, last_update INTEGER DEFAULT 0, nickname TEXT DEFAULT NULL, age TEXT DEFAULT NULL, gender TEXT DEFAULT NULL, species TEXT DEFAULT NULL, nationality TEXT DEFAULT NULL, status TEXT DEFAULT NULL, speech_pattern TEXT DEFAULT NULL, catchphrase TEXT DEFAULT NULL, residence TEXT DEFAULT NULL, notes TEXT DEFAULT NULL, series_character_id TEXT DEFAULT NULL, FOREIGN KEY (book_id) REFERENCES velk_books(book_id) ON DELETE CASCADE);
CREATE TABLE book_tools (book_id TEXT NOT NULL, user_id TEXT NOT NULL, characters_enabled INTEGER NOT NULL DEFAULT 0, worlds_enabled INTEGER NOT NULL DEFAULT 0, locations_enabled INTEGER NOT NULL DEFAULT 0, spells_enabled INTEGER NOT NULL DEFAULT 0, last_update INTEGER DEFAULT 0, UNIQUE (book_id, user_id), FOREIGN KEY (book_id) REFERENCES velk_books(book_id) ON DELETE CASCADE);
CREATE TABLE book_series (series_id TEXT PRIMARY KEY, user_id TEXT NOT NULL, name TEXT NOT NULL, hashed_name TEXT NOT NULL, description TEXT, cover_image TEXT, last_update INTEGER DEFAULT 0, FOREIGN KEY (user_id) REFERENCES velk_users(user_id) ON DELETE CASCADE);
CREATE TABLE removed_items (removal_id TEXT PRIMARY KEY, table_name TEXT NOT NULL, entity_id TEXT NOT NULL, book_id TEXT, user_id TEXT NOT NULL, deleted_at INTEGER NOT NULL, removed_time INTEGER NOT NULL DEFAULT 0);
INSERT INTO velk_users (user_id, username, email, origin_email, origin_username) VALUES ('u1', 'name', 'mail', 'h-mail', 'h-name');
INSERT INTO velk_books (book_id, type, author_id, title, hashed_title) VALUES ('b1', 'novel', 'u1', 'Title', 'h-title');
INSERT INTO book_characters (character_id, book_id, user_id, first_name, category) VALUES ('c1', 'b1', 'u1', 'Ana', 'main');
INSERT INTO book_tools (book_id, user_id) VALUES ('b1', 'u1');
INSERT INTO removed_items (removal_id, table_name, entity_id, user_id, deleted_at) VALUES ('r1', 'book_chapters', 'gone', 'u1', 1700000000);
PRAGMA user_version = 3;
