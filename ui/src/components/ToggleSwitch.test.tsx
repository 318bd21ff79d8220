import { fireEvent, render, screen } from '@testing-library/react';
import { describe, expect, it, vi } from 'vitest';

import { ToggleSwitch } from './ToggleSwitch';

describe('ToggleSwitch', () => {
  it.each([
    { checked: false, asks: true },
    { checked: true, asks: false },
  ])('showing $checked, a click asks for $asks', ({ checked, asks }) => {
    const onChange = vi.fn();
    render(<ToggleSwitch checked={checked} onChange={onChange} label="Personnages" />);
    const toggle = screen.getByRole('switch', { name: 'Personnages' });
    expect(toggle.getAttribute('aria-checked')).toBe(String(checked));
    fireEvent.click(toggle);
    expect(onChange).toHaveBeenCalledExactlyOnceWith(asks);
  });

  it('disabled, is dimmed and ignores clicks', () => {
    const onChange = vi.fn();
    render(<ToggleSwitch checked onChange={onChange} disabled />);
    const toggle = screen.getByRole('switch');
    fireEvent.click(toggle);
    expect(onChange).not.toHaveBeenCalled();
    expect(toggle.className).toContain('opacity-50');
  });
});
