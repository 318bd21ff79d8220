import { useEditor as useTipTapEditor } from '@tiptap/react';
import type { ReactNode } from 'react';

import { EditorContext } from '../book/BookContext';
import { writingExtensions } from './editorExtensions';

// The main window's one writing editor, made once and shared through the
// editor context with the chapter screen, the footer and the tools. Its
// consumers render again on every transaction; the rest of the frame, passed
// in as children, does not.
export function SharedEditorProvider({ children }: { children: ReactNode }) {
  const editor = useTipTapEditor({
    extensions: writingExtensions(),
    injectCSS: false,
    immediatelyRender: false,
    shouldRerenderOnTransaction: true,
  });
  return <EditorContext.Provider value={{ editor, revision: editor?.state }}>{children}</EditorContext.Provider>;
}
