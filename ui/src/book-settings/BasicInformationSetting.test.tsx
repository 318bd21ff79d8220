import { fireEvent, render, screen, waitFor } from '@testing-library/react';
import { describe, expect, it, vi } from 'vitest';

import { AlertContext } from '../alerts/AlertContext';
import { BookContext } from '../book/BookContext';
import { bookOf } from '../layout/barsFrame.test-helper';
import { BasicInformationSetting } from './BasicInformationSetting';
import type { BookSettingsCalls } from './useBookSettingsCalls';

const api = vi.hoisted(() => ({
  apiGet: vi.fn(), apiPost: vi.fn(), apiPut: vi.fn(), apiPatch: vi.fn(), apiDelete: vi.fn(), apiUpload: vi.fn(),
  httpFetch: vi.fn(), readApiResponse: vi.fn(), ApiError: class extends Error {},
}));
vi.mock('../api', () => api);

function show(coverImage = '') {
  const alerts = { successMessage: vi.fn(), errorMessage: vi.fn(), infoMessage: vi.fn(), warningMessage: vi.fn() };
  const calls = { saveBasicInformation: vi.fn(async () => true) } as unknown as BookSettingsCalls;
  const saveRef = { current: null as (() => Promise<void>) | null };
  render(
    <AlertContext.Provider value={alerts}>
      <BookContext.Provider value={{ book: bookOf({ coverImage, title: 'Les Brumes' }), setBook: () => {} }}>
        <BasicInformationSetting calls={calls} saveRef={saveRef} />
      </BookContext.Provider>
    </AlertContext.Provider>,
  );
  return { alerts, calls, saveRef };
}

describe('BasicInformationSetting', () => {
  it('ignores a dropped GIF and sends nothing', () => {
    show();
    const gif = new File(['GIF89a'], 'c.gif', { type: 'image/gif' });
    fireEvent.drop(screen.getByTestId('cover-drop-zone'), { dataTransfer: { files: [gif] } });
    expect(api.httpFetch).not.toHaveBeenCalled();
  });

  it('keeps the preview and says so when the service refuses to remove the cover', async () => {
    api.apiDelete.mockResolvedValueOnce(false);
    const { alerts } = show('data:image/png;base64,AAAA');
    fireEvent.click(screen.getByRole('button', { name: /×$/ }));
    await waitFor(() => expect(alerts.errorMessage).toHaveBeenCalledWith('Erreur lors de la suppression de la couverture du livre.'));
    expect(screen.getByRole('img', { name: 'Couverture actuelle' })).toBeTruthy();
  });

  it('sends nothing for an empty title', async () => {
    const { alerts, calls, saveRef } = show();
    fireEvent.change(screen.getByRole('textbox', { name: 'Titre' }), { target: { value: '' } });
    await saveRef.current?.();
    expect(alerts.errorMessage).toHaveBeenCalledWith('Le titre est obligatoire.');
    expect(calls.saveBasicInformation).not.toHaveBeenCalled();
  });
});
