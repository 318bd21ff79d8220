import type { Node as ProseMirrorNode } from '@tiptap/pm/model';
import { EditorContent } from '@tiptap/react';
import { TriangleAlert } from 'lucide-react';
import { useCallback, useEffect, useMemo, useRef, useState, type CSSProperties } from 'react';
import { useBlocker } from 'react-router';

import { useAlerts } from '../alerts/AlertContext';
import { GhostWriter } from '../ai/writing/GhostWriter';
import { useBook, useChapter, useEditor } from '../book/BookContext';
import { useChapterChannel } from '../chapters/useChapterChannel';
import { RefineAndCorrectorPanel } from '../corrector/RefineAndCorrectorPanel';
import { useCorrector } from '../corrector/useCorrector';
import { useLang } from '../i18n/LangContext';
import { useTranslations } from '../i18n/useTranslations';
import { useOfflineMode } from '../offline/OfflineModeContext';
import { useSession } from '../session/SessionContext';
import { messageOf } from '../shared/messageOf';
import { DraftCompanionView } from './DraftCompanionView';
import { EditorPreferencesPanel } from './EditorPreferencesPanel';
import { EditorToolbar, type EditorPanel } from './EditorToolbar';
import { emptyDocument } from './editorExtensions';
import { applyPreferences, defaultPreferences, type EditorPreferences } from './editorPreferences';
import { IndentNotice, indentNoticeOpensByItself } from './IndentNotice';
import { documentOf } from './loadDocument';
import { useUnsavedChanges } from './UnsavedChanges';
import { useSaveShortcut } from './useSaveShortcut';
import { useTypingCounter } from './useTypingCounter';
import { indentLimitedEngine } from './webkitEngine';

const pageThemes = {
  clair: { background: '#f5f5f4', text: '#1f1f1f', heading: '#1f5f7a', bold: '#000' },
  'sépia': { background: 'var(--theme-editor-page-sepia)', text: '#3b3024', heading: '#6b4a25', bold: '#241a10' },
} as const;

