import { describe, expect, it } from 'vitest';

import { messagesOf, renamed, withAnswerText, type ChatMessage } from './chatMessages';

const user: ChatMessage = { id: 1000, message: 'Bonjour', type: 'user', date: '10:02' };

describe('chat message changes', () => {
  it('appends the answer at its first piece and replaces its text at the next ones', () => {
    const first = withAnswerText([user], 1001, 'Il', '10:02');
    const second = withAnswerText(first, 1001, 'Il était', '10:03');
    expect(second).toEqual([user, { id: 1001, message: 'Il était', type: 'model', date: '10:02' }]);
  });

  it('renames only the message with the temporary id, keeping what the closing object lacks', () => {
    const messages = withAnswerText([user], 1001, 'Il', '10:02');
    expect(renamed(messages, 1000, 'u-1', '2026-12-16 10:02')[0]).toEqual({ ...user, id: 'u-1', date: '2026-12-16 10:02' });
    expect(renamed(messages, 1001, undefined, undefined)).toEqual(messages);
  });

  it('appends a late answer with its temporary id when the closing object came first', () => {
    const closedFirst = renamed(renamed([user], 1000, 'u-1', undefined), 1001, 'm-1', undefined);
    expect(withAnswerText(closedFirst, 1001, 'Tard', '10:04').map((message) => message.id)).toEqual(['u-1', 1001]);
  });

  it('reads the messages of a conversation, leaving out what is not one', () => {
    expect(messagesOf({ messages: [{ id: 'a', message: 'x', type: 'user', date: 'd' }, { id: 'b', type: 'system' }, null], type: 'chatbot' })).toEqual([
      { id: 'a', message: 'x', type: 'user', date: 'd' },
    ]);
    expect(messagesOf(null)).toEqual([]);
  });
});
