import { describe, expect, it } from 'vitest';

import { documentToText, htmlToText, paragraphTexts, storyBlocks, storyWordCount, withoutStartingMarker } from './conversions';

describe('generated text', () => {
  it.each([
    ['starting...  Il était', 'Il était'],
    ['STARTING.Il', 'Il'],
    ['Starting…', '…'],
    ['startingly', 'startingly'],
    ['  starting ', 'starting'],
    ['Le starting block', 'Le starting block'],
    ['starting....x', '.x'],
  ])('without its marker: %j gives %j', (text, shown) => {
    expect(withoutStartingMarker(text)).toBe(shown);
  });

  it.each([
    ['A\n\n\nB\n C', ['A', 'B', 'C']],
    ['\n  \nUn seul\n', ['Un seul']],
    ['<b>gras</b> & <i>', ['<b>gras</b> & <i>']],
  ])('paragraphs of %j', (text, parts) => {
    expect(paragraphTexts(text)).toEqual(parts);
  });

  it('cuts a story at blank lines only and counts its words with apostrophes and hyphens as blanks', () => {
    expect(storyBlocks('Un\ndeux\n  \ntrois')).toEqual(['Un\ndeux', 'trois']);
    expect(storyWordCount("l'homme-orchestre chante")).toBe(4);
    expect(storyWordCount('  \n ')).toBe(0);
  });
});

describe('HTML to text', () => {
  it.each([
    ['<p>Un</p><p>Deux  trois</p>', 'Un\nDeux trois'],
    ['Un<br>deux<BR/>trois<br />', 'Un\ndeux\ntrois'],
    ['<h2 class="x">Titre</h2><div>corps</div>', 'Titre\ncorps'],
    ['<p><strong>gras</strong> <em>et</em> <a href="x">lien</a></p><p', 'gras et lien'],
    ['<p>a &lt;b&gt; &amp; c&#39;est &quot;ça&quot;</p>', 'a <b> & c\'est "ça"'],
    ['<p>&amp;lt; reste</p>', '&lt; reste'],
    ['<ul><li>un</li><li>deux</li></ul>', 'undeux'],
    ['', ''],
  ])('%j reads %j', (html, text) => {
    expect(htmlToText(html)).toBe(text);
  });
});

describe('stored document to the directive text', () => {
  const text = (value: string) => ({ type: 'text', text: value });
  it('keeps every block on its line, hard breaks and the characters as written', () => {
    const document = {
      type: 'doc',
      content: [
        { type: 'heading', attrs: { level: 1 }, content: [text('Titre')] },
        { type: 'paragraph', content: [text('a < b > c'), { type: 'hardBreak' }, text('suite')] },
        { type: 'paragraph' },
        { type: 'bulletList', content: [{ type: 'listItem', content: [{ type: 'paragraph', content: [text('point')] }] }] },
      ],
    };
    expect(documentToText(document)).toBe('Titre\na < b > c\nsuite\n\npoint');
    expect(documentToText(null)).toBe('');
  });
});
