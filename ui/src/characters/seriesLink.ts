// The values of a book character's linked series character, field by
// field, as the pull and push buttons compare them.
import { categoryOf, statusOf, type ScreenCharacter } from './characterModel';

export type LinkedField =
  | 'name' | 'lastName' | 'nickname' | 'category' | 'title' | 'gender' | 'age' | 'biography' | 'history' | 'role'
  | 'species' | 'nationality' | 'status' | 'residence' | 'speechPattern' | 'catchphrase' | 'notes' | 'color';

// The field's value as text; a missing series character reads as empty,
// "none" for the category and "alive" for the status.
export function fieldText(character: ScreenCharacter | undefined, field: LinkedField): string {
  if (field === 'category') return character ? categoryOf(character.category) : 'none';
  if (field === 'status') return character ? statusOf(character.status) : 'alive';
  if (field === 'age') return character?.age === null || character?.age === undefined ? '' : String(character.age);
  const value = character?.[field];
  return typeof value === 'string' ? value : '';
}

// The book field set to the series value: lists checked, the age a number or null.
export function pulled(character: ScreenCharacter, field: LinkedField, seriesValue: string): ScreenCharacter {
  if (field === 'category') return { ...character, category: categoryOf(seriesValue) };
  if (field === 'status') return { ...character, status: statusOf(seriesValue) };
  if (field === 'age') {
    const age = Number.parseInt(seriesValue, 10);
    return { ...character, age: Number.isNaN(age) ? null : age };
  }
  return { ...character, [field]: seriesValue };
}
