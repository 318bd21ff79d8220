// The three social sign-in providers: their published authorisation
// endpoints and the query each one is sent, and the reading of the deep
// link the web site sends back.
export type SocialProvider = 'google' | 'facebook' | 'apple';

export const socialProviders: readonly SocialProvider[] = ['facebook', 'google', 'apple'];

// The identifiers registered with each provider are settings of the build.
export const socialClientIds: Record<SocialProvider, string> = {
  google: import.meta.env.VITE_GOOGLE_CLIENT_ID ?? 'velkora-inkarn-desktop.apps.googleusercontent.com',
  facebook: import.meta.env.VITE_FACEBOOK_CLIENT_ID ?? 'velkora-inkarn-desktop',
  apple: import.meta.env.VITE_APPLE_CLIENT_ID ?? 'app.velkora-inkarn.desktop',
};

const endpoints: Record<SocialProvider, string> = {
  google: 'https://accounts.google.com/o/oauth2/v2/auth',
  facebook: 'https://www.facebook.com/v18.0/dialog/oauth',
  apple: 'https://appleid.apple.com/auth/authorize',
};

export const newSocialState = () => `desktop-${crypto.randomUUID()}`;

const encoded = (pairs: [string, string][]) =>
  pairs.map(([key, value]) => `${key}=${encodeURIComponent(value)}`).join('&');

// `baseUrl` is the web site's, ending with "/": its login page forwards the
// provider's answer to the application.
export function authorisationUrl(provider: SocialProvider, state: string, baseUrl: string, clientIds = socialClientIds): string {
  const redirect = `${baseUrl}login?provider=${provider}`;
  const clientId = clientIds[provider];
  const query: Record<SocialProvider, [string, string][]> = {
    google: [
      ['client_id', clientId],
      ['redirect_uri', redirect],
      ['response_type', 'code'],
      ['scope', 'openid email profile'],
      ['access_type', 'offline'],
      ['state', state],
    ],
    facebook: [
      ['client_id', clientId],
      ['redirect_uri', redirect],
      ['scope', 'email'],
      ['response_type', 'code'],
      ['state', state],
    ],
    apple: [
      ['client_id', clientId],
      ['redirect_uri', redirect],
      ['response_type', 'code'],
      ['scope', 'email name'],
      ['response_mode', 'form_post'],
      ['state', state],
    ],
  };
  return `${endpoints[provider]}?${encoded(query[provider])}`;
}

export interface SocialCallback {
  provider: SocialProvider;
  code: string;
  state: string;
}

// The callback when it answers the pending attempt, else null: an unknown
// provider, no code, or a state other than the pending one.
export function acceptedCallback(payload: unknown, pendingState: string | null): SocialCallback | null {
  if (typeof payload !== 'string' || pendingState === null) return null;
  let query: URLSearchParams;
  try {
    query = new URL(payload).searchParams;
  } catch {
    return null;
  }
  const provider = query.get('provider');
  const code = query.get('code');
  const state = query.get('state');
  if (provider !== 'google' && provider !== 'facebook' && provider !== 'apple') return null;
  if (!code || state !== pendingState) return null;
  return { provider, code, state };
}

// What each provider's exchange sends: Google the code alone.
export function exchangeBody({ provider, code, state }: SocialCallback): Record<string, string> {
  return provider === 'google' ? { code } : { code, state };
}
