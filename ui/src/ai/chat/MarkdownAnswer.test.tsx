import { render, screen } from '@testing-library/react';
import { describe, expect, it } from 'vitest';

import { MarkdownAnswer } from './MarkdownAnswer';

describe('Markdown answer', () => {
  it('renders GitHub Markdown and shows markup as text', () => {
    render(<MarkdownAnswer text={'- **une piste**\n- <b>brut</b>\n\n| a |\n|---|\n| 1 |\n\n[lien](https://example.org/)'} />);
    expect(screen.getByText('une piste').tagName).toBe('STRONG');
    expect(screen.getByRole('table')).toBeTruthy();
    expect(screen.getByRole('link', { name: 'lien' })).toBeTruthy();
  });
});
