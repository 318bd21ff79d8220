// The application's windows, addressed by label. In the native host they are
// real windows; in serve mode the browser tab stands for the window its
// path belongs to, so looking up, creating and closing move that tab.
import { shellCall } from './invoke';
import { transport } from './transport';

export interface WindowOptions {
  label: string;
  // A path of the application's own origin, such as "/login/login/".
  url: string;
  title: string;
  width: number;
  height: number;
  resizable: boolean;
  center: boolean;
  decorations: boolean;
}

export interface AppWindow {
  readonly label: string;
  show(): Promise<void>;
  hide(): Promise<void>;
  focus(): Promise<void>;
  close(): Promise<void>;
}

function nativeWindow(label: string): AppWindow {
  return {
    label,
    show: () => shellCall('window.show', { label }),
    hide: () => shellCall('window.hide', { label }),
    focus: () => shellCall('window.focus', { label }),
    close: () => shellCall('window.close', { label }),
  };
}

function tabWindow(label: string): AppWindow {
  const done = () => Promise.resolve();
  return {
    label,
    show: done,
    hide: done,
    focus: done,
    // Closing the sign-in window returns the tab to the main window.
    close: async () => {
      if (label !== 'main' && transport().windowLabel === label) window.location.assign('/');
    },
  };
}

export function currentWindow(): AppWindow {
  const host = transport();
  return host.kind === 'native' ? nativeWindow(host.windowLabel) : tabWindow(host.windowLabel);
}

// The window with that label, or null when none is open.
export async function getWindow(label: string): Promise<AppWindow | null> {
  const host = transport();
  if (host.kind === 'native') {
    const labels = await shellCall<string[]>('window.list');
    return labels.includes(label) ? nativeWindow(label) : null;
  }
  return label === 'main' || host.windowLabel === label ? tabWindow(label) : null;
}

// Opens a new window; resolves once the shell has created it, rejects with
// the shell's error text when it could not.
export async function createWindow(options: WindowOptions): Promise<AppWindow> {
  const host = transport();
  if (host.kind === 'native') {
    await shellCall('window.create', { ...options });
    return nativeWindow(options.label);
  }
  window.location.assign(options.url);
  return tabWindow(options.label);
}
