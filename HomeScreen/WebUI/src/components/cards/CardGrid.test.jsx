import { act, fireEvent, render, screen } from '@testing-library/react';
import { afterEach, describe, expect, it, vi } from 'vitest';
import CardGrid from './CardGrid.jsx';
import MoreCard from './MoreCard.jsx';
import { cardWidthFor, fittingColumns } from './useCardWidth.js';

const cards = (n) => Array.from({ length: n }, (_, i) => <p key={i}>card {i}</p>);
const shown = (container) => [...container.firstChild.children].map((cell) => cell.textContent);

function setWindowWidth(width) {
  vi.spyOn(window, 'innerWidth', 'get').mockReturnValue(width);
  act(() => {
    window.dispatchEvent(new Event('resize'));
  });
}

afterEach(() => {
  vi.restoreAllMocks();
});

describe('card grid sizes', () => {
  it.each([
    [800, 230],
    [1440, 230],
    [1441, 275],
    [1625, 275],
    [1626, 320],
    [2560, 320],
  ])('window %i px wide gives %i px cards', (windowWidth, cardWidth) => {
    expect(cardWidthFor(windowWidth)).toBe(cardWidth);
  });

  it.each([
    // 1000 / 230 = 4, but four cards and three gaps of 32 need 1016 px: three fit.
    [1000, 230, 3],
    [1016, 230, 4],
    [200, 230, 1],
    [1196, 275, 4],
    [1195, 275, 3],
  ])('%i px hold %i px cards in %i columns', (width, cardWidth, columns) => {
    expect(fittingColumns(width, cardWidth)).toBe(columns);
  });
});

describe('CardGrid', () => {
  it('shows every child and wraps without a column count', () => {
    const { container } = render(<CardGrid more={<p>more</p>}>{cards(7)}</CardGrid>);
    expect(shown(container)).toHaveLength(8);
    expect(container.firstChild.style.gridTemplateColumns).toBe('repeat(auto-fill, 230px)');
    expect(container.firstChild.style.gap).toBe('32px');
  });

  it('keeps "more" last in one row, recounting on resize', () => {
    vi.spyOn(HTMLElement.prototype, 'clientWidth', 'get').mockImplementation(function width() {
      return window.innerWidth - 100;
    });
    setWindowWidth(1116);
    const { container } = render(
      <CardGrid columns more={<p>more</p>}>
        {cards(6)}
      </CardGrid>,
    );
    // 1016 px: four columns, three cards and "more".
    expect(shown(container)).toEqual(['card 0', 'card 1', 'card 2', 'more']);
    setWindowWidth(700);
    expect(shown(container)).toEqual(['card 0', 'more']);
    setWindowWidth(300);
    expect(shown(container)).toEqual(['more']);
  });

  it('shows all children until its width is known, and takes a fixed number', () => {
    const unknown = render(
      <CardGrid columns more={<p>more</p>}>
        {cards(4)}
      </CardGrid>,
    );
    expect(shown(unknown.container)).toHaveLength(5);
    const fixed = render(
      <CardGrid columns={3} more={<p>more</p>}>
        {cards(4)}
      </CardGrid>,
    );
    expect(shown(fixed.container)).toEqual(['card 0', 'card 1', 'more']);
  });
});

describe('MoreCard', () => {
  it('is a named button, also without a host text', () => {
    const onClick = vi.fn();
    render(
      <>
        <MoreCard label="More courses" description="On the web." onClick={onClick} />
        <MoreCard label="" />
      </>,
    );
    fireEvent.click(screen.getByRole('button', { name: /More courses/ }));
    expect(onClick).toHaveBeenCalledTimes(1);
    expect(screen.getByRole('button', { name: 'More' })).toBeTruthy();
  });
});
