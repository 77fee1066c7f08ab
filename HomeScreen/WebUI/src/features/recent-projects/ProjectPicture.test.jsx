import { act, fireEvent, render } from '@testing-library/react';
import { afterEach, describe, expect, it, vi } from 'vitest';
import { ProjectPicture } from './ProjectPicture.jsx';

const source = (container) => container.querySelector('img')?.getAttribute('src');

describe('ProjectPicture', () => {
  afterEach(() => vi.useRealTimers());

  it('cycles the plan images once a second while hovered and keeps the shown one on leave', () => {
    vi.useFakeTimers();
    const project = { thumbnail: 'thumb', planImages: ['a', 'b', 'c'] };
    const { container } = render(<ProjectPicture project={project} />);
    const picture = container.firstChild;
    expect(source(container)).toBe('a');
    fireEvent.pointerEnter(picture);
    act(() => vi.advanceTimersByTime(999));
    expect(source(container)).toBe('a');
    act(() => vi.advanceTimersByTime(1));
    expect(source(container)).toBe('b');
    act(() => vi.advanceTimersByTime(2000));
    expect(source(container)).toBe('a');
    act(() => vi.advanceTimersByTime(1000));
    fireEvent.pointerLeave(picture);
    act(() => vi.advanceTimersByTime(5000));
    expect(source(container)).toBe('b');
    expect(container.querySelector('img').getAttribute('loading')).toBe('lazy');
  });

  it.each([
    ['the thumbnail without plan images', { thumbnail: 'thumb', planImages: [] }, 'thumb'],
    ['nothing without any picture', { thumbnail: '', planImages: [] }, undefined],
  ])('shows %s, and a single picture does not cycle', (_label, project, expected) => {
    vi.useFakeTimers();
    const { container } = render(<ProjectPicture project={project} />);
    fireEvent.pointerEnter(container.firstChild);
    act(() => vi.advanceTimersByTime(3000));
    expect(source(container)).toBe(expected);
  });
});
