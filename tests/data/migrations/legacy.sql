-- A database of the earlier layout that kept its version in a table of its
-- own. The test fills `_schema_version` itself (a version, or no row).
CREATE TABLE _schema_version (version INTEGER);
CREATE TABLE velk_users (user_id TEXT PRIMARY KEY, username TEXT NOT NULL, email TEXT NOT NULL, origin_email TEXT NOT NULL, origin_username TEXT NOT NULL, author_name TEXT, origin_author_name TEXT, social_id TEXT, user_group INTEGER NOT NULL DEFAULT 4, password TEXT);
CREATE TABLE velk_books (book_id TEXT PRIMARY KEY, type TEXT, author_id TEXT NOT NULL, title TEXT NOT NULL, hashed_title TEXT NOT NULL, sub_title TEXT, hashed_sub_title TEXT, summary TEXT, serie_id INTEGER, desired_release_date TEXT, desired_word_count INTEGER, words_count INTEGER, cover_image TEXT, last_update INTEGER DEFAULT 0);
CREATE TABLE book_characters (character_id TEXT PRIMARY KEY, book_id TEXT NOT NULL, user_id TEXT NOT NULL, first_name TEXT NOT NULL, last_name TEXT, category TEXT NOT NULL, title TEXT, image TEXT, role TEXT, biography TEXT, history TEXT, last_update INTEGER DEFAULT 0, FOREIGN KEY (book_id) REFERENCES velk_books(book_id) ON DELETE CASCADE);
CREATE TABLE book_world (world_id TEXT PRIMARY KEY, name TEXT NOT NULL, hashed_name TEXT NOT NULL, author_id TEXT NOT NULL, book_id TEXT NOT NULL, history TEXT, politics TEXT, economy TEXT, religion TEXT, languages TEXT, last_update INTEGER DEFAULT 0, FOREIGN KEY (book_id) REFERENCES velk_books(book_id) ON DELETE CASCADE);
CREATE TABLE book_location (loc_id TEXT PRIMARY KEY, book_id TEXT NOT NULL, user_id TEXT NOT NULL, loc_name TEXT NOT NULL, loc_original_name TEXT NOT NULL, last_update INTEGER DEFAULT 0, FOREIGN KEY (book_id) REFERENCES velk_books(book_id) ON DELETE CASCADE);
CREATE TABLE book_tools (book_id TEXT NOT NULL, user_id TEXT NOT NULL, characters_enabled INTEGER NOT NULL DEFAULT 0, worlds_enabled INTEGER NOT NULL DEFAULT 0, locations_enabled INTEGER NOT NULL DEFAULT 0, UNIQUE (book_id, user_id), FOREIGN KEY (book_id) REFERENCES velk_books(book_id) ON DELETE CASCADE);
INSERT INTO velk_users (user_id, username, email, origin_email, origin_username) VALUES ('u1', 'name', 'mail', 'h-mail', 'h-name');
INSERT INTO velk_books (book_id, type, author_id, title, hashed_title) VALUES ('b1', 'novel', 'u1', 'Title', 'h-title');
INSERT INTO book_characters (character_id, book_id, user_id, first_name, category) VALUES ('c1', 'b1', 'u1', 'Ana', 'main');
INSERT INTO book_tools (book_id, user_id, characters_enabled) VALUES ('b1', 'u1', 1);
