// GET `book/tags` (`bookId`): the names of a book's story-bible entries
// offered to the AI writing tools, each as { label, value: id }: its
// characters, the elements of its location sections (an element with
// sub-elements stands through each of them), its spells as objects and the
// elements of its worlds, section by section. Read from the other families'
// stores; the book's tool switches do not matter.
import { sendJson } from '../lib/http.mjs';
import { signedInUser } from '../lib/signed-in.mjs';
import { WORLD_SECTIONS } from './worlds.mjs';

const tag = (label, value) => ({ label, value });

export function register(router, { store }) {
  router.get('book/tags', (call, res) => {
    const user = signedInUser(store, call, res);
    if (!user) return;
    const bookId = call.query.get('bookId') ?? '';
    const ofBook = (map) => [...(map?.values() ?? [])].filter((each) => each.userId === user.id && each.bookId === bookId);

    const characters = ofBook(store.characters.book).map((each) =>
      tag([each.scalars.name, each.scalars.lastName].filter(Boolean).join(' '), each.id),
    );
    const locations = ofBook(store.locations?.book).flatMap((section) =>
      section.elements.flatMap((element) =>
        element.subElements.length === 0 ? [tag(element.name, element.id)] : element.subElements.map((sub) => tag(sub.name, sub.id)),
      ),
    );
    const objects = ofBook(store.spells.book).map((spell) => tag(spell.name, spell.id));
    const worldElements = ofBook(store.worlds.book).flatMap((world) =>
      WORLD_SECTIONS.flatMap((section) => world.elements.filter((e) => e.section === section).map((e) => tag(e.name, e.id))),
    );
    sendJson(res, 200, { characters, locations, objects, worldElements });
  });
}
