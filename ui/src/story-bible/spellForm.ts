// The empty spell form and the power levels the spell screens offer.
export interface SpellForm {
  id: string | null;
  name: string;
  description: string;
  appearance: string;
  tags: string[];
  powerLevel: string | null;
  components: string | null;
  limitations: string | null;
  notes: string | null;
  seriesSpellId: string | null;
}

export const emptySpell: SpellForm = {
  id: null,
  name: '',
  description: '',
  appearance: '',
  tags: [],
  powerLevel: null,
  components: null,
  limitations: null,
  notes: null,
  seriesSpellId: null,
};

export const spellPowerLevels = [
  'none', 'cantrip', 'novice', 'apprentice', 'journeyman', 'expert', 'master', 'grandmaster', 'legendary', 'divine',
] as const;

export type SpellPowerLevel = (typeof spellPowerLevels)[number];

// Each choice with the catalogue key of its label.
export const spellPowerLevelOptions = spellPowerLevels.map((value) => ({ value, label: `spellPowerLevels.${value}` as const }));
