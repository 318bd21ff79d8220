import { describe, expect, it } from 'vitest';

import { defaultApiUrl, defaultBaseUrl, readAppSettings } from './appSettings';

function documentWith(content: string | null): Document {
  const doc = document.implementation.createHTMLDocument('entry');
  if (content !== null) {
    const meta = doc.createElement('meta');
    meta.name = 'velkora-settings';
    meta.setAttribute('content', content);
    doc.head.append(meta);
  }
  return doc;
}

describe('readAppSettings', () => {
  it.each([
    { name: 'no meta', content: null, apiUrl: defaultApiUrl, baseUrl: defaultBaseUrl },
    { name: 'both addresses', content: '{"apiUrl":"http://127.0.0.1:3001/","baseUrl":"http://127.0.0.1:3001/site/"}', apiUrl: 'http://127.0.0.1:3001/', baseUrl: 'http://127.0.0.1:3001/site/' },
    { name: 'a missing trailing slash added', content: '{"apiUrl":"https://api.example.test/v2","baseUrl":"https://www.example.test"}', apiUrl: 'https://api.example.test/v2/', baseUrl: 'https://www.example.test/' },
    { name: 'unreadable JSON', content: '{apiUrl:', apiUrl: defaultApiUrl, baseUrl: defaultBaseUrl },
    { name: 'a scheme that is not http(s)', content: '{"apiUrl":"javascript:alert(1)","baseUrl":"file:///etc/"}', apiUrl: defaultApiUrl, baseUrl: defaultBaseUrl },
    { name: 'a relative address', content: '{"apiUrl":"/api/","baseUrl":42}', apiUrl: defaultApiUrl, baseUrl: defaultBaseUrl },
  ])('$name', ({ content, apiUrl, baseUrl }) => {
    expect(readAppSettings(documentWith(content))).toEqual({ apiUrl, baseUrl, appName: 'Velkora Inkarn', appVersion: '0.11.1' });
  });
});
