import { Extension } from '@tiptap/core';
import type { Node as ProseMirrorNode } from '@tiptap/pm/model';
import { Plugin, PluginKey } from '@tiptap/pm/state';
import { Decoration, DecorationSet } from '@tiptap/pm/view';

import { highlightsOf, type CorrectorError } from './correctorErrors';
import { topLevelTextBlocks } from './textBlocks';

declare module '@tiptap/core' {
  interface Commands<ReturnType> {
    correctionHighlight: {
      // Draws these errors (document numbering) in place of the ones drawn.
      setCorrectionErrors: (errors: CorrectorError[]) => ReturnType;
    };
  }
}

export const correctionHighlightKey = new PluginKey<DecorationSet>('correctionHighlight');

function badgeOf(codes: string[]): HTMLElement {
  const holder = document.createElement('span');
  for (const code of codes) {
    const letter = document.createElement('span');
    letter.className = `correction-badge correction-badge-${code}`;
    letter.textContent = code;
    holder.appendChild(letter);
  }
  return holder;
}

function decorationsOf(errors: CorrectorError[], doc: ProseMirrorNode): DecorationSet {
  const starts = topLevelTextBlocks(doc).map((block) => block.contentStart);
  const { underlines, badges } = highlightsOf(errors, starts, doc.content.size);
  return DecorationSet.create(doc, [
    ...underlines.map(({ from, to, code }) => Decoration.inline(from, to, { class: `correction-underline correction-${code}` })),
    ...badges.map(({ at, codes }) => Decoration.widget(at, () => badgeOf(codes), { side: 1, key: `badge-${at}-${codes.join('')}` })),
  ]);
}

// The corrector's marks: a wavy underline per error and one letter badge
// per group of touching ranges. Rebuilt by `setCorrectionErrors`, carried
// along through any other change until the next rebuild.
export const correctionHighlight = Extension.create({
  name: 'correctionHighlight',
  addProseMirrorPlugins() {
    return [
      new Plugin<DecorationSet>({
        key: correctionHighlightKey,
        state: {
          init: () => DecorationSet.empty,
          apply(tr, set) {
            const errors = tr.getMeta(correctionHighlightKey) as CorrectorError[] | undefined;
            return errors ? decorationsOf(errors, tr.doc) : set.map(tr.mapping, tr.doc);
          },
        },
        props: {
          decorations: (state) => correctionHighlightKey.getState(state),
        },
      }),
    ];
  },
  addCommands() {
    return {
      setCorrectionErrors:
        (errors) =>
        ({ tr, dispatch }) => {
          if (dispatch) tr.setMeta(correctionHighlightKey, errors).setMeta('addToHistory', false);
          return true;
        },
    };
  },
});
