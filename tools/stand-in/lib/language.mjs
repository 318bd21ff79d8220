// The reference data of the language tools: a few dictionary entries, the
// conjugation of regular verbs in -er, two encyclopedia articles and the
// handful of faults the language checker knows. Small on purpose: enough
// for the screens to have something real to show and for tests to know
// what comes back.

export const DICTIONARY = {
  plume: {
    word: 'plume',
    gender: 'f.',
    pronunciation: '/plym/',
    definitions: [
      { definitionId: 'plume-1', pos: 'nom', definition: "Tuyau garni de barbes qui couvre le corps des oiseaux." },
      { definitionId: 'plume-2', pos: 'nom', definition: "Instrument servant à écrire, fait autrefois d'une plume d'oiseau." },
      { definitionId: 'plume-3', pos: 'verbe', definition: 'Forme conjuguée de plumer : arracher les plumes.' },
      { definitionId: 'plume-4', pos: 'nom', definition: "Manière d'écrire d'un auteur : une plume alerte." },
    ],
  },
  encre: {
    word: 'encre',
    gender: 'f.',
    definitions: [{ definitionId: 'encre-1', pos: '', definition: 'Liquide coloré servant à écrire ou à imprimer.' }],
  },
};

export const SYNONYMS = {
  rapide: { word: 'rapide', synonyms: ['vif', 'prompt', 'véloce'], antonyms: ['lent'] },
  silence: { word: 'silence', synonyms: ['calme', 'mutisme'], antonyms: [] },
};

const PERSONS = [
  ['premiereSingulier', 'je'], ['premierePluriel', 'nous'], ['deuxiemeSingulier', 'tu'],
  ['deuxiemePluriel', 'vous'], ['troisiemeSingulier', 'il'], ['troisiemePluriel', 'ils'],
];

// Endings in the order of PERSONS.
const ENDINGS = {
  indicatifPresent: ['e', 'ons', 'es', 'ez', 'e', 'ent'],
  indicatifImparfait: ['ais', 'ions', 'ais', 'iez', 'ait', 'aient'],
  indicatifPasseSimple: ['ai', 'âmes', 'as', 'âtes', 'a', 'èrent'],
  indicatifFutur: ['erai', 'erons', 'eras', 'erez', 'era', 'eront'],
  conditionnelPresent: ['erais', 'erions', 'erais', 'eriez', 'erait', 'eraient'],
  subjonctifPresent: ['e', 'ions', 'es', 'iez', 'e', 'ent'],
  subjonctifImparfait: ['asse', 'assions', 'asses', 'assiez', 'ât', 'assent'],
};

const elided = (pronoun, form) => (pronoun === 'je' && /^[aeéèêiouyh]/i.test(form) ? `j'${form}` : `${pronoun} ${form}`);

// The seven tenses of a regular verb in -er, or null for any other verb.
export function conjugate(verb) {
  const infinitive = verb.trim().toLowerCase();
  if (!/^[a-zàâçéèêëîïôûù]+er$/.test(infinitive) || infinitive === 'aller') return null;
  const stem = infinitive.slice(0, -2);
  const entry = { infinitif: infinitive };
  for (const [tense, endings] of Object.entries(ENDINGS)) {
    entry[tense] = Object.fromEntries(PERSONS.map(([key, pronoun], index) => {
      const form = stem + endings[index];
      const subjunctive = tense.startsWith('subjonctif') ? (pronoun === 'il' || pronoun === 'ils' ? "qu'" : 'que ') : '';
      return [key, subjunctive + elided(pronoun, form)];
    }));
  }
  return entry;
}

// The AI conjugator's answer: moods holding tenses, a tense either a text
// or an object of person forms; the infinitive and the participle apart.
export function conjugateByMood(verb) {
  const entry = conjugate(verb);
  if (!entry) return null;
  // the forms alone: the screen puts its own person labels before them
  const bare = (form) => form.replace(/^(?:que |qu')?(?:j'|je |tu |il |nous |vous |ils )/, '');
  const byPerson = (tense) => ({
    firstPersonSingular: bare(entry[tense].premiereSingulier),
    firstPersonPlural: bare(entry[tense].premierePluriel),
    secondPersonSingular: bare(entry[tense].deuxiemeSingulier),
    secondPersonPlural: bare(entry[tense].deuxiemePluriel),
    thirdPersonSingular: bare(entry[tense].troisiemeSingulier),
    thirdPersonPlural: bare(entry[tense].troisiemePluriel),
  });
  const stem = entry.infinitif.slice(0, -2);
  return {
    infinitif: { présent: entry.infinitif, passé: `avoir ${stem}é` },
    indicatif: { présent: byPerson('indicatifPresent'), imparfait: byPerson('indicatifImparfait'), 'futur simple': byPerson('indicatifFutur') },
    'subjonctif présent': { présent: byPerson('subjonctifPresent') },
    impératif: { présent: { secondPersonSingular: `${stem}e`, firstPersonPlural: `${stem}ons`, secondPersonPlural: `${stem}ez` }, note: 'Pas de sujet exprimé.' },
    participe: { présent: `${stem}ant`, passé: `${stem}é` },
  };
}

export const ARTICLES = [
  {
    title: 'Phare',
    snippet: "Un phare est une tour surmontée d'une source lumineuse qui guide les navires.",
    extract: [
      "Un phare est une tour surmontée d'une source lumineuse qui guide les navires la nuit.",
      '',
      '== Histoire ==',
      "Le plus ancien phare connu s'élevait à Alexandrie.",
      '=== Les gardiens ===',
      'Des gardiens entretenaient la flamme, puis la lampe.',
      '==== Vie au phare ====',
      'La vie y était rude et solitaire.',
      '== Faux titre ===',
    ].join('\n'),
    url: 'https://fr.wikipedia.org/wiki/Phare',
  },
  {
    title: 'Phare du bout du monde',
    snippet: 'Roman posthume publié en 1905.',
    extract: 'Un roman d\'aventures maritimes.\n\n== Intrigue ==\nTrois gardiens et des naufrageurs.',
    // An address the program must not open: only http(s) leave the window.
    url: 'javascript:alert(1)',
  },
];

// Faults of the checker: a pattern, its code, its message; a fault with
// `word` is a word missing from the dictionary.
const FAULTS = [
  { pattern: /\bsa va\b/g, code: 'G', message: 'Confusion entre « sa » et « ça ».' },
  { pattern: /\bles homme\b/g, code: 'G', message: "Accord du nom avec l'article." },
  { pattern: / ,/g, code: 'P', message: "Pas d'espace avant la virgule." },
  { pattern: /\btrès très\b/g, code: 'S', message: 'Répétition.' },
  { pattern: /\b(erreurr|chapitr|fôte)\b/g, code: 'O', message: 'Mot inconnu.', word: true },
];

// The check of a text: each line is a paragraph numbered from 1; offsets
// count UTF-16 code units, as JavaScript strings do.
export function check(text) {
  const grammarErrors = [];
  const spellingErrors = [];
  text.split('\n').forEach((line, index) => {
    for (const fault of FAULTS) {
      for (const found of line.matchAll(fault.pattern)) {
        const error = { paragraphIndex: index + 1, startIndex: found.index, endIndex: found.index + found[0].length, code: fault.code, message: fault.message };
        if (fault.word) spellingErrors.push({ ...error, word: found[0] });
        else grammarErrors.push(error);
      }
    }
  });
  return { grammarErrors, spellingErrors };
}
