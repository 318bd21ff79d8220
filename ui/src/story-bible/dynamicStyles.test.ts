import { beforeEach, describe, expect, it, vi } from 'vitest';

// jsdom has no constructed style sheets: a recording one stands in, so the
// tests read the very rules the page would get.
class RecordingSheet {
  cssRules: string[] = [];
  insertRule(rule: string, index = 0) {
    this.cssRules.splice(index, 0, rule);
    return index;
  }
}

let sheets: RecordingSheet[] = [];

async function freshModule() {
  vi.resetModules();
  sheets = [];
  vi.stubGlobal('CSSStyleSheet', RecordingSheet);
  Object.defineProperty(document, 'adoptedStyleSheets', {
    configurable: true,
    get: () => sheets,
    set: (value: RecordingSheet[]) => {
      sheets = value;
    },
  });
  return import('./dynamicStyles');
}

const rules = () => sheets.flatMap((sheet) => sheet.cssRules);

describe('dynamicStyles', () => {
  let styles: Awaited<ReturnType<typeof freshModule>>;
  beforeEach(async () => {
    styles = await freshModule();
  });

  it('makes each class once, its rule appended to one adopted sheet', () => {
    expect(styles.dynamicBgClass('#51AE84')).toBe('dyn-bg-51AE84');
    expect(styles.dynamicBgClass('#51AE84')).toBe('dyn-bg-51AE84');
    expect(styles.dynamicTextClass('var(--color-text-primary)')).toBe('dyn-text-varcolortextprimary');
    expect(styles.dynamicBgAlphaClass('#3F51B5', '33')).toBe('dyn-bg-3F51B5-33');
    expect(styles.dynamicBorderAlphaClass('#3F51B5', '80')).toBe('dyn-border-3F51B5-80');
    expect(styles.dynamicBorderLeftClass('#EF5350')).toBe('dyn-bl-EF5350');
    expect(sheets).toHaveLength(1);
    expect(rules()).toEqual([
      '.dyn-bg-51AE84 { background-color: #51AE84; }',
      '.dyn-text-varcolortextprimary { color: var(--color-text-primary); }',
      '.dyn-bg-3F51B5-33 { background-color: #3F51B533; }',
      '.dyn-border-3F51B5-80 { border-color: #3F51B580; }',
      '.dyn-bl-EF5350 { border-left: 3px solid #EF5350; }',
    ]);
  });

  it.each([
    'red; } body { display: none',
    'url(https://x.test/a.png)',
    'var(--a) !important',
    'expression(alert(1))',
    '#51AE8',
    'vert',
    '',
  ])('gives the default colour for %j, which never reaches the sheet', (hostile) => {
    expect(styles.dynamicBgClass(hostile)).toBe('dyn-bg-varcolorprimary');
    expect(styles.dynamicTextClass(hostile)).toBe('dyn-text-varcolorprimary');
    styles.dynamicBgAlphaClass(hostile, '33');
    styles.dynamicBorderAlphaClass(hostile, '33');
    styles.dynamicBorderLeftClass(hostile);
    expect(styles.dynamicBackgroundClass(hostile)).toBeNull();
    for (const rule of rules()) {
      if (hostile) expect(rule).not.toContain(hostile);
      expect(rule).toMatch(/^\.dyn-[a-z]+-[A-Za-z0-9-]+ \{ [a-z-]+: [^;{}]+; \}$/);
    }
  });

  it('takes only two hex digits as alpha and a small pixel width', () => {
    expect(styles.dynamicBgAlphaClass('#3F51B5', '3; color: red')).toBe('dyn-bg-varcolorprimary');
    expect(styles.dynamicBorderLeftClass('#3F51B5', '1px; color: red')).toBe('dyn-bl-3F51B5');
    expect(rules().join('\n')).not.toContain('color: red');
  });
});

describe('tagTextColor', () => {
  it.each([
    ['#FFA726', 'var(--color-darkest-background)'],
    ['#51AE84', 'var(--color-darkest-background)'],
    ['#3F51B5', 'var(--color-text-primary)'],
    ['#2196F3', 'var(--color-text-primary)'],
    ['var(--color-primary)', 'var(--color-text-primary)'],
    ['#FFF', 'var(--color-text-primary)'],
    [undefined, 'var(--color-text-primary)'],
  ])('%s gives %s', async (colour, text) => {
    const { tagTextColor } = await freshModule();
    expect(tagTextColor(colour)).toBe(text);
  });
});
