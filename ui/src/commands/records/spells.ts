// Records of book spells and spell tags, as the back end declares them.
export type {
  SeriesSpellDetailProps,
  SeriesSpellListProps,
  SeriesSpellListResponse,
  SeriesSpellTagProps,
  SpellData,
  SpellListItem,
  SpellListResponse,
  SpellProps,
  SpellTagProps,
} from '../generated/commandTable';
