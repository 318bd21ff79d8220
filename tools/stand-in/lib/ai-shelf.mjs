// What the AI endpoints keep per service: conversations and their messages,
// the streams sent (with whether the caller left early), saved short
// stories, and each book's AI settings and AI guideline.
import { randomUUID } from 'node:crypto';

export class AiShelf {
  conversations = new Map(); // id -> { id, userId, bookId, title, startDate, status, mode, messages }
  streams = [];
  stories = [];
  settings = new Map(); // book id -> { advancedPrompt }
  guidelines = new Map(); // book id -> the guideline as read

  startConversation(userId, bookId, firstMessage, mode) {
    const conversation = {
      id: randomUUID(),
      userId,
      bookId,
      title: firstMessage.trim().slice(0, 40),
      startDate: new Date().toISOString().slice(0, 10),
      status: 2,
      mode,
      messages: [],
    };
    this.conversations.set(conversation.id, conversation);
    return conversation;
  }

  conversationsOf(userId, bookId) {
    return [...this.conversations.values()].filter((each) => each.userId === userId && each.bookId === bookId);
  }
}
