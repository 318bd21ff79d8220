// A series kept on both sides and the automatic synchronisation: a rename
// made here goes up once; the series' notes, which no whole-series set
// carries, never start a pass of their own, so a pass leaves the series in
// step and the next refresh finds nothing to send.
import assert from 'node:assert/strict';
import { setTimeout as sleep } from 'node:timers/promises';
import { describe, it } from 'node:test';

import { command } from '../support/commands.mjs';
import { useProgram } from '../support/fixture.mjs';
import { libraryShown, libraryUser, localBooks, openMain, serviceCall } from '../support/library.mjs';
import { eventually } from '../support/page-trace.mjs';

const run = useProgram();

const sentUp = async () => (await run.service.requests({ path: 'series/sync/client-to-server' })).length;
const refreshes = async () => (await run.service.requests({ path: 'series/synced' })).length;

describe('a series kept on both sides', () => {
  it('a rename goes up once; a series note alone starts no pass, before or after a refresh', async () => {
    const user = await libraryUser(run);
    const [bookId] = await localBooks(run, 'Le Port');
    const seriesId = await command(run.program, 'create_series', { data: { name: 'Le Cycle', description: '', bookIds: [bookId] } });
    assert.equal(await serviceCall(run, 'POST', 'series/sync/upload', user.token, { series: await command(run.program, 'upload_series_to_server', { seriesId }) }), true);
    // The store's times are whole seconds: the rename must be a later one.
    await sleep(1100);
    await command(run.program, 'update_series', { data: { seriesId, name: 'Le Grand Cycle', description: 'Trois livres.' } });
    await command(run.program, 'create_note', { data: { ownerType: 'series', ownerId: seriesId, title: 'Le phare', content: 'Il tourne la nuit.', tags: [] } });

    const page = await openMain(run);
    await libraryShown(page);
    await eventually(async () => (await sentUp()) === 1, { describe: async () => `${await sentUp()} series sent up` });
    const { series } = await run.service.records(user.email);
    assert.equal(series[seriesId].series[0].name, 'Le Grand Cycle');

    // A new page refreshes again: the series is in step, the note stays here.
    const before = await refreshes();
    await page.reload();
    await libraryShown(page);
    await eventually(async () => (await refreshes()) > before);
    // Nothing answers that no pass was started; a pass starts as soon as the
    // refreshed lists are drawn, well inside this time.
    await sleep(3000);
    assert.equal(await sentUp(), 1);
    const notes = await command(run.program, 'get_note_list', { data: { bookId, seriesId } });
    assert.deepEqual(notes.notes.map((note) => note.title), ['Le phare']);
  });
});
