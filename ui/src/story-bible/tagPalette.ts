// The sixteen colours a tag can take, in the order the swatches show them;
// the first is a new tag's colour.
export const tagColorPalette = [
  '#51AE84', '#3A8B69', '#2196F3', '#1976D2', '#FFA726', '#FF9800', '#EF5350', '#E53935',
  '#AB47BC', '#9C27B0', '#26A69A', '#00897B', '#5C6BC0', '#3F51B5', '#EC407A', '#D81B60',
] as const;

export const defaultTagColor: string = tagColorPalette[0];

// A tag as the story-bible screens show it.
export interface Tag {
  id: string;
  name: string;
  color?: string | null;
}
