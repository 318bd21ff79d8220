-- A database at user_version 1: tools (without `notes_enabled`) and spells
-- (without the series link) exist; characters still lack their descriptive
-- columns; no series, deletion or note tables.
CREATE TABLE velk_users (user_id TEXT PRIMARY KEY, username TEXT NOT NULL, email TEXT NOT NULL, origin_email TEXT NOT NULL, origin_username TEXT NOT NULL, author_name TEXT, origin_author_name TEXT, social_id TEXT, user_group INTEGER NOT NULL DEFAULT 4, password TEXT);
CREATE TABLE velk_books (book_id TEXT PRIMARY KEY, type TEXT, author_id TEXT NOT NULL, title TEXT NOT NULL, hashed_title TEXT NOT NULL, sub_title TEXT, hashed_sub_title TEXT, summary TEXT, serie_id INTEGER, desired_release_date TEXT, desired_word_count INTEGER, words_count INTEGER, cover_image TEXT, last_update INTEGER DEFAULT 0);
CREATE TABLE book_characters (character_id TEXT PRIMARY KEY, book_id TEXT NOT NULL, user_id TEXT NOT NULL, first_name TEXT NOT NULL, last_name TEXT, category TEXT NOT NULL, title TEXT, image TEXT, role TEXT, biography TEXT, history TEXT, last_update INTEGER DEFAULT 0, FOREIGN KEY (book_id) REFERENCES velk_books(book_id) ON DELETE CASCADE);
CREATE TABLE book_tools (book_id TEXT NOT NULL, user_id TEXT NOT NULL, characters_enabled INTEGER NOT NULL DEFAULT 0, worlds_enabled INTEGER NOT NULL DEFAULT 0, locations_enabled INTEGER NOT NULL DEFAULT 0, spells_enabled INTEGER NOT NULL DEFAULT 0, last_update INTEGER DEFAULT 0, UNIQUE (book_id, user_id), FOREIGN KEY (book_id) REFERENCES velk_books(book_id) ON DELETE CASCADE);
CREATE TABLE book_spells (spell_id TEXT PRIMARY KEY, book_id TEXT NOT NULL, user_id TEXT NOT NULL, name TEXT NOT NULL, name_hash TEXT NOT NULL, description TEXT, appearance TEXT, tags TEXT, power_level TEXT, components TEXT, limitations TEXT, notes TEXT, last_update INTEGER DEFAULT 0, FOREIGN KEY (book_id) REFERENCES velk_books(book_id) ON DELETE CASCADE);
INSERT INTO velk_users (user_id, username, email, origin_email, origin_username) VALUES ('u1', 'name', 'mail', 'h-mail', 'h-name');
INSERT INTO velk_books (book_id, type, author_id, title, hashed_title) VALUES ('b1', 'novel', 'u1', 'Title', 'h-title');
INSERT INTO book_characters (character_id, book_id, user_id, first_name, category) VALUES ('c1', 'b1', 'u1', 'Ana', 'main');
INSERT INTO book_tools (book_id, user_id, spells_enabled) VALUES ('b1', 'u1', 1);
INSERT INTO book_spells (spell_id, book_id, user_id, name, name_hash) VALUES ('s1', 'b1', 'u1', 'Spell', 'h-spell');
PRAGMA user_version = 1;
