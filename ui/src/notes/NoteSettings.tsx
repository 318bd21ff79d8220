import { OwnerPagePlaceholder } from '../book-settings/OwnerPagePlaceholder';

// This page of the open book's settings; it comes with its own screens.
export function NoteSettings(props: { enabled?: boolean }) {
  return <OwnerPagePlaceholder ownerKind="book" enabled={props.enabled} />;
}
