// The export page: which road lists and exports the book, the selection it
// starts from and how it changes, the file it saves and the toasts of each
// failure.
import { fireEvent, render, screen, waitFor } from '@testing-library/react';
import { beforeEach, describe, expect, it, vi } from 'vitest';

import { AlertContext } from '../alerts/AlertContext';
import { appSettings } from '../app/appSettings';
import { BookContext, type OpenBook } from '../book/BookContext';
import { bookOf } from '../layout/barsFrame.test-helper';
import { OfflineModeContext, initialOfflineMode } from '../offline/OfflineModeContext';
import { SessionContext } from '../session/SessionContext';
import { ExportSetting } from './ExportSetting';

const api = vi.hoisted(() => ({ apiGet: vi.fn(), apiPost: vi.fn(), apiPut: vi.fn(), apiPatch: vi.fn(), apiDelete: vi.fn(), apiUpload: vi.fn(), httpFetch: vi.fn() }));
vi.mock('../api', () => api);
const commands = vi.hoisted(() => ({ getBookExportInfo: vi.fn(), exportBook: vi.fn() }));
vi.mock('../commands', () => commands);
const saved = vi.hoisted(() => ({ saveDownload: vi.fn() }));
vi.mock('./saveDownload', () => saved);

const sheet = { chapterId: 'sheet', title: 'Feuille', chapterOrder: -1, availableVersions: [3] };
const first = { chapterId: 'c1', title: 'Le départ', chapterOrder: 1, availableVersions: [2, 4, 5] };
const second = { chapterId: 'c2', title: 'Le retour', chapterOrder: 2, availableVersions: [2, 7] };
const listed = [sheet, first, second];

function show({ offline = false, book = {} as Partial<OpenBook> } = {}) {
  const alerts = { successMessage: vi.fn(), errorMessage: vi.fn(), infoMessage: vi.fn(), warningMessage: vi.fn() };
  render(
    <AlertContext.Provider value={alerts}>
      <SessionContext.Provider value={{ session: { isConnected: true, accessToken: 'tok', user: null }, setSession: () => {} }}>
        <OfflineModeContext.Provider
          value={{ offlineMode: initialOfflineMode(), setOfflineMode: () => {}, toggleOfflineMode: () => {}, initializeDatabase: async () => true, isCurrentlyOffline: () => offline }}
        >
          <BookContext.Provider value={{ book: bookOf(book), setBook: () => {} }}>
            <ExportSetting />
          </BookContext.Provider>
        </OfflineModeContext.Provider>
      </SessionContext.Provider>
    </AlertContext.Provider>,
  );
  return alerts;
}

// jsdom's Blob has no arrayBuffer(); its FileReader reads it. The answer's
// blob is Node's own.
const bytesOf = (file: Blob) =>
  'arrayBuffer' in file ? file.arrayBuffer().then((buffer) => [...new Uint8Array(buffer)]) : new Promise<number[]>((resolve) => {
    const reader = new FileReader();
    reader.onload = () => resolve([...new Uint8Array(reader.result as ArrayBuffer)]);
    reader.readAsArrayBuffer(file);
  });
const checkbox = (name: string) => screen.getByRole('checkbox', { name });
const exportButton = () => screen.getByRole('button', { name: /^Exporter/ });

beforeEach(() => {
  vi.clearAllMocks();
  commands.getBookExportInfo.mockResolvedValue(listed);
  commands.exportBook.mockResolvedValue([37, 80, 68, 70]);
  api.apiGet.mockResolvedValue(listed);
  api.httpFetch.mockResolvedValue(new Response(new Uint8Array([80, 75, 3, 4]), { status: 200 }));
});

