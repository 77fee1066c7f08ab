import { act, fireEvent, render, screen, waitFor } from '@testing-library/react';
import { afterEach, describe, expect, it } from 'vitest';
import { hostBridge } from '../../bridge/HostBridge.js';
import { CourseCard } from '../../pages/learn/CourseCard.jsx';
import { NewsCard, sidePanelPosition } from '../../pages/news/NewsCard.jsx';
import { buildLocalization, fixtureAnswers, fixtureTexts } from '../../testing/fixtures.js';
import { installFakeHost } from '../../testing/fakeHost.js';

const longText = `${'word '.repeat(40)}end`;
const newsItem = { id: 7, title: 'Planora 27', description: longText, image: '', link: 'https://news.example/27' };
const course = {
  id: 3,
  title: 'Modelling basics',
  description: 'Walls.',
  image_url: '',
  open_url: 'https://learn.example/3',
};

async function renderWith(element, texts = fixtureTexts) {
  const host = installFakeHost(window, { answers: fixtureAnswers({ getLocalization: buildLocalization(texts) }) });
  await act(async () => {
    await hostBridge.getLocalization();
  });
  render(element);
  return host;
}

afterEach(() => {
  hostBridge.languages = undefined;
});

// The news and course cards are one card: the same parts, each opening its own item.
const cases = [
  {
    name: 'a new news item',
    element: <NewsCard item={{ ...newsItem, isNew: true }} position={sidePanelPosition} />,
    title: 'Planora 27',
    badge: 'New',
    button: 'Read more',
    calls: [
      ['logOpenNews', [7, 'Planora 27', 1]],
      ['openNews', ['https://news.example/27']],
    ],
  },
  {
    name: 'a news item seen before',
    element: <NewsCard item={newsItem} position={0} />,
    title: 'Planora 27',
    button: 'Read more',
    calls: [
      ['logOpenNews', [7, 'Planora 27', 0]],
      ['openNews', ['https://news.example/27']],
    ],
  },
  {
    name: 'an online course',
    element: <CourseCard course={course} />,
    title: 'Modelling basics',
    button: 'Open course',
    calls: [
      ['logOpenOnlineCourse', [3, 'Modelling basics']],
      ['openOnlineCourse', ['https://learn.example/3']],
    ],
  },
];

describe('ContentCard', () => {
  for (const { name, element, title, badge, button, calls } of cases) {
    it(`${name}: title, picture placeholder, badge and tint only when marked, and its button opens it`, async () => {
      const host = await renderWith(element);
      const card = screen.getByRole('article', { name: title });
      expect(screen.getByRole('heading').textContent).toBe(title);
      expect(screen.getByRole('img', { name: title })).toBeTruthy();
      expect(card.querySelector('.badge')?.textContent).toBe(badge);
      expect(card.classList.contains(badge ? 'bg-secondary/10' : 'bg-card')).toBe(true);
      expect(card.classList.contains(badge ? 'bg-card' : 'bg-secondary/10')).toBe(false);

      fireEvent.click(screen.getByRole('button', { name: button }));
      await waitFor(() => expect(host.callsOf(calls[1][0])).toHaveLength(1));
      for (const [hostFunction, args] of calls) {
        expect(host.callsOf(hostFunction)).toEqual([args]);
      }
    });
  }

  it('shortens a long description at a word and names its button when the host has no text', async () => {
    await renderWith(<NewsCard item={newsItem} position={0} />, { ...fixtureTexts, news_card_more: '' });
    const description = screen.getByRole('article').querySelector('p').textContent;
    expect(description.endsWith('...')).toBe(true);
    expect(description.length).toBeLessThan(longText.length);
    const open = screen.getByRole('button', { name: 'Read more' });
    expect(open.textContent).toBe('');
  });
});
