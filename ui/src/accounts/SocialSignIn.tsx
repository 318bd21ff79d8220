import { useEffect, useRef } from 'react';

import { useAlerts } from '../alerts/AlertContext';
import { apiPostPublic } from '../api';
import { appSettings } from '../app/appSettings';
import { setToken } from '../commands';
import { useLang } from '../i18n/LangContext';
import { useTranslations } from '../i18n/useTranslations';
import { listen } from '../platform';
import { onAuthSuccess, openExternal } from '../shell/loginWindow';
import { ProviderLogo } from './ProviderLogo';
import { acceptedCallback, authorisationUrl, exchangeBody, newSocialState, socialProviders, type SocialProvider } from './socialProviders';
import { isEmptyAnswer } from './signInChecks';

const looks: Record<SocialProvider, { label: string; className: string }> = {
  facebook: { label: 'Login with Facebook', className: 'bg-[#1877F2] hover:brightness-110' },
  google: { label: 'Login with Google', className: 'bg-white hover:bg-gray-100' },
  apple: { label: 'Login with Apple', className: 'bg-black hover:bg-neutral-800' },
};

export const socialButtonClass =
  'flex h-12 w-12 cursor-pointer items-center justify-center rounded-xl border border-secondary shadow-md transition-all duration-200 hover:-translate-y-0.5';

// The three provider buttons. The state of the latest attempt lives only
// here, so leaving or reloading the screen forgets it; the first callback
// that carries it consumes it.
export function SocialSignIn() {
  const t = useTranslations('socialForm');
  const { errorMessage } = useAlerts();
  const { lang } = useLang();
  const pendingState = useRef<string | null>(null);
  const current = useRef({ lang, errorMessage, t });
  current.current = { lang, errorMessage, t };

  useEffect(
    () =>
      listen('oauth-callback', (payload) => {
        const callback = acceptedCallback(payload, pendingState.current);
        if (!callback) return;
        pendingState.current = null;
        const { lang: language, errorMessage: fail, t: say } = current.current;
        apiPostPublic(`auth/${callback.provider}`, exchangeBody(callback), language)
          .then(async (answer) => {
            if (isEmptyAnswer(answer) || typeof answer !== 'string') throw new Error('empty answer');
            await setToken(answer);
            await onAuthSuccess();
          })
          .catch(() => fail(say('error.connection')));
      }),
    [],
  );

  const start = (provider: SocialProvider) => {
    const state = newSocialState();
    pendingState.current = state;
    openExternal(authorisationUrl(provider, state, appSettings.baseUrl)).catch(() => errorMessage(t('error.connection')));
  };

  return (
    <>
      {socialProviders.map((provider) => (
        <button key={provider} type="button" aria-label={looks[provider].label} onClick={() => start(provider)} className={`${socialButtonClass} ${looks[provider].className}`}>
          <ProviderLogo provider={provider} />
        </button>
      ))}
    </>
  );
}
