import { Extension, InputRule } from '@tiptap/core';

const NO_BREAK_SPACE = '\u00a0';

// A typed space after « and before » becomes a no-break space, so that the
// guillemets never stand alone at a line's end or start. Input rules act on
// typed text only: pasted text and text already there are left alone.
export const frenchTypography = Extension.create({
  name: 'frenchTypography',
  addInputRules() {
    return [
      new InputRule({
        find: /« $/,
        handler: ({ state, range }) => {
          state.tr.insertText(`«${NO_BREAK_SPACE}`, range.from, range.to);
        },
      }),
      new InputRule({
        find: / »$/,
        handler: ({ state, range }) => {
          state.tr.insertText(`${NO_BREAK_SPACE}»`, range.from, range.to);
        },
      }),
    ];
  },
});
