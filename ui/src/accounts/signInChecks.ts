import { containsMarkup } from './containsMarkup';

// The first thing wrong with a sign-in form, as its catalogue key under
// `loginForm.error`, or null when it may be sent.
export function signInProblem(
  email: string,
  password: string,
): 'emailRequired' | 'passwordRequired' | 'emailLength' | 'emailInvalidChars' | null {
  if (email === '') return 'emailRequired';
  if (password === '') return 'passwordRequired';
  if (email.length < 5 || email.length > 100) return 'emailLength';
  if (containsMarkup(email) || containsMarkup(password)) return 'emailInvalidChars';
  return null;
}

// What the second-factor fields keep of what is typed.
export const authenticatorCode = (typed: string) => typed.replace(/\D/g, '').slice(0, 6);
export const recoveryCode = (typed: string) => typed.toUpperCase().slice(0, 9);

// An answer of `login` that asks for the second factor.
export function pendingTokenOf(answer: unknown): string | null {
  if (answer === null || typeof answer !== 'object') return null;
  const { requiresTwoFactor, pendingToken } = answer as { requiresTwoFactor?: unknown; pendingToken?: unknown };
  return requiresTwoFactor === true && typeof pendingToken === 'string' ? pendingToken : null;
}

// An answer is empty when it is null, undefined or the empty text.
export const isEmptyAnswer = (answer: unknown) => answer === null || answer === undefined || answer === '';
