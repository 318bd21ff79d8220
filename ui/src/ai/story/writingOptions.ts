// The writing option tables of the short story generator and the book's AI
// guideline. Their labels are French in both languages; values travel as
// text. A row offered only at some writing levels says so in `levels`
// (levels "1" and "2"; any other level is "other").
import type { SelectOption } from '../../components/SelectBox';

type Level = '1' | '2' | 'other';
type Row = [label: string, levels?: Level[]];

const everywhere: Level[] = ['1', '2', 'other'];
const fromTwo: Level[] = ['2', 'other'];
const advanced: Level[] = ['other'];

function table(rows: Row[]) {
  return rows.map(([label, levels = everywhere], value) => ({ value: String(value), label, levels }));
}

export const writingLevels: SelectOption[] = ['Sélectionner un niveau d\'écriture', 'Je suis débutant', 'Je suis intermédiaire', 'Je suis avancé'].map((label, value) => ({ value: String(value), label }));

export const themePresets = table([
  ['Thème défini disponible.'], ["Histoire d'horreur jeune adulte", fromTwo], ['Horreur adulte', advanced], ['Féerique'], ['Science-fiction dystopique', advanced],
  ['Romance dramatique', fromTwo], ['Aventure épique', advanced], ['Conte philosophique', advanced], ['Thriller psychologique', advanced], ['Fantastique sombre', fromTwo],
  ['Romance historique'], ['Polar noir', advanced], ['Science-fiction utopique', fromTwo], ['Conte de fées moderne'], ['Drame familial', fromTwo],
  ['Aventure maritime', advanced], ['Fantaisie épique', advanced], ['Romance contemporaine'], ["Thriller d'espionnage", advanced], ['Science-fiction post-apocalyptique', fromTwo],
  ['Conte moral'],
]);

export const narrativePersons = table([
  ['Sélectionner un type narrative.'], ['Première personne (Je acteur) - Implication émotionnelle'], ['Première personne (Je témoin) - Observation extérieure', fromTwo],
  ['Troisième omnisciente - Narration divine, savoir total'], ['Troisième limitée - Focus sur 1 personnage', fromTwo], ['Deuxième personne (Tu) - Immersion/confrontation', advanced],
  ['Nous collectif - Voix chorale, destin partagé', advanced],
]);

export const dialogueTypes = table([
  ['Sélectionner un type de dialogue.'], ['Dialogue direct - Paroles exactes des personnages'], ['Dialogue indirect - Paroles résumées par le narrateur'],
  ['Dialogue mixte - Mélange de dialogue direct et indirect', fromTwo], ['Monologue intérieur - Interaction avec soi-même', advanced],
]);

export const verbTenses: SelectOption[] = [
  'Sélectionner un temps verbal.', 'Passé Simple', 'Passé Immédiat → Témoignages, récits autobiographiques', 'Passé Profond → Flashbacks littéraires, tragédies',
  'Présent Brut → Urgence, immersion totale', 'Présent Réflexif → Méditations philosophiques', 'Futur Projeté → Prophéties, plans stratégiques',
  'Futur Catastrophe → Dystopies, récits post-apocalyptiques', 'Imparfait Onirique → Rêves, souvenirs déformés', 'Conditionnel Hypothétique → Uchronies, réalités alternatives',
  'Subjonctif Angoissé → Drames psychologiques, dilemmes', 'Mélancolie Composée → Regrets, introspection nostalgique', 'Urgence Narrative → Urgences',
  'Présent Émotionnel → Émotions intenses', 'Présent Introspectif → Réflexions profondes', 'Présent Historique → Histoires historiques', 'Passé Réflexif → Récits introspectifs',
  'Futur Prophétique → Prophéties, visions apocalyptiques', 'Conditionnel Visionnaire → Mondes parallèles', 'Imparfait Poétique → Lyrisme, poésie narrative',
  'Second Person Narrative → Immersion totale',
].map((label, value) => ({ value: String(value), label }));

export const languages: SelectOption[] = ['Sélectionner une langue.', 'Français Canada', 'Français France', 'Français Québécois', 'English Canada'].map((label, value) => ({ value: String(value), label }));

// The rows of a level-dependent table offered at a writing level.
export function offeredAt(rows: { value: string; label: string; levels: Level[] }[], level: string): SelectOption[] {
  const key: Level = level === '1' || level === '2' ? level : 'other';
  return rows.filter((row) => row.levels.includes(key)).map(({ value, label }) => ({ value, label }));
}

export interface Preset {
  tone: string;
  atmosphere: string;
  verbTense: string;
  person: string;
  dialogueType: string;
}

const presetRows: [string, string, number, number, number][] = [
  ['Suspense angoissant, mystère troublant', 'Tension oppressante, ombres menaçantes', 3, 1, 3],
  ['Brutalité crue, terreur psychologique', 'Claustrophobie, clair-obscur sinistre', 10, 4, 4],
  ['Magie envoûtante, innocence poétique', 'Forêt luminescente, brume enchantée', 19, 3, 1],
  ['Froidure technologique, désespoir systémique', 'Métal rouillé, lumières néon vacillantes', 7, 5, 3],
  ['Passion tourmentée, mélancolie sensuelle', 'Pluie fine, chambres aux rideaux lourds', 13, 1, 1],
  ['Héroïsme grandiose, dangers exaltants', 'Vastes paysages, ruines anciennes', 4, 6, 3],
  ['Méditation existentielle, questions sans réponses', 'Bibliothèque poussiéreuse, nuit silencieuse', 5, 5, 4],
  ['Tension psychologique, suspense mental', 'Isolation, paranoïa croissante', 10, 4, 4],
  ['Mystère obscur, surnaturel inquiétant', 'Forêts sombres, créatures cachées', 3, 1, 3],
  ['Amour interdit, passion à travers les âges', 'Châteaux majestueux, bals somptueux', 1, 3, 1],
  ['Dure réalité, enquête sombre', 'Rues sombres, ambiance de crime', 16, 5, 4],
  ['Espoir futuriste, société idéale', 'Villes lumineuses, technologie avancée', 6, 4, 3],
  ['Magie contemporaine, réalisme enchanté', 'Ville moderne, éléments féeriques', 4, 1, 1],
  ['Conflits émotionnels, relations complexes', 'Intérieur chaleureux, tensions sous-jacentes', 13, 1, 1],
  ['Exploration audacieuse, dangers marins', 'Océan infini, navires anciens', 4, 6, 3],
  ['Quête héroïque, magie puissante', 'Mondes imaginaires, créatures mythiques', 19, 3, 1],
  ['Amour moderne, relations actuelles', 'Ville animée, cafés cosy', 13, 1, 1],
  ['Intrigue internationale, secrets d\'État', 'Villes étrangères, tensions diplomatiques', 16, 5, 4],
  ['Survie désespérée, monde en ruines', 'Paysages dévastés, ressources rares', 7, 4, 3],
  ['Leçons de vie, valeurs profondes', 'Village paisible, nature environnante', 1, 3, 1],
];

// The fields a theme preset fills; none for row 0 or an unknown value.
export function presetOf(value: string): Preset | null {
  const row = presetRows[Number(value) - 1];
  if (!row || !/^\d+$/.test(value)) return null;
  const [tone, atmosphere, verbTense, person, dialogueType] = row;
  return { tone, atmosphere, verbTense: String(verbTense), person: String(person), dialogueType: String(dialogueType) };
}
