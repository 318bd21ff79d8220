// Pictures of the library, the add-work dialog, every page of the book
// settings and the series dialogs, in both languages and both palettes,
// kept in e2e/artifacts to be looked at.
import { describe, it } from 'node:test';

import { useProgram } from '../support/fixture.mjs';
import { card, coverPng, libraryShown, libraryUser, localBooks, openMain, picture } from '../support/library.mjs';

const run = useProgram();

const texts = {
  fr: { add: 'Ajouter une œuvre', settings: 'Paramètres du livre', seriesSettings: 'Paramètres de la série', books: 'Œuvres', basic: 'Informations de base', close: 'Annuler' },
  en: { add: 'Add a work', settings: 'Book settings', seriesSettings: 'Series settings', books: 'Books', basic: 'Basic information', close: 'Cancel' },
};

for (const lang of ['fr', 'en']) {
  for (const theme of ['dark', 'light']) {
    const say = texts[lang];
    const name = (what) => `library-${what}-${lang}-${theme}`;
    describe(`library pictures, ${lang}, ${theme}`, () => {
      it('the library empty and full, the add-work dialog, the book settings and the series dialogs', async () => {
        await libraryUser(run);
        let page = await openMain(run, { lang, theme });
        await libraryShown(page, lang);
        await picture(page, name('empty'));
        await page.getByRole('button', { name: say.add }).click();
        await page.getByRole('dialog', { name: say.add }).waitFor();
        await picture(page, name('add-work'));

        const cover = coverPng().toString('base64');
        const { books } = await run.service.seedLibrary({
          books: [
            { title: 'Les Brumes du nord', subTitle: 'Tome 1', coverImage: cover },
            { title: 'Le Phare', isPublished: true },
            { title: 'Tome des ombres' },
            { title: 'Tome des lumières', subTitle: 'Suite' },
          ],
        });
        await run.service.seedLibrary({ series: [{ name: 'Chroniques du Nord', bookIds: [books[2].bookId, books[3].bookId] }] });
        await localBooks(run, 'Carnet local');
        page = await openMain(run, { lang, theme });
        await libraryShown(page, lang);
        await card(page, 'Carnet local').waitFor();
        await picture(page, name('full'));


        await card(page, 'Les Brumes du nord').click();
        await page.waitForURL('**/book/*');
        await page.getByRole('button', { name: say.settings }).click();
        const settings = page.getByRole('dialog', { name: say.settings });
        await settings.getByRole('heading', { name: say.basic }).waitFor();
        const pages = await settings.locator('nav button').evaluateAll((buttons) => buttons.map((button) => button.textContent));
        for (const [index, label] of pages.entries()) {
          await settings.locator('nav button').nth(index).click();
          await page.waitForTimeout(300);
          await picture(page, name(`settings-${String(index + 1).padStart(2, '0')}-${label.toLowerCase().replace(/[^a-z0-9]+/g, '-')}`));
        }
        page = await openMain(run, { lang, theme });
        await libraryShown(page, lang);
        await card(page, 'Chroniques du Nord').click();
        const detail = page.getByRole('dialog', { name: 'Chroniques du Nord' });
        await detail.getByRole('button', { name: 'Tome des ombres', exact: true }).waitFor();
        await picture(page, name('series-detail'));
        await detail.getByRole('button', { name: say.seriesSettings }).click();
        const seriesSettings = page.getByRole('dialog', { name: say.seriesSettings });
        await seriesSettings.getByRole('textbox').first().waitFor();
        await picture(page, name('series-basic'));
        await seriesSettings.getByRole('button', { name: say.books, exact: true }).click();
        await seriesSettings.locator('ol li').first().waitFor();
        await picture(page, name('series-books'));
      });
    });
  }
}
