// The chat's message list as pure changes, so that several sends in flight
// each touch only the messages carrying their own ids.

export type MessageId = string | number;

export interface ChatMessage {
  id: MessageId;
  // Markdown for answers
  message: string;
  type: 'user' | 'model';
  date: string;
}

// Local time as two-digit hour and minute, until the server's date comes.
export function localClock(now: Date, locale: string): string {
  return now.toLocaleTimeString(locale, { hour: '2-digit', minute: '2-digit' });
}

// The answer's text so far: replaces the text of the answer with that id,
// or appends the answer when there is none yet.
export function withAnswerText(messages: ChatMessage[], answerId: MessageId, text: string, date: string): ChatMessage[] {
  if (!messages.some((message) => message.id === answerId)) return [...messages, { id: answerId, message: text, type: 'model', date }];
  return messages.map((message) => (message.id === answerId ? { ...message, message: text } : message));
}

// The server's id and date in place of a temporary one, each only when given.
export function renamed(messages: ChatMessage[], fromId: MessageId, toId: unknown, toDate: unknown): ChatMessage[] {
  return messages.map((message) => {
    if (message.id !== fromId) return message;
    const id = typeof toId === 'string' || typeof toId === 'number' ? toId : message.id;
    return { ...message, id, date: typeof toDate === 'string' ? toDate : message.date };
  });
}

// Messages as the single-conversation call answers them; a row that is not
// a message is left out.
export function messagesOf(answer: unknown): ChatMessage[] {
  const list = (answer as { messages?: unknown } | null)?.messages;
  if (!Array.isArray(list)) return [];
  return list.flatMap((row: Partial<ChatMessage>) =>
    row && (row.type === 'user' || row.type === 'model')
      ? [{ id: row.id ?? '', message: String(row.message ?? ''), type: row.type, date: String(row.date ?? '') }]
      : [],
  );
}
