import { EditorContent, useEditor as useTipTapEditor } from '@tiptap/react';
import { useEffect, useState } from 'react';

import { useAlerts } from '../alerts/AlertContext';
import { useChapter } from '../book/BookContext';
import { useChapterChannel } from '../chapters/useChapterChannel';
import { useTranslations } from '../i18n/useTranslations';
import { messageOf } from '../shared/messageOf';
import { documentExtensions } from './editorExtensions';

// The version just below the open one, read-only, to rewrite from.
export function DraftCompanionView() {
  const t = useTranslations('draftCompanion');
  const { chapter } = useChapter();
  const channel = useChapterChannel();
  const { errorMessage } = useAlerts();
  const [words, setWords] = useState(0);
  const editor = useTipTapEditor({ extensions: documentExtensions(), editable: false, injectCSS: false, immediatelyRender: false });

  const chapterId = chapter?.chapterId ?? '';
  const version = chapter?.chapterContent?.version ?? 0;
  useEffect(() => {
    if (!editor || !channel.canCall()) return;
    void (async () => {
      try {
        const answer = await channel.companion(chapterId, version);
        if (!answer) return;
        if (typeof answer.content === 'string' && answer.content !== '') {
          editor.commands.setContent(JSON.parse(answer.content));
          setWords(Number(answer.wordsCount ?? 0));
        } else {
          editor.commands.setContent({ type: 'doc', content: [{ type: 'heading', attrs: { level: 1 }, content: [{ type: 'text', text: t('noPreviousVersion') }] }] });
        }
      } catch (failure) {
        errorMessage(messageOf(failure) ?? t('unknownError'));
      }
    })();
    // asked again when the editor or the open chapter changes
    // eslint-disable-next-line react-hooks/exhaustive-deps
  }, [editor, chapterId, version]);

  return (
    <section className="flex h-full min-h-0 flex-col" data-testid="draft-companion">
      <header className="border-b border-secondary px-5 py-3 text-sm text-muted">{`${t('words')}: ${words}`}</header>
      <div className="chapter-document min-h-0 flex-1 overflow-y-auto px-5 py-4">
        <EditorContent editor={editor} />
      </div>
    </section>
  );
}
