import { defineConfig } from 'vitest/config';
import react from '@vitejs/plugin-react';
import tailwindcss from '@tailwindcss/vite';

// The build output (dist/) is compressed into the executable, which serves
// it from memory under a content security policy that admits no inline
// script: everything must come out as files.
export default defineConfig({
  plugins: [react(), tailwindcss()],
  server: { port: 4000, strictPort: true },
  build: {
    outDir: 'dist',
    emptyOutDir: true,
    assetsInlineLimit: 0,
  },
  test: {
    environment: 'jsdom',
    include: ['src/**/*.test.{ts,tsx}'],
    setupFiles: ['src/test-setup.ts'],
    // The screens' tests type and click through jsdom: seconds each on a
    // loaded or 2-core machine, where the default 5 s fails sound tests.
    testTimeout: 20_000,
  },
});
