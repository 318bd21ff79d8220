import { act, fireEvent, render, screen } from '@testing-library/react';
import { afterEach, beforeEach, describe, expect, it, vi } from 'vitest';
import { useContext } from 'react';

import { Button } from '../components/Button';
import { AlertContext, alertText, newAlertId, type AlertOperations } from './AlertContext';
import { AlertProvider } from './AlertProvider';

let alerts: AlertOperations;
function Grab() {
  alerts = useContext(AlertContext);
  return null;
}

function mount() {
  return render(
    <AlertProvider>
      <Grab />
    </AlertProvider>,
  );
}

const shown = () => [...document.body.querySelectorAll('[data-kind]')].map((node) => [node.getAttribute('data-kind'), node.textContent]);

beforeEach(() => vi.useFakeTimers());
afterEach(() => vi.useRealTimers());

describe('notifications', () => {
  it.each([
    { message: null, text: 'Une erreur est survenue' },
    { message: undefined, text: 'Une erreur est survenue' },
    { message: 'Livre non trouvé.', text: 'Livre non trouvé.' },
    { message: new Error('boom'), text: 'Error: boom' },
    { message: 404, text: '404' },
  ])('shows $message as "$text"', ({ message, text }) => {
    expect(alertText(message)).toBe(text);
  });

  it('shows an error notification for errorMessage(null)', () => {
    mount();
    act(() => alerts.errorMessage(null));
    expect(shown()).toEqual([['error', 'Une erreur est survenue']]);
  });

  it('keeps each notification 4800 ms, then removes it after its 300 ms exit', () => {
    mount();
    act(() => alerts.successMessage('Enregistré'));
    act(() => vi.advanceTimersByTime(4800 + 299));
    expect(shown()).toHaveLength(1);
    act(() => vi.advanceTimersByTime(1));
    expect(shown()).toEqual([]);
  });

  it('removes a notification closed by hand 300 ms after the click, the others staying', () => {
    mount();
    act(() => {
      alerts.infoMessage('un');
      alerts.warningMessage('deux');
    });
    fireEvent.click(screen.getAllByRole('button', { name: 'Fermer' })[0]);
    act(() => vi.advanceTimersByTime(299));
    expect(shown()).toHaveLength(2);
    act(() => vi.advanceTimersByTime(1));
    expect(shown()).toEqual([['warning', 'deux']]);
  });

  it('stacks notifications added together newest last, entering 50 ms apart, with no merging', () => {
    mount();
    act(() => {
      alerts.errorMessage('même');
      alerts.errorMessage('même');
      alerts.successMessage('dernier');
    });
    expect(shown().map(([, text]) => text)).toEqual(['même', 'même', 'dernier']);
    const delays = [...document.body.querySelectorAll('[data-kind]')].map((node) => (node.parentElement as HTMLElement).style.animationDelay);
    expect(delays).toEqual(['0ms', '50ms', '100ms']);
  });

  it('gives each notification an id of the time and nine base-36 characters', () => {
    expect(newAlertId(1700000000123, () => 0.5)).toBe('1700000000123-iiiiiiiii');
    expect(newAlertId()).toMatch(/^\d+-[0-9a-z]{9}$/);
  });
});

describe('Button', () => {
  it('is disabled while loading and keeps its label in place, hidden under the spinner', () => {
    const onClick = vi.fn();
    render(
      <Button isLoading loadingText="Envoi…" onClick={onClick}>
        Envoyer
      </Button>,
    );
    const button = screen.getByRole('button');
    expect(button).toHaveProperty('disabled', true);
    expect(button.className).toContain('opacity-50');
    const label = screen.getByText('Envoyer');
    expect(label.className).toContain('invisible');
    expect(screen.getByText('Envoi…')).toBeTruthy();
    fireEvent.click(button);
    expect(onClick).not.toHaveBeenCalled();
  });

  it('is a plain button of the primary variant by default', () => {
    render(<Button>OK</Button>);
    const button = screen.getByRole('button');
    expect(button.getAttribute('type')).toBe('button');
    expect(button.className).toContain('bg-primary-dark');
    expect(button.className).toContain('rounded-xl');
  });
});
