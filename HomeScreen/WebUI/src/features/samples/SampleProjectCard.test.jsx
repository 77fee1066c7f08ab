import { act, fireEvent, render, screen, waitFor } from '@testing-library/react';
import { afterEach, describe, expect, it, vi } from 'vitest';
import { hostBridge } from '../../bridge/HostBridge.js';
import { fixtureAnswers } from '../../testing/fixtures.js';
import { installFakeHost } from '../../testing/fakeHost.js';
import SampleProjectCard from './SampleProjectCard.jsx';
import { pictureData } from './pictureData.js';

const serverSample = {
  _id: 21,
  title: 'Riverside Villa Extension',
  size: 1024,
  thumbnail: { url: '/uploads/office.png' },
  SampleFile: [{ download_url: 'https://files.example/office.zip', size: 1536 }],
};
const key = 'example@Riverside Villa Extension';

function setUp(answers = {}) {
  hostBridge.strapiUri = undefined;
  return installFakeHost(window, { answers: fixtureAnswers({ getCMSHostUrl: 'https://cms.example', ...answers }) });
}

async function renderCard(sample) {
  await act(async () => {
    await hostBridge.getLocalization();
  });
  const view = render(<SampleProjectCard sample={sample} />);
  await act(async () => {});
  return view;
}

const push = (type, payload = '') =>
  act(() => {
    hostBridge.onMessage({ key, type, payload });
  });
const button = () => screen.getByRole('button');
const progressBar = () => screen.queryByRole('progressbar');

afterEach(() => {
  hostBridge.languages = undefined;
  vi.unstubAllGlobals();
});

describe('SampleProjectCard', () => {
  it('shows the picture behind the server address, the short title and the size', async () => {
    setUp();
    const { container } = await renderCard(serverSample);
    const image = screen.getByRole('img', { name: 'Riverside Villa Extension' });
    expect(image.getAttribute('src')).toBe('https://cms.example/uploads/office.png');
    expect(image.getAttribute('crossorigin')).toBe('anonymous');
    expect(screen.getByRole('heading').textContent).toBe('Riverside Villa...');
    expect(container.textContent).toContain('1.50 KB');
    expect(container.textContent).not.toContain('Downloaded');
    expect(button().textContent).toBe('Download');
  });

  it('follows the host messages through a download and its progress', async () => {
    setUp();
    await renderCard(serverSample);
    expect(progressBar()).toBeNull();
    await push('started');
    expect(button().textContent).toBe('Downloading');
    expect(button().style.width).toBe('206px');
    for (const value of [10, 55, 100]) {
      await push('updateProgress', String(value));
      expect(progressBar().value).toBe(value);
    }
    await push('success');
    expect(progressBar()).toBeNull();
    expect(button().textContent).toBe('Open');
    expect(screen.getByText(/Downloaded/)).toBeTruthy();
    await push('failed');
    expect(button().textContent).toBe('Download failed');
    fireEvent.mouseEnter(button());
    expect(button().textContent).toBe('Try again');
  });

  it('cancels a running download at once; the later "cancelled" keeps "none"', async () => {
    const fake = setUp();
    await renderCard(serverSample);
    await push('started');
    fireEvent.mouseEnter(button());
    expect(button().textContent).toBe('Cancel download');
    fireEvent.click(button());
    expect(button().textContent).toBe('Download');
    await push('cancelled');
    expect(button().textContent).toBe('Download');
    expect(fake.callsOf('cancelDownloadFile')).toEqual([[key]]);
  });

  it('starts in "success" for a sample with a path and opens it by title', async () => {
    const fake = setUp();
    const { container } = await renderCard({ title: 'Family House', path: '/s/Family House.pln', image: '', size: 0 });
    expect(button().textContent).toBe('Open');
    expect(container.textContent).toContain('0.00 B - Downloaded');
    fireEvent.click(button());
    await act(async () => {});
    expect(fake.callsOf('openExampleProject')).toEqual([['Family House']]);
    expect(fake.callsOf('downloadFile')).toEqual([]);
  });

  // The server's list may come before the host's: the card of a server sample learns later that
  // the host has it.
  it("turns success when the host's copy of a shown sample arrives after the server record", async () => {
    setUp();
    const { rerender } = await renderCard(serverSample);
    expect(button().textContent).toBe('Download');
    rerender(<SampleProjectCard sample={{ ...serverSample, path: '/s/Riverside.pln' }} />);
    await act(async () => {});
    expect(button().textContent).toBe('Open');
  });

  it('downloads with the picture as data, logging first', async () => {
    const fake = setUp();
    vi.stubGlobal(
      'fetch',
      vi.fn(async () => ({ ok: true, blob: async () => new Blob(['png'], { type: 'image/png' }) })),
    );
    await renderCard(serverSample);
    fireEvent.click(button());
    expect(button().textContent).toBe('Downloading');
    await waitFor(() => expect(fake.callsOf('downloadFile')).toHaveLength(1));
    expect(fetch).toHaveBeenCalledWith('https://cms.example/uploads/office.png');
    expect(fake.names().filter((name) => name.startsWith('log') || name === 'downloadFile')).toEqual([
      'logSampleProjectDownload',
      'downloadFile',
    ]);
    expect(fake.callsOf('logSampleProjectDownload')).toEqual([[21, 'Riverside Villa Extension']]);
    // With the size the file's record names, so that an empty or cut-off file fails.
    expect(fake.callsOf('downloadFile')).toEqual([
      ['https://files.example/office.zip', key, 'data:image/png;base64,cG5n', 1536],
    ]);
  });

  it.each([
    ['a sample without a file record', { ...serverSample, SampleFile: [] }, {}],
    ['a host that refuses the download', serverSample, { fail: ['downloadFile'] }],
  ])('shows "failed" for %s', async (_label, sample, hostOptions) => {
    hostBridge.strapiUri = undefined;
    installFakeHost(window, { answers: fixtureAnswers({ getCMSHostUrl: 'https://cms.example' }), ...hostOptions });
    vi.stubGlobal(
      'fetch',
      vi.fn(async () => {
        throw new Error('offline');
      }),
    );
    vi.spyOn(console, 'warn').mockImplementation(() => {});
    await renderCard(sample);
    fireEvent.click(button());
    await waitFor(() => expect(button().textContent).toBe('Download failed'));
  });
});

