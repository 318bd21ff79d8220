import { fileURLToPath } from 'node:url';

export const repoRoot = fileURLToPath(new URL('../../', import.meta.url));
export const programPath = fileURLToPath(new URL('../../build/velkora-inkarn', import.meta.url));
export const artifactsDir = fileURLToPath(new URL('../artifacts/', import.meta.url));
export const chromiumPath = process.env.VELKORA_CHROMIUM ?? '/usr/bin/chromium';
