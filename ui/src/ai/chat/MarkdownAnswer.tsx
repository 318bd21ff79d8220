import ReactMarkdown, { type Components } from 'react-markdown';
import remarkGfm from 'remark-gfm';

import { openUrl } from '../../platform';
import { isWebAddress } from '../webAddress';

// Links of an answer open in the system browser, never in the window (the
// author's work would be navigated away); an address that is not http(s)
// opens nothing. Markup written in the answer is shown as text.
const components: Components = {
  a: ({ href, children }) => (
    <a
      href={href}
      onClick={(event) => {
        event.preventDefault();
        if (href && isWebAddress(href)) void openUrl(href).catch(() => {});
      }}
    >
      {children}
    </a>
  ),
};

const look = [
  'text-sm leading-relaxed',
  '[&_p]:my-3 [&_p:first-child]:mt-0 [&_p:last-child]:mb-0',
  '[&_ul]:list-disc [&_ol]:list-decimal [&_ul]:pl-5 [&_ol]:pl-5',
  '[&_strong]:font-semibold [&_a]:text-primary [&_a]:underline',
  '[&_code]:rounded [&_code]:bg-darkest-background [&_code]:px-1',
  '[&_pre]:overflow-x-auto [&_pre]:rounded-lg [&_pre]:bg-darkest-background [&_pre]:p-3',
  '[&_blockquote]:border-l-[3px] [&_blockquote]:border-primary [&_blockquote]:pl-3',
].join(' ');

export function MarkdownAnswer({ text }: { text: string }) {
  return (
    <div className={look}>
      <ReactMarkdown remarkPlugins={[remarkGfm]} components={components}>
        {text}
      </ReactMarkdown>
    </div>
  );
}