describe('SampleProjectCard with a newer server record', () => {
  const downloaded = {
    title: 'Riverside Villa Extension',
    path: '/home/user/Samples/Riverside.pln',
    image: '',
    size: 2048,
    modified: Date.UTC(2026, 0, 1),
    update: { ...serverSample, updatedAt: '2026-02-01T00:00:00.000Z' },
  };
  const updateButton = () => screen.queryByRole('button', { name: 'Update available' });
  const openButton = () => screen.getByRole('button', { name: 'Open' });

  it('offers the update, downloads the server record under the same key, and hides the offer after success', async () => {
    const fake = setUp();
    await renderCard(downloaded);
    expect(openButton()).toBeTruthy();
    fireEvent.click(updateButton());
    await waitFor(() => expect(fake.callsOf('downloadFile')).toHaveLength(1));
    expect(fake.callsOf('downloadFile')[0].slice(0, 2)).toEqual(['https://files.example/office.zip', key]);
    expect(fake.callsOf('logSampleProjectDownload')).toEqual([[21, 'Riverside Villa Extension']]);
    expect(updateButton()).toBeNull();
    await push('started');
    await push('updateProgress', '40');
    expect(progressBar().value).toBe(40);
    await push('success');
    expect(openButton()).toBeTruthy();
    expect(updateButton()).toBeNull();
  });

  it('a cancelled or failed update leaves the card as before: open, with the offer to update', async () => {
    const fake = setUp();
    await renderCard(downloaded);
    fireEvent.click(updateButton());
    await push('started');
    fireEvent.click(screen.getByRole('button', { name: /Downloading|Cancel download/ }));
    expect(fake.callsOf('cancelDownloadFile')).toEqual([[key]]);
    await push('cancelled');
    expect(openButton()).toBeTruthy();
    expect(updateButton()).toBeTruthy();

    fireEvent.click(updateButton());
    await push('started');
    await push('failed');
    expect(screen.queryByRole('button', { name: /Download failed|Try again/ })).toBeNull();
    expect(screen.getByText(/Downloaded/)).toBeTruthy();
    expect(updateButton()).toBeTruthy();
    fireEvent.click(openButton());
    await waitFor(() => expect(fake.callsOf('openExampleProject')).toEqual([['Riverside Villa Extension']]));
    expect(fake.callsOf('downloadFile')).toHaveLength(2);
  });

  it('an update that cannot even start leaves the card open with the offer', async () => {
    setUp();
    await renderCard({ ...downloaded, update: { ...downloaded.update, SampleFile: [] } });
    fireEvent.click(updateButton());
    await waitFor(() => expect(openButton()).toBeTruthy());
    expect(updateButton()).toBeTruthy();
  });
});

describe('pictureData', () => {
  const image = { complete: true, naturalWidth: 2, naturalHeight: 2 };
  it.each([
    [
      'the fetched data',
      async () => 'data:image/png;base64,AA',
      () => 'data:image/png;base64,BB',
      'data:image/png;base64,AA',
    ],
    [
      'the canvas when reading fails',
      async () => {
        throw new Error('cors');
      },
      () => 'data:image/png;base64,BB',
      'data:image/png;base64,BB',
    ],
    [
      'the address when both fail',
      async () => {
        throw new Error('cors');
      },
      () => {
        throw new Error('tainted');
      },
      'https://cms.example/a.png',
    ],
  ])('gives %s', async (_label, fetchData, draw, expected) => {
    expect(await pictureData('https://cms.example/a.png', image, { fetchData, draw })).toBe(expected);
  });

  it('passes a data URL on and gives the empty text without a picture', async () => {
    expect(await pictureData('data:image/png;base64,CC', null)).toBe('data:image/png;base64,CC');
    expect(await pictureData(undefined, null)).toBe('');
  });
});
