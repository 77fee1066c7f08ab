import { describe, expect, it } from 'vitest';
import { collectionOfQueryPath, MalformedAnswerError, normalizeAnswer } from './normalizeContent.js';

const news = { id: 1, title: 'T', description: 'D', image: 'i.png', link: 'https://n.example/1', isNew: true };

describe('normalizeAnswer', () => {
  it.each([
    ['keeps a good news item', 'news', [news], [news]],
    ['drops what is not an object', 'news/sidebar', [null, 3, 'x', [news], news], [news]],
    ['drops a news item whose title is not a text', 'news/sidebar', [{ ...news, title: { x: 1 } }], []],
    ['drops a news item without a link', 'news', [{ ...news, link: undefined }], []],
    [
      'turns other text fields into texts',
      'news',
      [{ ...news, description: { x: 1 }, image: null, id: '7', isNew: 'yes' }],
      [{ ...news, description: '', image: '', id: 7, isNew: false }],
    ],
    [
      'drops a course without an id or title',
      'online-courses',
      [{ id: 'x', title: 'A' }, { id: 2, title: 5 }, { id: 3 }],
      [{ id: 2, title: '5', description: '', image_url: '', open_url: '' }],
    ],
    [
      'cleans a sample project and keeps the form of its file records',
      'sample-projects',
      [
        {
          title: 'Tower',
          thumbnail: 'x',
          size: '12',
          SampleFile: [null, { download_url: null, size: '5' }, { uploaded_file: 7 }],
        },
      ],
      [
        {
          title: 'Tower',
          _id: 0,
          size: 12,
          thumbnail: undefined,
          SampleFile: [{ download_url: '', size: 5 }, { uploaded_file: { url: '', size: undefined } }],
        },
      ],
    ],
    ['passes other collections unchanged', 'other', { any: 'thing' }, { any: 'thing' }],
  ])('%s', (_label, collection, answer, expected) => {
    expect(normalizeAnswer(collection, answer)).toEqual(expected);
  });

  it.each([null, {}, 'text', 5])('rejects a list collection whose answer is %j', (answer) => {
    expect(() => normalizeAnswer('news', answer)).toThrow(MalformedAnswerError);
  });

  it('finds the collection of a filtered query path', () => {
    expect(collectionOfQueryPath('online-courses/%7B%22skill%22:%22expert%22%7D')).toBe('online-courses');
    expect(collectionOfQueryPath('news/sidebar')).toBe('news/sidebar');
  });
});
