// The location tree as the screens hold it, and its pure changes. A
// section's elements and an element's sub-elements are addressed by
// position, as the screens list them.
export interface LocationSubElement {
  id: string;
  name: string;
  description: string;
}

export interface LocationElement extends LocationSubElement {
  subElements: LocationSubElement[];
}

export interface LocationSection {
  id: string;
  name: string;
  elements: LocationElement[];
  seriesLocationId?: string | null;
}

export type TextField = 'name' | 'description';

const text = (value: unknown) => (typeof value === 'string' ? value : '');
const list = (value: unknown): Record<string, unknown>[] => (Array.isArray(value) ? value : []);

const subElementOf = (raw: Record<string, unknown>): LocationSubElement => ({ id: text(raw.id), name: text(raw.name), description: text(raw.description) });

const elementOf = (raw: Record<string, unknown>): LocationElement => ({ ...subElementOf(raw), subElements: list(raw.subElements).map(subElementOf) });

// A section as an answer gives it, keeping only the fields of the tree
// (and its link when `linked`, for a book's sections).
export function sectionOf(raw: Record<string, unknown>, linked: boolean): LocationSection {
  const section: LocationSection = { id: text(raw.id), name: text(raw.name), elements: list(raw.elements).map(elementOf) };
  if (linked) section.seriesLocationId = typeof raw.seriesLocationId === 'string' && raw.seriesLocationId ? raw.seriesLocationId : null;
  return section;
}

// A copy down to every sub-element: the backup taken when editing begins.
export const copyOfTree = (sections: LocationSection[]): LocationSection[] =>
  sections.map((section) => ({ ...section, elements: section.elements.map((element) => ({ ...element, subElements: element.subElements.map((sub) => ({ ...sub })) })) }));

const mapSection = (sections: LocationSection[], sectionId: string, change: (section: LocationSection) => LocationSection) =>
  sections.map((section) => (section.id === sectionId ? change(section) : section));

const mapElement = (sections: LocationSection[], sectionId: string, elementIndex: number, change: (element: LocationElement) => LocationElement) =>
  mapSection(sections, sectionId, (section) => ({
    ...section,
    elements: section.elements.map((element, index) => (index === elementIndex ? change(element) : element)),
  }));

export const withElement = (sections: LocationSection[], sectionId: string, element: LocationElement) =>
  mapSection(sections, sectionId, (section) => ({ ...section, elements: [...section.elements, element] }));

export const withSubElement = (sections: LocationSection[], sectionId: string, elementIndex: number, sub: LocationSubElement) =>
  mapElement(sections, sectionId, elementIndex, (element) => ({ ...element, subElements: [...element.subElements, sub] }));

export const withoutSection = (sections: LocationSection[], sectionId: string) => sections.filter((section) => section.id !== sectionId);

export const withoutElement = (sections: LocationSection[], sectionId: string, elementIndex: number) =>
  mapSection(sections, sectionId, (section) => ({ ...section, elements: section.elements.filter((_, index) => index !== elementIndex) }));

export const withoutSubElement = (sections: LocationSection[], sectionId: string, elementIndex: number, subIndex: number) =>
  mapElement(sections, sectionId, elementIndex, (element) => ({ ...element, subElements: element.subElements.filter((_, index) => index !== subIndex) }));

export const withElementText = (sections: LocationSection[], sectionId: string, elementIndex: number, field: TextField, value: string) =>
  mapElement(sections, sectionId, elementIndex, (element) => ({ ...element, [field]: value }));

export const withSubElementText = (sections: LocationSection[], sectionId: string, elementIndex: number, subIndex: number, field: TextField, value: string) =>
  mapElement(sections, sectionId, elementIndex, (element) => ({
    ...element,
    subElements: element.subElements.map((sub, index) => (index === subIndex ? { ...sub, [field]: value } : sub)),
  }));

export const withSeriesLink = (sections: LocationSection[], sectionId: string, seriesLocationId: string) =>
  mapSection(sections, sectionId, (section) => ({ ...section, seriesLocationId }));

// The count under a section in the lists: its elements and all their sub-elements.
export const treeCount = (section: LocationSection) =>
  section.elements.reduce((count, element) => count + 1 + element.subElements.length, 0);

// The series locations no section of the book links to yet.
export const importableFrom = (seriesLocations: LocationSection[], sections: LocationSection[]) =>
  seriesLocations.filter((candidate) => !sections.some((section) => section.seriesLocationId === candidate.id));

export const namesMatch = (section: LocationSection, search: string) => section.name.toLowerCase().includes(search.toLowerCase());
