import assert from 'node:assert/strict';
import { describe, it } from 'node:test';

import { useStandIn } from './support.mjs';

const ctx = useStandIn();

describe('feedback', () => {
  it('takes a report from a signed-in user and refuses blank fields or no token', async () => {
    const token = await ctx.signIn();
    const sent = await ctx.api('POST', 'feedback', { token, body: { subject: 'Bug', message: 'It broke' } });
    assert.equal(sent.status, 200);
    assert.equal(sent.body, true);
    const blank = await ctx.api('POST', 'feedback', { token, lang: 'en', body: { subject: '  ', message: 'x' } });
    assert.deepEqual([blank.status, blank.body], [400, { message: 'Subject and message are required.' }]);
    const anonymous = await ctx.api('POST', 'feedback', { body: { subject: 'Bug', message: 'x' } });
    assert.equal(anonymous.status, 401);
  });
});
