import { containsMarkup } from './containsMarkup';

export interface RegistrationFields {
  username: string;
  email: string;
  password: string;
  repeatPassword: string;
}

// The first thing wrong with the first registration step, as its key under
// `registerStepOne.error`, or null. The e-mail's form is the service's.
export function registrationProblem({
  username,
  email,
  password,
  repeatPassword,
}: RegistrationFields): 'requiredFields' | 'usernameLength' | 'invalidInput' | 'passwordMismatch' | null {
  const all = [username, password, repeatPassword, email];
  if (all.includes('')) return 'requiredFields';
  if (username.length < 3 || username.length > 50) return 'usernameLength';
  if (all.some(containsMarkup)) return 'invalidInput';
  if (password !== repeatPassword) return 'passwordMismatch';
  return null;
}

// The reset screen's e-mail: something, "@", something, a dot, something.
export const looksLikeEmail = (email: string) => /^[^\s@]+@[^\s@]+\.[^\s@]+$/.test(email);

// `valid` and `message` of a check answer; null for an empty answer.
export function checkAnswerOf(answer: unknown): { valid: boolean; message: string } | null {
  if (answer === null || answer === undefined || answer === '' || typeof answer !== 'object') return null;
  const { valid, message } = answer as { valid?: unknown; message?: unknown };
  return { valid: valid === true, message: typeof message === 'string' ? message : '' };
}
