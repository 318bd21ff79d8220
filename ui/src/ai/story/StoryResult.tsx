import { EditorContent, useEditor as useTipTapEditor, type Editor } from '@tiptap/react';
import { useEffect } from 'react';

import { documentExtensions } from '../../editor/editorExtensions';
import { paragraphNodes, storyBlocks, storyWordCount } from '../text/conversions';

// The generated story in an editor of its own: replaced by the text's
// blocks at every change of the text, each change counting the words; the
// author's own edits are kept for the save but do not change the count.
export function useStoryView(text: string, onCount: (words: number) => void): Editor | null {
  const editor = useTipTapEditor({ extensions: documentExtensions(), injectCSS: false, immediatelyRender: false });
  useEffect(() => {
    if (!editor) return;
    editor.commands.setContent({ type: 'doc', content: paragraphNodes(storyBlocks(text)) });
    onCount(storyWordCount(editor.getText()));
    // the count follows the generated text only
    // eslint-disable-next-line react-hooks/exhaustive-deps
  }, [editor, text]);
  return editor;
}

export function StoryView({ editor }: { editor: Editor | null }) {
  return (
    <div className="chapter-document min-h-64 rounded-xl border border-secondary bg-dark-background px-6 py-4" data-testid="story-result">
      <EditorContent editor={editor} />
    </div>
  );
}
