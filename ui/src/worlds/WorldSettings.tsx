import { OwnerPagePlaceholder } from '../book-settings/OwnerPagePlaceholder';

export interface WorldSettingsProps {
  ownerKind: 'book' | 'series';
  ownerId: string;
  // the book's tool switch; series pages are always on
  enabled?: boolean;
}

// The settings page of this tool, for a book or a series; it comes with
// the tool's own screens.
export function WorldSettings(props: WorldSettingsProps) {
  return <OwnerPagePlaceholder {...props} />;
}
