import { Editor } from '@tiptap/core';
import { afterEach, describe, expect, it } from 'vitest';

import { writingExtensions } from './editorExtensions';

let editor: Editor;
afterEach(() => editor?.destroy());

const withEditor = (content: object | string = '<p></p>') => {
  editor = new Editor({ extensions: writingExtensions(), content });
  return editor;
};

// Typed text reaches the input rules through the view's text input hook,
// one character at a time, as a keyboard gives it.
function typeText(text: string) {
  for (const character of text) {
    const { from, to } = editor.state.selection;
    const view = editor.view;
    const handled = view.someProp('handleTextInput', (handle) => handle(view, from, to, character, () => view.state.tr.insertText(character, from, to)));
    if (!handled) view.dispatch(view.state.tr.insertText(character, from, to));
  }
}

describe('French typography', () => {
  it.each([
    ['« then a space', '« ', '«\u00a0'],
    ['a space then »', 'mot »', 'mot\u00a0»'],
    ['a whole quotation', 'Il dit « oui » !', 'Il dit «\u00a0oui\u00a0» !'],
    ['a space elsewhere', 'a b', 'a b'],
  ])('typing %s', (_case, typed, expected) => {
    withEditor();
    typeText(typed);
    expect(editor.getText()).toBe(expected);
  });

  it('leaves pasted text and text already there alone', () => {
    withEditor('<p>déjà « là »</p>');
    editor.commands.insertContentAt(editor.state.doc.content.size - 1, '« collé »');
    expect(editor.getText()).toBe('déjà « là »« collé »');
  });
});

describe('the saved size figure', () => {
  it.each([
    ['two paragraphs ab and c', '<p>ab</p><p>c</p>', 5],
    ['the empty document', '<p></p>', 0],
    ['a hard break', '<p>a<br>b</p>', 3],
    ['a heading and a paragraph', '<h1>T</h1><p>xy</p>', 5],
  ])('%s', (_case, html, size) => {
    expect(withEditor(html).getText().length).toBe(size);
  });
});
