import { fireEvent, render, screen } from '@testing-library/react';
import { describe, expect, it } from 'vitest';
import { CardPicture } from './CardPicture.jsx';

describe('CardPicture', () => {
  it('shows the picture, the placeholder when there is none, and the placeholder when it fails to load', () => {
    const { rerender } = render(<CardPicture source="http://127.0.0.1:1/a.png" title="Planora 27" />);
    const picture = screen.getByRole('img', { name: 'Planora 27' });
    expect(picture.tagName).toBe('IMG');

    fireEvent.error(picture);
    expect(screen.getByRole('img', { name: 'Planora 27' }).tagName).toBe('SPAN');

    // A new address gets a new try.
    rerender(<CardPicture source="http://127.0.0.1:1/b.png" title="Planora 27" />);
    expect(screen.getByRole('img', { name: 'Planora 27' }).tagName).toBe('IMG');

    rerender(<CardPicture source="" title="Planora 27" />);
    expect(screen.getByRole('img', { name: 'Planora 27' }).tagName).toBe('SPAN');
  });
});
