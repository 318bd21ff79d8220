import { render, screen } from '@testing-library/react';
import { describe, expect, it } from 'vitest';

import { ToolDetailHeader } from './ToolDetailHeader';

const actions = () => screen.queryAllByRole('button').map((button) => button.getAttribute('aria-label') ?? button.textContent);
const noop = () => {};

describe('ToolDetailHeader', () => {
  it('renders nothing in the list', () => {
    const { container } = render(<ToolDetailHeader viewMode="list" title="Forêt" onBack={noop} onEdit={noop} />);
    expect(container.innerHTML).toBe('');
  });

  it.each([
    { name: 'detail, export hidden and delete off: edit alone', props: { viewMode: 'detail', onEdit: noop, onDelete: noop, onExport: noop, showDelete: false }, shown: ['Retour', 'Modifier'] },
    { name: 'detail with every action', props: { viewMode: 'detail', onEdit: noop, onDelete: noop, onExport: noop, showExport: true }, shown: ['Retour', 'Exporter vers la série', 'Modifier', 'Supprimer'] },
    { name: 'edit of a new element', props: { viewMode: 'edit', onCancel: noop, onSave: noop, isNew: true }, shown: ['Retour', 'Annuler', 'Créer'] },
    { name: 'edit of a stored element', props: { viewMode: 'edit', onCancel: noop, onSave: noop }, shown: ['Retour', 'Annuler', 'Enregistrer'] },
  ] as const)('$name', ({ props, shown }) => {
    render(<ToolDetailHeader title="" defaultTitle="Nouvelle section" onBack={noop} {...props} />);
    expect(actions()).toEqual(shown);
    expect(screen.getByRole('heading').textContent).toBe('Nouvelle section');
  });
});
