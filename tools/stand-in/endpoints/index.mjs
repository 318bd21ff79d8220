// Every endpoint family of the service. A new family is one module with a
// `register(router, service)` function, listed here.
import * as auth from './auth.mjs';
import * as bookImport from './book-import.mjs';
import * as books from './books.mjs';
import * as bookTags from './book-tags.mjs';
import * as changelog from './changelog.mjs';
import * as chapters from './chapters.mjs';
import * as characters from './characters.mjs';
import * as control from './control.mjs';
import * as bookExport from './export.mjs';
import * as crashReport from './crash-report.mjs';
import * as feedback from './feedback.mjs';
import * as libraryControl from './library-control.mjs';
import * as locations from './locations.mjs';
import * as notes from './notes.mjs';
import * as registration from './registration.mjs';
import * as languageTools from './language-tools.mjs';
import * as series from './series.mjs';
import * as spells from './spells.mjs';
import * as sorvane from './sorvane.mjs';
import * as story from './story.mjs';
import * as sync from './sync.mjs';
import * as user from './user.mjs';
import * as worlds from './worlds.mjs';

export const families = [control, auth, registration, user, changelog, sync, feedback, crashReport, chapters, characters];
families.push(libraryControl, books, bookImport, series);
families.push(story);
families.push(bookExport);
families.push(locations);
families.push(spells);
families.push(sorvane, languageTools);
families.push(worlds);
families.push(notes);
families.push(bookTags);
