-- A database of the first numbered layout (user_version 0): no tool, spell,
-- series, deletion or note tables; characters with their first columns only;
-- books still carry the column `type`.
CREATE TABLE velk_users (user_id TEXT PRIMARY KEY, username TEXT NOT NULL, email TEXT NOT NULL, origin_email TEXT NOT NULL, origin_username TEXT NOT NULL, author_name TEXT, origin_author_name TEXT, social_id TEXT, user_group INTEGER NOT NULL DEFAULT 4, password TEXT);
CREATE TABLE velk_books (book_id TEXT PRIMARY KEY, type TEXT, author_id TEXT NOT NULL, title TEXT NOT NULL, hashed_title TEXT NOT NULL, sub_title TEXT, hashed_sub_title TEXT, summary TEXT, serie_id INTEGER, desired_release_date TEXT, desired_word_count INTEGER, words_count INTEGER, cover_image TEXT, last_update INTEGER DEFAULT 0);
CREATE TABLE book_characters (character_id TEXT PRIMARY KEY, book_id TEXT NOT NULL, user_id TEXT NOT NULL, first_name TEXT NOT NULL, last_name TEXT, category TEXT NOT NULL, title TEXT, image TEXT, role TEXT, biography TEXT, history TEXT, last_update INTEGER DEFAULT 0, FOREIGN KEY (book_id) REFERENCES velk_books(book_id) ON DELETE CASCADE);
CREATE TABLE book_world (world_id TEXT PRIMARY KEY, name TEXT NOT NULL, hashed_name TEXT NOT NULL, author_id TEXT NOT NULL, book_id TEXT NOT NULL, history TEXT, politics TEXT, economy TEXT, religion TEXT, languages TEXT, last_update INTEGER DEFAULT 0, FOREIGN KEY (book_id) REFERENCES velk_books(book_id) ON DELETE CASCADE);
CREATE TABLE book_location (loc_id TEXT PRIMARY KEY, book_id TEXT NOT NULL, user_id TEXT NOT NULL, loc_name TEXT NOT NULL, loc_original_name TEXT NOT NULL, last_update INTEGER DEFAULT 0, FOREIGN KEY (book_id) REFERENCES velk_books(book_id) ON DELETE CASCADE);
INSERT INTO velk_users (user_id, username, email, origin_email, origin_username) VALUES ('u1', 'name', 'mail', 'h-mail', 'h-name');
INSERT INTO velk_books (book_id, type, author_id, title, hashed_title, last_update) VALUES ('b1', 'novel', 'u1', 'Title', 'h-title', 1700000000);
INSERT INTO book_characters (character_id, book_id, user_id, first_name, category) VALUES ('c1', 'b1', 'u1', 'Ana', 'main');
INSERT INTO book_world (world_id, name, hashed_name, author_id, book_id) VALUES ('w1', 'World', 'h-world', 'u1', 'b1');
INSERT INTO book_location (loc_id, book_id, user_id, loc_name, loc_original_name) VALUES ('l1', 'b1', 'u1', 'Place', 'h-place');
