import { ArrowLeftRight, Feather, Globe, Languages, Library, MapPin, SpellCheck, StickyNote, Users, WandSparkles, type LucideIcon } from 'lucide-react';
import { lazy, type ComponentType, type LazyExoticComponent } from 'react';

import type { OpenBook } from '../book/BookContext';
import type { BookToolName } from '../commands/records/books';
import type { TranslationKey } from '../i18n/translationKeys';

export interface EditorComponent {
  id: number;
  titleKey: TranslationKey;
  icon: LucideIcon;
  // Loaded the first time its panel opens.
  panel: LazyExoticComponent<ComponentType>;
  isShown: (book: OpenBook, offline: boolean) => boolean;
}

const onDemand = (load: () => Promise<ComponentType>) => lazy(async () => ({ default: await load() }));
const always = () => true;
const whenTool = (tool: BookToolName) => (book: OpenBook) => Boolean(book.tools?.[tool]);
// The assistant works through the web service, on books the server knows.
const whenAssistantAvailable = (book: OpenBook, offline: boolean) => !offline && !book.localBook && book.sorvaneEnabled !== false;

// The right bar's components of an open book, in the order of the bar.
export const editorComponents: EditorComponent[] = [
  {
    id: 1,
    titleKey: 'composerRightBar.editorComponents.sorvane.title',
    icon: Feather,
    panel: onDemand(() => import('../ai/SorvanePanel').then((m) => m.SorvanePanel)),
    isShown: whenAssistantAvailable,
  },
  {
    id: 2,
    titleKey: 'composerRightBar.editorComponents.worlds.title',
    icon: Globe,
    panel: onDemand(() => import('../worlds/WorldEditor').then((m) => m.WorldEditor)),
    isShown: whenTool('worlds'),
  },
  {
    id: 3,
    titleKey: 'composerRightBar.editorComponents.locations.title',
    icon: MapPin,
    panel: onDemand(() => import('../locations/LocationEditor').then((m) => m.LocationEditor)),
    isShown: whenTool('locations'),
  },
  {
    id: 4,
    titleKey: 'composerRightBar.editorComponents.characters.title',
    icon: Users,
    panel: onDemand(() => import('../characters/CharacterEditor').then((m) => m.CharacterEditor)),
    isShown: whenTool('characters'),
  },
  {
    id: 5,
    titleKey: 'composerRightBar.editorComponents.spells.title',
    icon: WandSparkles,
    panel: onDemand(() => import('../spells/SpellEditor').then((m) => m.SpellEditor)),
    isShown: whenTool('spells'),
  },
  {
    id: 6,
    titleKey: 'composerRightBar.editorComponents.dictionary.title',
    icon: SpellCheck,
    panel: onDemand(() => import('../language-tools/Dictionary').then((m) => m.Dictionary)),
    isShown: always,
  },
  {
    id: 7,
    titleKey: 'composerRightBar.editorComponents.synonyms.title',
    icon: ArrowLeftRight,
    panel: onDemand(() => import('../language-tools/Synonyms').then((m) => m.Synonyms)),
    isShown: always,
  },
  {
    id: 8,
    titleKey: 'composerRightBar.editorComponents.temporin.title',
    icon: Languages,
    panel: onDemand(() => import('../language-tools/Temporin').then((m) => m.Temporin)),
    isShown: always,
  },
  {
    id: 9,
    titleKey: 'composerRightBar.editorComponents.encyclopedia.title',
    icon: Library,
    panel: onDemand(() => import('../language-tools/Encyclopedia').then((m) => m.Encyclopedia)),
    isShown: always,
  },
  {
    id: 10,
    titleKey: 'composerRightBar.editorComponents.notes.title',
    icon: StickyNote,
    panel: onDemand(() => import('../notes/NoteEditor').then((m) => m.NoteEditor)),
    isShown: whenTool('notes'),
  },
];

export const shownEditorComponents = (book: OpenBook, offline: boolean) => editorComponents.filter((component) => component.isShown(book, offline));
