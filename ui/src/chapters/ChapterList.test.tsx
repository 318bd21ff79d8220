import { act, fireEvent, screen, waitFor } from '@testing-library/react';
import { afterEach, beforeEach, describe, expect, it, vi } from 'vitest';

import { apiDelete, apiGet, apiPost } from '../api';
import { bookOf, renderInFrame, summaryOf } from '../layout/barsFrame.test-helper';
import { installFakeTransport, type FakeHost } from '../platform/fake-transport.test-helper';
import { setTransportForTesting } from '../platform/transport';
import { OperationQueue } from '../sync/SyncContexts';
import { ChapterList } from './ChapterList';

vi.mock('../api', async (original) => ({ ...(await original<typeof import('../api')>()), apiGet: vi.fn(), apiPost: vi.fn(), apiDelete: vi.fn() }));

const get = vi.mocked(apiGet);
const post = vi.mocked(apiPost);
const remove = vi.mocked(apiDelete);
let host: FakeHost;
const addToQueue = vi.fn();

beforeEach(() => {
  vi.clearAllMocks();
  host = installFakeTransport();
  host.answers.set('get_platform', () => 'macos');
});
afterEach(() => setTransportForTesting(undefined));

const chapters = [
  { chapterId: 'c1', title: 'Un', chapterOrder: 1 },
  { chapterId: 'c1', title: 'Un encore', chapterOrder: 1 },
  { chapterId: 'c5', title: 'Cinq', chapterOrder: 5 },
];

interface Road {
  offline?: boolean;
  localBook?: boolean;
  synced?: boolean;
}

function renderList({ offline = false, localBook = false, synced = false }: Road) {
  host.answers.set('get_chapters', () => chapters);
  get.mockResolvedValue(chapters);
  return renderInFrame(
    <OperationQueue.Provider value={{ queue: [], setQueue: () => {}, addToQueue, isProcessing: false }}>
      <ChapterList />
    </OperationQueue.Provider>,
    { book: bookOf({ localBook }), offline, books: { localSyncedBooks: synced ? [summaryOf('b1', 'Les Marées')] : [] }, path: '/book/b1' },
  );
}

const commandsOf = () => host.calls.map((call) => call.name).filter((name) => name !== 'get_platform');

// Rendering the list with its widgets takes seconds on a loaded machine.
describe('the chapter list', { timeout: 30_000 }, () => {
  it('shows a chapter listed twice once, and offers the number after the highest', async () => {
    renderList({ offline: true });
    await screen.findByText('Cinq');
    expect(screen.getAllByRole('button', { name: /^Un/ }).map((button) => button.textContent)).toEqual(['Un']);
    fireEvent.focus(screen.getByPlaceholderText('+ Ajouter un chapitre'));
    expect((screen.getByLabelText('#') as HTMLInputElement).value).toBe('6');
  });

  it.each([
    ['offline', { offline: true }, 'ipc', false],
    ['a local book', { localBook: true }, 'ipc', false],
    ['online with a synchronised copy', { synced: true }, 'http', true],
    ['online without a copy', {}, 'http', false],
  ] as const)('adds a chapter %s through its road', async (_case, road, channel, queued) => {
    host.answers.set('add_chapter', () => 'new-id');
    post.mockResolvedValue('new-id');
    const frame = renderList(road);
    await screen.findByText('Cinq');
    const field = screen.getByPlaceholderText('+ Ajouter un chapitre');
    fireEvent.change(field, { target: { value: 'Six' } });
    fireEvent.keyDown(field, { key: 'Enter' });
    await screen.findByText('Six');
    await waitFor(() => expect(frame.path).toBe('/book/b1/chapter/new-id'));
    if (channel === 'ipc') {
      expect(host.calls.find((call) => call.name === 'add_chapter')?.args).toEqual({ data: { bookId: 'b1', title: 'Six', chapterOrder: 6 } });
      expect(post).not.toHaveBeenCalled();
    } else {
      expect(post).toHaveBeenCalledWith('chapter/add', { bookId: 'b1', chapterOrder: 6, title: 'Six' }, 'token-1', 'fr');
      expect(commandsOf()).not.toContain('add_chapter');
    }
    // the copy's chapter takes the server's id: the replay makes no other chapter
    expect(addToQueue.mock.calls).toEqual(queued ? [['add_chapter', { bookId: 'b1', chapterOrder: 6, title: 'Six', chapterId: 'new-id' }]] : []);
  });

  it('refuses an empty title without calling anything', async () => {
    const frame = renderList({ offline: true });
    await screen.findByText('Cinq');
    fireEvent.keyDown(screen.getByPlaceholderText('+ Ajouter un chapitre'), { key: 'Enter' });
    expect(frame.alerts.errorMessage).toHaveBeenCalledWith('Le nom du chapitre est requis.');
    expect(commandsOf()).toEqual(['get_chapters']);
  });

  it('removes after the danger confirmation: seconds to the server and to the queue', async () => {
    remove.mockResolvedValue(true);
    renderList({ synced: true });
    fireEvent.click((await screen.findAllByRole('button', { name: 'Supprimer' }))[1]);
    const dialog = screen.getByRole('alertdialog', { name: 'Supprimer le chapitre' });
    expect(dialog.dataset.type).toBe('danger');
    await act(async () => fireEvent.click(screen.getByRole('button', { name: 'Confirmer' })));
    await waitFor(() => expect(screen.queryByText('Cinq')).toBeNull());
    expect(remove).toHaveBeenCalledWith('chapter/remove', { bookId: 'b1', chapterId: 'c5' }, 'token-1', 'fr');
    const [[command, data]] = addToQueue.mock.calls;
    expect(command).toBe('remove_chapter');
    expect(Math.abs((data as { deletedAt: number }).deletedAt - Date.now() / 1000)).toBeLessThan(5);
  });

  it('keeps the chapter when the removal is answered with false', async () => {
    host.answers.set('remove_chapter', () => false);
    const frame = renderList({ offline: true });
    fireEvent.click((await screen.findAllByRole('button', { name: 'Supprimer' }))[0]);
    await act(async () => fireEvent.click(screen.getByRole('button', { name: 'Confirmer' })));
    await waitFor(() => expect(frame.alerts.errorMessage).toHaveBeenCalledWith('Une erreur est survenue lors de la suppression du chapitre.'));
    expect(screen.getByText('Un')).toBeTruthy();
  });
});
