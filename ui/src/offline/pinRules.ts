// What a PIN field keeps of what is typed: digits only, at most eight.
export const pinDigits = (typed: string) => typed.replace(/\D/g, '').slice(0, 8);

// The first thing wrong with a PIN being chosen, as its catalogue key under
// `offline.pin.errors`, or null.
export function pinSetupProblem(pin: string, confirmation: string): 'tooShort' | 'tooLong' | 'digitsOnly' | 'mismatch' | null {
  if (pin.length < 4) return 'tooShort';
  if (pin.length > 8) return 'tooLong';
  if (!/^\d+$/.test(pin)) return 'digitsOnly';
  if (pin !== confirmation) return 'mismatch';
  return null;
}

// Refused unlocks a dialog allows before it locks itself.
export const unlockAttempts = 3;