// One version of one chapter: the toolbar, the page holding the shared
// editor, and at most one side panel.
export function ChapterEditor() {
  const t = useTranslations();
  const { editor } = useEditor();
  const { chapter } = useChapter();
  const { book } = useBook();
  const { isCurrentlyOffline } = useOfflineMode();
  const { session } = useSession();
  const { lang } = useLang();
  const channel = useChapterChannel();
  const { errorMessage, successMessage } = useAlerts();
  const { setGuard, confirmLeaving } = useUnsavedChanges();
  const typing = useTypingCounter();
  const [panel, setPanel] = useState<EditorPanel>(null);
  const [preferences, setPreferences] = useState<EditorPreferences>(defaultPreferences);
  const [noticeOpen, setNoticeOpen] = useState(() => indentLimitedEngine() && indentNoticeOpensByItself());
  // A stored text that is not a document: saving the empty page shown in
  // its place would destroy it, so saving stays off until another
  // chapter or version is loaded.
  const [unreadable, setUnreadable] = useState(false);
  // The document as last loaded or saved, to tell unsaved changes.
  const baseline = useRef<ProseMirrorNode | null>(null);
  // Successful saves of this screen, shown on its element for the scenarios.
  const [saves, setSaves] = useState(0);

  const content = chapter?.chapterContent?.content;
  const version = chapter?.chapterContent?.version ?? 0;
  useEffect(() => {
    if (!editor) return;
    const document = documentOf(content);
    setUnreadable(document === null);
    if (document === null) errorMessage(t('editor.error.parsingContent'));
    editor.commands.setContent(document ?? emptyDocument, { emitUpdate: false });
    baseline.current = editor.state.doc;
    // the editor shows this chapter's version from its start
    // eslint-disable-next-line react-hooks/exhaustive-deps
  }, [editor, content, version, chapter?.chapterId]);

  // The companion exists from the third version on, the ghost writer only
  // in the second; the third opens on the corrector.
  useEffect(() => {
    if (version <= 2) setPanel((open) => (open === 'companion' ? null : open));
    if (version !== 2) setPanel((open) => (open === 'ghostWriter' ? null : open));
    if (version !== 3) setPanel((open) => (open === 'corrector' ? null : open));
    else setPanel('corrector');
  }, [version, chapter?.chapterId]);

  // Checks the text exactly while the third version is open; after the
  // document has been loaded above, so the first check reads it.
  const corrections = useCorrector(editor, version === 3, session.accessToken, lang, chapter?.chapterId ?? '');

  const hasUnsavedChanges = useCallback(
    () => Boolean(editor && baseline.current && !unreadable && !editor.state.doc.eq(baseline.current)),
    [editor, unreadable],
  );

  const save = useCallback(async (): Promise<boolean> => {
    if (!editor || !chapter) return false;
    if (unreadable) {
      errorMessage(t('editor.error.savingBlocked'));
      return false;
    }
    const sent = editor.state.doc;
    try {
      const answer = await channel.saveContent({
        chapterId: chapter.chapterId ?? '',
        version: chapter.chapterContent?.version ?? 0,
        content: editor.getJSON(),
        totalWordCount: editor.getText().length,
        currentTime: typing.read(),
      });
      if (!answer) {
        errorMessage(t('editor.error.savedFailed'));
        return false;
      }
      typing.reset();
      baseline.current = sent;
      setSaves((count) => count + 1);
      successMessage(t('editor.success.saved'));
      return true;
    } catch (failure) {
      errorMessage(messageOf(failure) ?? t('editor.error.unknownError'));
      return false;
    }
  }, [editor, chapter, unreadable, channel, typing, errorMessage, successMessage, t]);

  useSaveShortcut(() => void save());

  useEffect(() => {
    setGuard({ hasUnsavedChanges, save });
    return () => setGuard(null);
  }, [setGuard, hasUnsavedChanges, save]);

  // Leaving the chapter by a link or the history asks first.
  const blocker = useBlocker(({ currentLocation, nextLocation }) => currentLocation.pathname !== nextLocation.pathname && hasUnsavedChanges());
  useEffect(() => {
    if (blocker.state !== 'blocked') return;
    void confirmLeaving().then((go) => (go ? blocker.proceed() : blocker.reset()));
  }, [blocker, confirmLeaving]);

  const applied = useMemo(() => applyPreferences(preferences), [preferences]);
  const assistantOffered = !isCurrentlyOffline() && book !== null && !book.localBook && book.sorvaneEnabled !== false;
  const limitedIndent = indentLimitedEngine();
  if (!editor || !chapter) return null;

  const theme = applied.pageTheme === 'application' ? null : pageThemes[applied.pageTheme];
  const pageStyle = {
    '--page-font-size': applied.fontSize,
    '--page-line-height': String(applied.lineHeight),
    '--page-font-family': applied.fontFamily,
    '--page-indent': limitedIndent ? '0' : '1.25rem',
    ...(theme ? { '--page-text': theme.text, '--page-heading': theme.heading, '--page-bold': theme.bold, background: theme.background } : {}),
    maxWidth: applied.maxWidth,
  } as CSSProperties;

  const toggle = (next: Exclude<EditorPanel, null>) => setPanel((open) => (open === next ? null : next));
  const focus = applied.focusMode;
  return (
    <div className={`flex h-full min-h-0 flex-col ${focus ? 'bg-darkest-background' : ''}`} data-testid="chapter-editor" data-saves={saves}>
      <div className={focus ? 'opacity-70 transition-opacity hover:opacity-100' : ''}>
        <EditorToolbar
          editor={editor}
          version={version}
          openPanel={panel}
          onTogglePanel={toggle}
          showIndentNotice={limitedIndent}
          onIndentNotice={() => setNoticeOpen(true)}
          canSave={!unreadable}
          onSave={() => void save()}
          assistantOffered={assistantOffered}
        />
      </div>
      <div className="flex min-h-0 flex-1">
        <div className="min-w-0 flex-1 overflow-y-auto px-6 py-8">
          {unreadable && (
            <p role="alert" className="mx-auto mb-4 flex max-w-3xl items-start gap-2 rounded-xl border border-error/40 bg-error/10 px-4 py-3 text-sm text-error">
              <TriangleAlert size={18} className="mt-0.5 shrink-0" aria-hidden />
              <span>
                {t('editor.error.parsingContent')}. {t('editor.error.savingBlocked')}
              </span>
            </p>
          )}
          <div className="chapter-document mx-auto w-full rounded-xl px-10 py-10 shadow-sm" style={pageStyle} data-testid="chapter-page">
            <EditorContent editor={editor} />
          </div>
        </div>
        {panel && (
          <aside className={`w-1/3 min-w-72 shrink-0 overflow-y-auto border-l border-secondary bg-tertiary ${focus ? 'opacity-50 transition-opacity hover:opacity-100' : ''}`}>
            {panel === 'companion' && <DraftCompanionView />}
            {panel === 'preferences' && <EditorPreferencesPanel preferences={preferences} onChange={setPreferences} />}
            {panel === 'ghostWriter' && assistantOffered && <GhostWriter />}
            {panel === 'corrector' && <RefineAndCorrectorPanel editor={editor} errors={corrections} />}
          </aside>
        )}
      </div>
      {noticeOpen && <IndentNotice onClose={() => setNoticeOpen(false)} />}
    </div>
  );
}
