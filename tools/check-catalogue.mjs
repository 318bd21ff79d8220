#!/usr/bin/env node
// Checks the interface's text catalogue: every language has the same
// namespaces, keys and placeholders as French, every text is a non-empty
// string, and every key the interface's code looks up exists.
//
//   node tools/check-catalogue.mjs [localesDir] [sourceDir]
import { readdir, readFile } from 'node:fs/promises';
import { basename, extname, join, relative } from 'node:path';
import { fileURLToPath } from 'node:url';

export const REFERENCE_LANGUAGE = 'fr';
const SOURCE_EXTENSIONS = new Set(['.ts', '.tsx', '.js', '.jsx', '.mjs']);
const PLACEHOLDER = /\{\{\s*([A-Za-z0-9_]+)\s*\}\}/g;

// { fr: { common: {...}, ... }, en: {...} }, one JSON file per namespace.
export async function loadCatalogue(localesDir) {
  const catalogue = {};
  const problems = [];
  for (const language of (await readdir(localesDir, { withFileTypes: true })).filter((e) => e.isDirectory()).map((e) => e.name).sort()) {
    catalogue[language] = {};
    for (const file of (await readdir(join(localesDir, language))).filter((name) => name.endsWith('.json')).sort()) {
      const path = join(localesDir, language, file);
      try {
        const tree = JSON.parse(await readFile(path, 'utf8'));
        if (tree === null || typeof tree !== 'object' || Array.isArray(tree)) throw new Error('not an object');
        catalogue[language][basename(file, '.json')] = tree;
      } catch (error) {
        problems.push(`${language}/${file}: unreadable (${error.message})`);
      }
    }
  }
  return { catalogue, problems };
}

// Every leaf as [dotted key, value], the namespace first.
export function flatten(namespaces) {
  const leaves = new Map();
  const walk = (node, path) => {
    if (node !== null && typeof node === 'object' && !Array.isArray(node)) {
      for (const [key, child] of Object.entries(node)) walk(child, [...path, key]);
    } else {
      leaves.set(path.join('.'), node);
    }
  };
  for (const [namespace, tree] of Object.entries(namespaces)) walk(tree, [namespace]);
  return leaves;
}

function placeholders(text) {
  return [...new Set([...text.matchAll(PLACEHOLDER)].map((m) => m[1]))].sort().join(',');
}

export function compareLanguages(catalogue) {
  const problems = [];
  const reference = catalogue[REFERENCE_LANGUAGE];
  if (!reference) return [`no ${REFERENCE_LANGUAGE} catalogue`];
  const referenceLeaves = flatten(reference);
  for (const [language, namespaces] of Object.entries(catalogue)) {
    const leaves = flatten(namespaces);
    for (const [key, value] of leaves) {
      if (typeof value !== 'string' || value.trim() === '') problems.push(`${language}: ${key} is not a non-empty text`);
    }
    if (language === REFERENCE_LANGUAGE) continue;
    for (const namespace of Object.keys(reference)) if (!(namespace in namespaces)) problems.push(`${language}: namespace ${namespace} is missing`);
    for (const namespace of Object.keys(namespaces)) if (!(namespace in reference)) problems.push(`${language}: namespace ${namespace} has no ${REFERENCE_LANGUAGE} file`);
    for (const [key, value] of referenceLeaves) {
      if (!leaves.has(key)) problems.push(`${language}: ${key} is missing`);
      else if (typeof value === 'string' && typeof leaves.get(key) === 'string' && placeholders(value) !== placeholders(leaves.get(key))) {
        problems.push(`${language}: ${key} has placeholders {${placeholders(leaves.get(key))}} where ${REFERENCE_LANGUAGE} has {${placeholders(value)}}`);
      }
    }
    for (const key of leaves.keys()) if (!referenceLeaves.has(key) && key.split('.')[0] in reference) problems.push(`${language}: ${key} has no ${REFERENCE_LANGUAGE} text`);
  }
  return problems;
}

// Keys looked up with a literal: `const t = useTranslations('ns')` binds `t`
// to the namespace, then `t('key')` uses "ns.key"; without a namespace the
// literal is the whole key. Keys built at run time cannot be checked here.
export function keysUsedIn(source) {
  const used = [];
  const bindings = new Map();
  const binding = /\b(?:const|let|var)\s+([A-Za-z_$][\w$]*)\s*=\s*useTranslations\(\s*(?:(['"`])([^'"`]*)\2)?\s*\)/g;
  for (const match of source.matchAll(binding)) bindings.set(match[1], match[3] ?? '');
  for (const [name, namespace] of bindings) {
    const call = new RegExp(`(?<![\\w$.])${name.replace(/\$/g, '\\$')}\\(\\s*(['"\`])((?:(?!\\1)[^\\\\$])*)\\1`, 'g');
    for (const match of source.matchAll(call)) used.push(namespace === '' ? match[2] : `${namespace}.${match[2]}`);
  }
  return used;
}

async function sourceFiles(dir) {
  const files = [];
  for (const entry of await readdir(dir, { withFileTypes: true }).catch(() => [])) {
    const path = join(dir, entry.name);
    if (entry.isDirectory()) {
      if (entry.name !== 'node_modules' && entry.name !== 'locales') files.push(...(await sourceFiles(path)));
    } else if (SOURCE_EXTENSIONS.has(extname(entry.name)) && !/\.test\.[jt]sx?$/.test(entry.name)) {
      files.push(path);
    }
  }
  return files;
}

export async function checkUsedKeys(catalogue, sourceDir) {
  const problems = [];
  const known = Object.fromEntries(Object.entries(catalogue).map(([language, namespaces]) => [language, flatten(namespaces)]));
  for (const file of await sourceFiles(sourceDir)) {
    for (const key of keysUsedIn(await readFile(file, 'utf8'))) {
      for (const [language, leaves] of Object.entries(known)) {
        if (typeof leaves.get(key) !== 'string') problems.push(`${relative(sourceDir, file)}: ${key} has no ${language} text`);
      }
    }
  }
  return problems;
}

export async function checkCatalogue(localesDir, sourceDir) {
  const { catalogue, problems } = await loadCatalogue(localesDir);
  return [...problems, ...compareLanguages(catalogue), ...(await checkUsedKeys(catalogue, sourceDir))];
}

if (process.argv[1] === fileURLToPath(import.meta.url)) {
  const ui = fileURLToPath(new URL('../ui/src/', import.meta.url));
  const [localesDir = join(ui, 'i18n', 'locales'), sourceDir = ui] = process.argv.slice(2);
  const problems = await checkCatalogue(localesDir, sourceDir);
  for (const problem of problems) console.error(problem);
  if (problems.length > 0) {
    console.error(`text catalogue: ${problems.length} problem(s)`);
    process.exit(1);
  }
  console.log('text catalogue: every language matches, every key used exists');
}
