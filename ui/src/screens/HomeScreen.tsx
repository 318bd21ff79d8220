import { useTranslations } from '../i18n/useTranslations';
import { useSession } from '../session/SessionContext';

// The home route. The book and series lists, search and creation take
// this place with the books' screens.
export function HomeScreen() {
  const t = useTranslations('homePage');
  const { session } = useSession();
  return (
    <section className="flex h-full flex-col items-center justify-center gap-4 px-8 text-center">
      <img src="/velkora-logo-ico-only.png" alt="" width={72} height={72} className="h-18 w-18 opacity-90" />
      <h1 className="font-display text-3xl text-text-primary">{t('guide.welcome', { name: session.user?.username ?? '' })}</h1>
      <p className="max-w-xl text-text-secondary">{t('home.subtitle')}</p>
    </section>
  );
}
