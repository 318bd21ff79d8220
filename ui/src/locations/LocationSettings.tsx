import { OwnerPagePlaceholder } from '../book-settings/OwnerPagePlaceholder';

export interface LocationSettingsProps {
  ownerKind: 'book' | 'series';
  ownerId: string;
  // the book's tool switch; series pages are always on
  enabled?: boolean;
}

// The settings page of this tool, for a book or a series; it comes with
// the tool's own screens.
export function LocationSettings(props: LocationSettingsProps) {
  return <OwnerPagePlaceholder {...props} />;
}
