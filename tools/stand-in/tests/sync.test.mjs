import assert from 'node:assert/strict';
import { describe, it } from 'node:test';

import { useStandIn } from './support.mjs';

const ctx = useStandIn();

describe('synchronisation summaries', () => {
  for (const [path, key] of [['books/synced', 'books'], ['series/synced', 'series']]) {
    it(`${path} answers the signed-in user's empty ${key} list and refuses an unknown token`, async () => {
      const body = { lastOnlineTimestamp: 0, tombstones: [] };
      const answer = await ctx.api('POST', path, { token: await ctx.signIn(), body });
      assert.equal(answer.status, 200);
      assert.deepEqual(answer.body, { [key]: [] });
      assert.equal((await ctx.api('POST', path, { token: 'tok_forged', body })).status, 401);
    });
  }
});
