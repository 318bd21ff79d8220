// The catalogue's keys as types, read from the French files (the reference
// language), so the type checker refuses a key that has no text: in a call,
// in a table of keys (`satisfies TranslationKey[]`) and in a key built from
// parts whose parts are typed. A new namespace file is added here (a test
// compares this list with the files).
import type aboutEditors from './locales/fr/aboutEditors.json';
import type changelog from './locales/fr/changelog.json';
import type chapterVersions from './locales/fr/chapterVersions.json';
import type common from './locales/fr/common.json';
import type composerRightBar from './locales/fr/composerRightBar.json';
import type controllerBar from './locales/fr/controllerBar.json';
import type errors from './locales/fr/errors.json';
import type feedback from './locales/fr/feedback.json';
import type homePage from './locales/fr/homePage.json';
import type inkarnLeftBar from './locales/fr/inkarnLeftBar.json';
import type inkarnTopBar from './locales/fr/inkarnTopBar.json';
import type loginForm from './locales/fr/loginForm.json';
import type loginPage from './locales/fr/loginPage.json';
import type migration from './locales/fr/migration.json';
import type offline from './locales/fr/offline.json';
import type registerPage from './locales/fr/registerPage.json';
import type registerStepOne from './locales/fr/registerStepOne.json';
import type registerStepTwo from './locales/fr/registerStepTwo.json';
import type resetPassword from './locales/fr/resetPassword.json';
import type socialForm from './locales/fr/socialForm.json';
import type terms from './locales/fr/terms.json';
import type userMenu from './locales/fr/userMenu.json';

interface FrenchCatalogue {
  aboutEditors: typeof aboutEditors;
  changelog: typeof changelog;
  chapterVersions: typeof chapterVersions;
  common: typeof common;
  composerRightBar: typeof composerRightBar;
  controllerBar: typeof controllerBar;
  errors: typeof errors;
  feedback: typeof feedback;
  homePage: typeof homePage;
  inkarnLeftBar: typeof inkarnLeftBar;
  inkarnTopBar: typeof inkarnTopBar;
  loginForm: typeof loginForm;
  loginPage: typeof loginPage;
  migration: typeof migration;
  offline: typeof offline;
  registerPage: typeof registerPage;
  registerStepOne: typeof registerStepOne;
  registerStepTwo: typeof registerStepTwo;
  resetPassword: typeof resetPassword;
  socialForm: typeof socialForm;
  terms: typeof terms;
  userMenu: typeof userMenu;
}

export const catalogueNamespaces = [
  'aboutEditors',
  'changelog',
  'chapterVersions',
  'common',
  'composerRightBar',
  'controllerBar',
  'errors',
  'feedback',
  'homePage',
  'inkarnLeftBar',
  'inkarnTopBar',
  'loginForm',
  'loginPage',
  'migration',
  'offline',
  'registerPage',
  'registerStepOne',
  'registerStepTwo',
  'resetPassword',
  'socialForm',
  'terms',
  'userMenu',
] as const;

// "a.b.c" for every text of the tree; a plural's forms ("x_one", "x_other")
// also answer to the key without the suffix, which the count resolves.
type Leaves<T, P extends string = ''> = {
  [K in keyof T & string]: T[K] extends string
    ? `${P}${K}` | (K extends `${infer Base}_other` ? `${P}${Base}` : never)
    : Leaves<T[K], `${P}${K}.`>;
}[keyof T & string];

// "a" and "a.b" for every branch of the tree: what a look-up can be bound to.
type Branches<T, P extends string = ''> = {
  [K in keyof T & string]: T[K] extends string ? never : `${P}${K}` | Branches<T[K], `${P}${K}.`>;
}[keyof T & string];

export type TranslationKey = Leaves<FrenchCatalogue>;
export type TranslationBranch = Branches<FrenchCatalogue>;

// The keys under a branch, without the branch: KeyUnder<'offline.pin'> holds
// "verify.title" for "offline.pin.verify.title".
export type KeyUnder<B extends TranslationBranch> = TranslationKey extends infer K
  ? K extends `${B}.${infer Rest}`
    ? Rest
    : never
  : never;
