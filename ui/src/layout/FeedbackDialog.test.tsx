import { act, fireEvent, render, screen } from '@testing-library/react';
import { afterEach, describe, expect, it, vi } from 'vitest';

import { AlertContext } from '../alerts/AlertContext';
import { installFakeTransport } from '../platform/fake-transport.test-helper';
import { setTransportForTesting } from '../platform/transport';
import { FeedbackDialog } from './FeedbackDialog';

afterEach(() => setTransportForTesting(undefined));

function mount() {
  const alerts = { errorMessage: vi.fn(), successMessage: vi.fn(), infoMessage: vi.fn(), warningMessage: vi.fn() };
  const onClose = vi.fn();
  const host = installFakeTransport();
  render(
    <AlertContext.Provider value={alerts}>
      <FeedbackDialog onClose={onClose} />
    </AlertContext.Provider>,
  );
  return { alerts, onClose, host };
}

describe('FeedbackDialog', () => {
  it('refuses a subject of blanks without sending, and keeps the page from scrolling while open', async () => {
    const { alerts, onClose, host } = mount();
    expect(document.body.style.overflow).toBe('hidden');
    fireEvent.change(screen.getByLabelText('Sujet'), { target: { value: '   ' } });
    fireEvent.change(screen.getByLabelText('Décrivez le bug ou votre suggestion...'), { target: { value: 'Plante' } });
    await act(async () => void fireEvent.click(screen.getByRole('button', { name: 'Envoyer' })));
    expect(alerts.errorMessage).toHaveBeenCalledWith('Veuillez remplir le sujet et le message.');
    expect(host.calls).toEqual([]);
    expect(onClose).not.toHaveBeenCalled();
  });
});
