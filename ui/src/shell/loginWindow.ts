// Moving the user between the `main` window and the `login` window.
import { removeToken } from '../commands';
import { createWindow, currentWindow, emit, getWindow, listen, openUrl, type WindowOptions } from '../platform';
import { page } from './page';

export const loginWindowOptions: WindowOptions = {
  label: 'login',
  url: '/login/login/',
  title: 'Velkora - Connexion',
  width: 500,
  height: 900,
  resizable: false,
  center: true,
  decorations: true,
};

// Set while this page is opening the sign-in window, so that overlapping
// calls open one window.
let opening = false;


// Opens (or focuses) the sign-in window and hides the window of this page.
// A creation the shell refuses hides nothing; a later call tries again.
export async function openLoginWindow(): Promise<void> {
  if (opening) return;
  opening = true;
  try {
    const existing = await getWindow('login');
    if (existing) {
      await existing.focus();
      await currentWindow().hide();
      return;
    }
    try {
      await createWindow(loginWindowOptions);
    } catch {
      return;
    }
    await currentWindow().hide();
  } finally {
    opening = false;
  }
}

// After a sign-in or an offline unlock. In the sign-in window: bring `main`
// back, tell every page, and close; elsewhere: start this page again.
export async function onAuthSuccess(): Promise<void> {
  const here = currentWindow();
  if (here.label !== 'login') {
    page.reload();
    return;
  }
  const main = await getWindow('main');
  if (main) {
    await main.show();
    await main.focus();
    page.signInAnnounced = true;
    await emit('auth-success');
  }
  await here.close();
}

export async function logoutAndOpenLogin(): Promise<void> {
  await removeToken();
  await openLoginWindow();
}

// Opens an address with the system's default handler (the browser).
export function openExternal(url: string): Promise<void> {
  return openUrl(url);
}

// Every page starts again when a sign-in succeeded in another window.
export function reloadOnAuthSuccess(): () => void {
  return listen('auth-success', () => {
    if (!page.signInAnnounced) page.reload();
  });
}
