// Records of book spells and spell tags.

export interface SpellData {
  name: string;
  description: string;
  appearance: string;
  tags: string[];
  powerLevel?: number | null;
  components?: string[] | null;
  limitations?: string[] | null;
  notes?: string | null;
  seriesSpellId?: string | null;
}

export type SpellProps = SpellData & { id: string; [field: string]: unknown };

export interface SpellTagProps {
  id: string;
  name: string;
  color: string | null;
}

export interface SpellListResponse {
  enabled: boolean;
  spells: SpellProps[];
  tags: SpellTagProps[];
}
