import { BookOpen, Download, FileText, Globe, Info, MapPin, NotebookPen, Sparkles, Users, Wand2, type LucideIcon } from 'lucide-react';

import type { BookToolName } from '../commands/records/books';

export type SwitchName = BookToolName | 'sorvane';

export interface BookSettingsPage {
  id: string;
  label: string;
  title: string;
  icon: LucideIcon;
  tool?: SwitchName;
  saves: boolean;
}

// The pages of the book settings in sidebar order: their sidebar label and
// header title keys, the tool their switch turns on and off, and whether
// the header offers a save button.
export const bookSettingsPages: BookSettingsPage[] = [
  { id: 'basic-information', label: 'bookSetting.basicInformation', title: 'bookSettingOption.basicInformation', icon: Info, saves: true },
  { id: 'guide-line', label: 'bookSetting.guideLine', title: 'bookSettingOption.guideLine', icon: FileText, saves: true },
  { id: 'story', label: 'bookSetting.story', title: 'bookSettingOption.storyPlan', icon: BookOpen, saves: true },
  { id: 'world', label: 'bookSetting.world', title: 'bookSettingOption.manageWorlds', icon: Globe, tool: 'worlds', saves: false },
  { id: 'locations', label: 'bookSetting.locations', title: 'bookSettingOption.yourLocations', icon: MapPin, tool: 'locations', saves: false },
  { id: 'characters', label: 'bookSetting.characters', title: 'bookSettingOption.characters', icon: Users, tool: 'characters', saves: false },
  { id: 'spells', label: 'bookSetting.spells', title: 'bookSettingOption.spells', icon: Wand2, tool: 'spells', saves: false },
  { id: 'notes', label: 'bookSetting.notes', title: 'bookSettingOption.notes', icon: NotebookPen, tool: 'notes', saves: false },
  { id: 'sorvane', label: 'bookSetting.sorvane', title: 'bookSettingOption.sorvane', icon: Sparkles, tool: 'sorvane', saves: true },
  { id: 'export', label: 'bookSetting.export', title: 'bookSettingOption.export', icon: Download, saves: false },
];

// "worlds" is another name of the worlds page.
export const pageOf = (id: string) => bookSettingsPages.find((page) => page.id === (id === 'worlds' ? 'world' : id));
