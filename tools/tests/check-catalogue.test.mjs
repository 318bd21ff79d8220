import assert from 'node:assert/strict';
import { mkdir, mkdtemp, rm, writeFile } from 'node:fs/promises';
import { tmpdir } from 'node:os';
import { join } from 'node:path';
import { after, describe, it } from 'node:test';
import { fileURLToPath } from 'node:url';

import { checkCatalogue, compareLanguages, keysUsedIn } from '../check-catalogue.mjs';

const base = {
  fr: { homePage: { loading: 'Chargement...', guide: { welcome: 'Bienvenue {{name}}' } } },
  en: { homePage: { loading: 'Loading...', guide: { welcome: 'Welcome {{name}}' } } },
};
const withEnglish = (homePage) => ({ fr: base.fr, en: { homePage } });

describe('comparing the languages', () => {
  it('finds nothing wrong in matching languages', () => {
    assert.deepEqual(compareLanguages(base), []);
  });

  const faults = [
    { name: 'a key missing in English', catalogue: withEnglish({ loading: 'Loading...', guide: {} }), problem: 'en: homePage.guide.welcome is missing' },
    { name: 'an English key French lacks', catalogue: withEnglish({ ...base.en.homePage, extra: 'More' }), problem: 'en: homePage.extra has no fr text' },
    { name: 'a lost placeholder', catalogue: withEnglish({ loading: 'Loading...', guide: { welcome: 'Welcome' } }), problem: 'en: homePage.guide.welcome has placeholders {} where fr has {name}' },
    { name: 'a renamed placeholder', catalogue: withEnglish({ loading: 'Loading...', guide: { welcome: 'Welcome {{user}}' } }), problem: 'en: homePage.guide.welcome has placeholders {user} where fr has {name}' },
    { name: 'an empty text', catalogue: withEnglish({ loading: ' ', guide: base.en.homePage.guide }), problem: 'en: homePage.loading is not a non-empty text' },
    { name: 'a number for a text', catalogue: withEnglish({ loading: 3, guide: base.en.homePage.guide }), problem: 'en: homePage.loading is not a non-empty text' },
    { name: 'a missing namespace', catalogue: { fr: { ...base.fr, common: { back: 'Retour' } }, en: base.en }, problem: 'en: namespace common is missing' },
    { name: 'a namespace only in English', catalogue: { fr: base.fr, en: { ...base.en, common: { back: 'Back' } } }, problem: 'en: namespace common has no fr file' },
  ];
  for (const { name, catalogue, problem } of faults) {
    it(`reports ${name}`, () => {
      assert.ok(compareLanguages(catalogue).includes(problem), compareLanguages(catalogue).join('\n'));
    });
  }
});

describe('keys used in the code', () => {
  const cases = [
    { name: 'a namespace-bound function', source: "const t = useTranslations('homePage');\nt('errors.userNotFound');", keys: ['homePage.errors.userNotFound'] },
    { name: 'a function without namespace', source: 'const tr = useTranslations();\ntr("common.back", { name });', keys: ['common.back'] },
    { name: 'two bindings in one file', source: "const t = useTranslations('a');\nconst tb = useTranslations('b');\nt('x'); tb(`y`);", keys: ['a.x', 'b.y'] },
    { name: 'a key built at run time', source: "const t = useTranslations('a');\nt(`types.${type}`); t(name);", keys: [] },
    { name: 'a call of another function ending in the same letter', source: "const t = useTranslations('a');\nparse.t('x'); sort('y'); t('z');", keys: ['a.z'] },
    { name: 'a file that does not use the catalogue', source: "t('a.b');", keys: [] },
  ];
  for (const { name, source, keys } of cases) {
    it(`reads ${name}`, () => {
      assert.deepEqual(keysUsedIn(source), keys);
    });
  }
});

describe('the whole check on folders', () => {
  const folders = [];
  after(() => Promise.all(folders.map((folder) => rm(folder, { recursive: true, force: true }))));

  async function layout(files) {
    const root = await mkdtemp(join(tmpdir(), 'catalogue-check-'));
    folders.push(root);
    for (const [path, text] of Object.entries(files)) {
      await mkdir(join(root, path, '..'), { recursive: true });
      await writeFile(join(root, path), text);
    }
    return root;
  }

  it('reports a used key missing in one language and an unreadable file, and skips tests', async () => {
    const root = await layout({
      'locales/fr/common.json': JSON.stringify({ back: 'Retour', save: 'Enregistrer' }),
      'locales/en/common.json': JSON.stringify({ back: 'Back', save: 'Save' }),
      'locales/en/broken.json': '{ "a": ',
      'locales/fr/broken.json': '{}',
      'screens/Page.tsx': "const t = useTranslations('common');\nt('back'); t('cancel');",
      'screens/Page.test.tsx': "const t = useTranslations('common');\nt('neverChecked');",
    });
    const problems = await checkCatalogue(join(root, 'locales'), root);
    assert.ok(problems.some((p) => p.startsWith('en/broken.json: unreadable')), problems.join('\n'));
    assert.ok(problems.includes('screens/Page.tsx: common.cancel has no fr text'));
    assert.ok(problems.includes('screens/Page.tsx: common.cancel has no en text'));
    assert.ok(!problems.some((p) => p.includes('neverChecked') || p.includes('common.back')));
  });

  it('passes on the interface catalogue as committed', async () => {
    const ui = fileURLToPath(new URL('../../ui/src/', import.meta.url));
    assert.deepEqual(await checkCatalogue(join(ui, 'i18n', 'locales'), ui), []);
  });
});
