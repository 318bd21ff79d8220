import { act, fireEvent, render, screen } from '@testing-library/react';
import { afterEach, describe, expect, it, vi } from 'vitest';

import { installFakeTransport } from '../platform/fake-transport.test-helper';
import { setTransportForTesting } from '../platform/transport';
import { translate } from '../i18n/useTranslations';
import { SessionContext } from '../session/SessionContext';
import { PinSetupDialog } from './PinSetupDialog';
import { PinVerifyDialog } from './PinVerifyDialog';
import { pinRefusalText } from './pinRefusalText';
import { pinDigits, pinSetupProblem } from './pinRules';

afterEach(() => setTransportForTesting(undefined));

const commandsOf = (host: ReturnType<typeof installFakeTransport>) => host.calls.map((call) => call.name);

describe('PIN rules', () => {
  it('keeps the first eight digits of what is typed', () => {
    expect(pinDigits('12ab345678901')).toBe('12345678');
  });

  it.each([
    ['123', '123', 'tooShort'],
    ['1234', '1234', null],
    ['12345678', '12345678', null],
    ['123456789', '123456789', 'tooLong'],
    ['12a4', '12a4', 'digitsOnly'],
    ['1234', '1235', 'mismatch'],
  ])('%s confirmed as %s gives %s', (pin, confirmation, problem) => {
    expect(pinSetupProblem(pin, confirmation)).toBe(problem);
  });
});

describe('PIN refusal texts', () => {
  // The back end's English refusals are read from the catalogue.
  it.each([
    ['Invalid PIN', 'Code PIN incorrect.'],
    ['No offline account found', "Aucun compte hors-ligne n'est enregistré sur cet appareil."],
    ['No PIN configured', "Aucun code PIN n'est configuré."],
    ['No encryption key found', 'La clé de chiffrement de vos données est introuvable. Veuillez vous reconnecter en ligne.'],
    [null, 'Code PIN incorrect.'],
    ['', 'Code PIN incorrect.'],
    ['Something the back end said', 'Something the back end said'],
  ])('%s reads %s on a French page', (refusal, shown) => {
    expect(pinRefusalText(refusal, translate)).toBe(shown);
  });
});

describe('PinVerifyDialog', () => {
  const type = (value: string) => fireEvent.change(screen.getByPlaceholderText('Code PIN'), { target: { value } });
  const unlock = () => act(async () => void fireEvent.click(screen.getByRole('button', { name: 'Déverrouiller' })));

  it('counts three refusals down, then locks itself', async () => {
    const host = installFakeTransport();
    host.answers.set('offline_pin_verify', () => ({ success: false, error: 'PIN incorrect', userId: null }));
    render(<PinVerifyDialog onSuccess={vi.fn()} />);
    const seen: [string, string | null][] = [];
    for (let attempt = 0; attempt < 3; attempt++) {
      type('1111');
      await unlock();
      seen.push([screen.getByRole('alert').textContent ?? '', screen.queryByText(/Tentatives restantes/)?.textContent ?? null]);
    }
    expect(seen).toEqual([
      ['PIN incorrect', 'Tentatives restantes : 2'],
      ['PIN incorrect', 'Tentatives restantes : 1'],
      ['Trop de tentatives. Veuillez vous reconnecter en ligne.', null],
    ]);
    expect((screen.getByPlaceholderText('Code PIN') as HTMLInputElement).disabled).toBe(true);
    expect((screen.getByRole('button', { name: 'Déverrouiller' }) as HTMLInputElement).disabled).toBe(true);
  });

  it('asks for four digits before calling, and keeps the count when the call fails', async () => {
    const host = installFakeTransport();
    host.answers.set('offline_pin_verify', () => Promise.reject('down'));
    render(<PinVerifyDialog onSuccess={vi.fn()} />);
    type('123');
    await unlock();
    expect(screen.getByRole('alert').textContent).toContain('Veuillez entrer votre code PIN.');
    expect(commandsOf(host)).toEqual([]);
    type('1234');
    await unlock();
    expect(screen.getByRole('alert').textContent).toContain('Erreur lors de la vérification du PIN.');
    expect(screen.queryByText(/Tentatives restantes/)).toBeNull();
    expect((screen.getByPlaceholderText('Code PIN') as HTMLInputElement).value).toBe('1234');
  });

  it('hands the user id on when the PIN is right', async () => {
    const host = installFakeTransport();
    host.answers.set('offline_pin_verify', () => ({ success: true, error: null, userId: 'u1' }));
    const onSuccess = vi.fn();
    render(<PinVerifyDialog onSuccess={onSuccess} />);
    type('2468');
    await unlock();
    expect(onSuccess).toHaveBeenCalledWith('u1');
  });
});

describe('PinSetupDialog', () => {
  const signedIn = { isConnected: true, accessToken: 't', user: { id: 'u1' } };
  function mount(onSuccess = vi.fn()) {
    render(
      <SessionContext.Provider value={{ session: signedIn, setSession: () => {} }}>
        <PinSetupDialog showOnFirstLogin onClose={vi.fn()} onSuccess={onSuccess} />
      </SessionContext.Provider>,
    );
    return onSuccess;
  }
  const fill = (pin: string, confirmation: string) => {
    fireEvent.change(screen.getByLabelText('Code PIN', { selector: 'input' }), { target: { value: pin } });
    fireEvent.change(screen.getByLabelText('Confirmer le code PIN'), { target: { value: confirmation } });
  };
  const configure = () => act(async () => void fireEvent.click(screen.getByRole('button', { name: 'Configurer le PIN' })));

  it('stores the PIN, then turns the offline mode on for 30 days', async () => {
    const host = installFakeTransport();
    host.answers.set('offline_pin_set', () => ({ success: true, error: null, userId: null }));
    host.answers.set('offline_mode_set', () => null);
    const onSuccess = mount();
    fill('2468', '2468');
    await configure();
    expect(host.calls).toEqual([
      { name: 'offline_pin_set', args: { data: { pin: '2468' } } },
      { name: 'offline_mode_set', args: { data: { enabled: true, syncIntervalDays: 30 } } },
    ]);
    expect(onSuccess).toHaveBeenCalled();
  });

  it.each([
    { name: 'a short PIN', pin: '123', answer: null, shown: 'Le code PIN doit contenir au moins 4 chiffres.' },
    { name: 'a refusal without a text', pin: '2468', answer: { success: false, error: '' }, shown: 'Erreur lors de la configuration du PIN.' },
    { name: "the back end's refusal", pin: '2468', answer: { success: false, error: 'Keychain locked' }, shown: 'Keychain locked' },
  ])('shows $name in the dialog', async ({ pin, answer, shown }) => {
    const host = installFakeTransport();
    host.answers.set('offline_pin_set', () => answer);
    const onSuccess = mount();
    fill(pin, pin);
    await configure();
    expect(screen.getByRole('alert').textContent).toContain(shown);
    expect(onSuccess).not.toHaveBeenCalled();
    expect(commandsOf(host)).toEqual(answer ? ['offline_pin_set'] : []);
  });

  it('shows nothing without a signed-in session', () => {
    installFakeTransport();
    render(<PinSetupDialog onClose={vi.fn()} />);
    expect(screen.queryByRole('dialog')).toBeNull();
  });
});
