import { BookA, Languages, Lightbulb, List, MessageCircle, Repeat, type LucideIcon } from 'lucide-react';
import { useState } from 'react';

import { useTranslations } from '../i18n/useTranslations';
import { SorvaneConjugator } from '../language-tools/ai/SorvaneConjugator';
import { SorvaneDictionary } from '../language-tools/ai/SorvaneDictionary';
import { SorvaneSynonyms } from '../language-tools/ai/SorvaneSynonyms';
import { SorvaneChat } from './chat/SorvaneChat';
import { SorvaneConversationList } from './chat/SorvaneConversationList';
import { InspireMe } from './inspire/InspireMe';

type View = 'chat' | 'list' | 'dictionary' | 'conjugator' | 'synonyms' | 'inspiration';
type ToolView = Exclude<View, 'list'>;

const toolViews: { view: ToolView; icon: LucideIcon }[] = [
  { view: 'dictionary', icon: BookA },
  { view: 'conjugator', icon: Languages },
  { view: 'synonyms', icon: Repeat },
  { view: 'inspiration', icon: Lightbulb },
  { view: 'chat', icon: MessageCircle },
];

function HeaderButton({ label, icon: Icon, active, onClick }: { label: string; icon: LucideIcon; active: boolean; onClick: () => void }) {
  return (
    <button
      type="button"
      title={label}
      aria-label={label}
      aria-pressed={active}
      onClick={onClick}
      className={`inline-flex h-8 w-8 cursor-pointer items-center justify-center rounded-lg transition-colors ${
        active ? 'bg-primary/20 text-primary' : 'text-muted hover:bg-secondary hover:text-text-primary'
      }`}
    >
      <Icon size={17} aria-hidden />
    </button>
  );
}

// The assistant's panel of the right bar: the conversation list, the chat
// and four single-request tools. Each view is built afresh when shown.
export function SorvanePanel() {
  const t = useTranslations('sorvane');
  const [view, setView] = useState<View>('chat');
  const [selectedConversation, setSelectedConversation] = useState('');

  return (
    <div className="flex h-full min-h-0 flex-col" data-testid="sorvane-panel" data-view={view}>
      <header className="flex items-center justify-between border-b border-secondary px-2 py-1.5">
        <HeaderButton label={t('toggleList')} icon={List} active={view === 'list'} onClick={() => setView(view === 'chat' ? 'list' : 'chat')} />
        <div className="flex items-center gap-0.5">
          {toolViews.map(({ view: each, icon }) => (
            <HeaderButton key={each} label={t(`options.${each}`)} icon={icon} active={view === each} onClick={() => setView(each)} />
          ))}
        </div>
      </header>
      <div className="min-h-0 flex-1 overflow-y-auto">
        {view === 'list' && (
          <SorvaneConversationList
            handleSelectConversation={(id) => {
              setSelectedConversation(id);
              setView('chat');
            }}
          />
        )}
        {view === 'chat' && <SorvaneChat selectedConversation={selectedConversation} setSelectConversation={setSelectedConversation} />}
        {view === 'dictionary' && <SorvaneDictionary />}
        {view === 'synonyms' && <SorvaneSynonyms />}
        {view === 'conjugator' && <SorvaneConjugator />}
        {view === 'inspiration' && <InspireMe />}
      </div>
    </div>
  );
}
