// The catalogue's keys as types, read from the French files (the reference
// language), so the type checker refuses a key that has no text: in a call,
// in a table of keys (`satisfies TranslationKey[]`) and in a key built from
// parts whose parts are typed. generated/frenchCatalogue.ts lists the files;
// the build writes it again before the type checker runs.
import type { FrenchCatalogue } from './generated/frenchCatalogue';

export { catalogueNamespaces } from './generated/frenchCatalogue';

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