describe('the export road', () => {
  it.each([
    { name: 'a local book online: the program', offline: false, localBook: true, local: true },
    { name: 'a server book offline: the program', offline: true, localBook: false, local: true },
    { name: 'a server book online: the web service', offline: false, localBook: false, local: false },
  ])('$name lists and exports it', async ({ offline, localBook, local }) => {
    const alerts = show({ offline, book: { localBook } });
    fireEvent.click(await screen.findByRole('checkbox', { name: '1. Le départ' }));
    fireEvent.click(screen.getByRole('button', { name: 'PDF' }));
    fireEvent.click(exportButton());
    await waitFor(() => expect(alerts.successMessage).toHaveBeenCalledWith('Votre fichier PDF a été téléchargé avec succès.'));

    const chapters = [{ chapterId: 'sheet', version: 3 }, { chapterId: 'c2', version: 7 }];
    if (local) {
      expect(commands.getBookExportInfo).toHaveBeenCalledWith('b1');
      expect(commands.exportBook).toHaveBeenCalledWith({ bookId: 'b1', format: 'pdf', selections: chapters });
      expect(api.apiGet).not.toHaveBeenCalled();
      expect(api.httpFetch).not.toHaveBeenCalled();
    } else {
      expect(api.apiGet).toHaveBeenCalledWith('book/chapters/export-info', 'tok', 'fr', { id: 'b1' });
      const [url, init] = api.httpFetch.mock.calls[0];
      expect(url).toBe(new URL('book/export', appSettings.apiUrl).toString());
      expect(init.headers).toEqual({ Authorization: 'Bearer tok', 'Content-Type': 'application/json' });
      expect(JSON.parse(init.body)).toEqual({ bookId: 'b1', format: 'pdf', chapters });
      expect(commands.exportBook).not.toHaveBeenCalled();
    }
    const [file, fileName] = saved.saveDownload.mock.calls[0];
    expect(fileName).toBe('Les Marées.pdf');
    expect(await bytesOf(file as Blob)).toEqual(local ? [37, 80, 68, 70] : [80, 75, 3, 4]);
  });

  it('names the file by the title and the subtitle', async () => {
    show({ book: { subTitle: 'Tome II' } });
    fireEvent.click(await screen.findByRole('checkbox', { name: '1. Le départ' }));
    fireEvent.click(exportButton());
    await waitFor(() => expect(saved.saveDownload).toHaveBeenCalled());
    expect(saved.saveDownload.mock.calls[0][1]).toBe('Les Marées - Tome II.epub');
  });

  it.each([
    { name: 'a refused local export', localBook: true, setUp: () => commands.exportBook.mockRejectedValueOnce(new Error('Format non supporté.')), toast: 'Échec du téléchargement.' },
    { name: 'a non-2xx answer', localBook: false, setUp: () => api.httpFetch.mockResolvedValueOnce(new Response('{}', { status: 500 })), toast: 'Échec du téléchargement.' },
    { name: 'a network failure', localBook: false, setUp: () => api.httpFetch.mockRejectedValueOnce('Network unreachable'), toast: 'Une erreur inconnue est survenue.' },
  ])('$name shows "$toast" and saves nothing', async ({ localBook, setUp, toast }) => {
    setUp();
    const alerts = show({ book: { localBook } });
    fireEvent.click(await screen.findByRole('checkbox', { name: '1. Le départ' }));
    fireEvent.click(exportButton());
    await waitFor(() => expect(alerts.errorMessage).toHaveBeenCalledWith(toast));
    expect(saved.saveDownload).not.toHaveBeenCalled();
    expect(alerts.successMessage).not.toHaveBeenCalled();
    await waitFor(() => expect((exportButton() as HTMLButtonElement).disabled).toBe(false));
  });

  it('shows its own text when the list cannot be read, and offers nothing', async () => {
    api.apiGet.mockRejectedValueOnce(new Error('Service en panne.'));
    const alerts = show();
    await screen.findByText('Aucun chapitre disponible pour l\'export.');
    expect(alerts.errorMessage).toHaveBeenCalledWith("Erreur du serveur lors de l'export.");
    expect((exportButton() as HTMLButtonElement).disabled).toBe(true);
  });
});

describe('the chapter selection', () => {
  it('starts with every chapter at its highest version, chips only where there is a choice', async () => {
    show();
    await screen.findByText('Feuille');
    expect(listed.map((chapter) => checkbox(chapter.chapterOrder === -1 ? chapter.title : `${chapter.chapterOrder}. ${chapter.title}`).getAttribute('aria-checked'))).toEqual(['true', 'true', 'true']);
    expect(screen.queryByRole('radiogroup', { name: 'Feuille' })).toBeNull();
    const chips = screen.getByRole('radiogroup', { name: '1. Le départ' }).querySelectorAll('[role="radio"]');
    expect([...chips].map((chip) => [chip.textContent, chip.getAttribute('aria-checked')])).toEqual([
      ['Brouillon', 'false'],
      ['Révision', 'false'],
      ['Finale', 'true'],
    ]);
    expect(screen.getByRole('radiogroup', { name: '2. Le retour' }).textContent).toBe('BrouillonV7');
    expect(exportButton().textContent).toBe('Exporter EPUB (3)');
  });

  it('flips one chapter, all of them, and a chosen version', async () => {
    const alerts = show({ book: { localBook: true } });
    const selectAll = await screen.findByRole('button', { name: 'Tout désélectionner' });
    fireEvent.click(checkbox('2. Le retour'));
    expect(screen.getByRole('button', { name: 'Tout sélectionner' })).toBeTruthy();
    expect(screen.queryByRole('radiogroup', { name: '2. Le retour' })).toBeNull();
    fireEvent.click(screen.getByRole('button', { name: 'Tout sélectionner' }));
    expect(exportButton().textContent).toBe('Exporter EPUB (3)');
    fireEvent.click(selectAll);
    expect(exportButton().textContent).toBe('Exporter EPUB');
    expect((exportButton() as HTMLButtonElement).disabled).toBe(true);

    fireEvent.click(checkbox('1. Le départ'));
    fireEvent.click(screen.getByRole('radio', { name: 'Révision' }));
    fireEvent.click(screen.getByRole('button', { name: 'DOCX' }));
    fireEvent.click(exportButton());
    await waitFor(() => expect(alerts.successMessage).toHaveBeenCalled());
    expect(commands.exportBook).toHaveBeenCalledWith({ bookId: 'b1', format: 'docx', selections: [{ chapterId: 'c1', version: 4 }] });
  });
});
