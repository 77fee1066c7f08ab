import { act, render, renderHook, screen } from '@testing-library/react';
import { describe, expect, it, vi } from 'vitest';
import { hostBridge } from '../bridge/HostBridge.js';
import { installFakeHost } from '../testing/fakeHost.js';
import { Button } from './Button.jsx';
import { joinClassNames } from './joinClassNames.js';
import { PromiseView } from './PromiseView.jsx';
import { useHostData } from './useHostData.js';

describe('joinClassNames', () => {
  it.each([
    [['a', ' b ', '', '  ', 'c'], 'a b c'],
    [[], ''],
    [['btn', undefined, false, 'x'], 'btn x'],
  ])('%j', (list, expected) => {
    expect(joinClassNames(list)).toBe(expected);
  });
});

describe('Button', () => {
  it.each([
    [{}, 'btn flex-nowrap btn-neutral'],
    [{ mode: 'secondary', outline: true }, 'btn flex-nowrap btn-secondary btn-outline'],
    [{ circle: true, block: true, className: ' extra ' }, 'btn flex-nowrap btn-neutral btn-circle btn-block extra'],
  ])('classes for %j', (props, expected) => {
    render(<Button {...props}>Go</Button>);
    expect(screen.getByRole('button', { name: 'Go' }).className).toBe(expected);
  });

  it('places the icon and the fixed width', () => {
    render(
      <Button icon={<i data-testid="icon" />} iconPosition="right" width={206}>
        Go
      </Button>,
    );
    const button = screen.getByRole('button');
    expect(button.lastChild).toBe(screen.getByTestId('icon'));
    expect(button.style.width).toBe('206px');
  });
});

describe('PromiseView', () => {
  it('shows the loading view, then the value', async () => {
    let resolve;
    const promise = new Promise((r) => {
      resolve = r;
    });
    render(<PromiseView promise={promise} onLoad={(value) => <p>{value}</p>} />);
    expect(screen.getByRole('status')).toBeTruthy();
    await act(async () => resolve('loaded'));
    expect(screen.getByText('loaded')).toBeTruthy();
  });

  it('calls an error function with the error', async () => {
    const promise = Promise.reject(new Error('offline'));
    render(<PromiseView promise={promise} onLoad={() => null} errorElement={(error) => <p>{error.message}</p>} />);
    expect(await screen.findByText('offline')).toBeTruthy();
  });
});

describe('useHostData', () => {
  it('starts empty, converts the answer, reloads, and keeps the value when a load fails', async () => {
    const host = installFakeHost(window, {
      answers: { getRecentProjects: [{ name: 'A', path: '/a', date: '1', size: '5', isRecovery: 0, isMissing: 0 }] },
    });
    const { result } = renderHook(() => useHostData(hostBridge.recentProjects));
    expect(result.current[0]).toEqual([]);
    await act(async () => {});
    expect(result.current[0][0]).toMatchObject({ date: 1000, size: 5, isRecovery: false });

    window.hostApp.getRecentProjects = () => Promise.reject(new Error('host busy'));
    const warn = vi.spyOn(console, 'warn').mockImplementation(() => {});
    await act(async () => result.current[2]());
    expect(result.current[0]).toHaveLength(1);
    expect(warn).toHaveBeenCalled();
    expect(host.callsOf('getRecentProjects')).toHaveLength(1);
  });

  it('takes a ready value as it is', () => {
    installFakeHost(window, { only: ['navigate'] });
    const { result } = renderHook(() => useHostData(hostBridge.updates));
    expect(result.current[0]).toEqual([]);
  });
});

describe('PromiseView with a view that throws', () => {
  it('shows the error view for that view only, and the view again for a new promise', async () => {
    installFakeHost(window, {
      answers: { getLocalization: [{ name: 'Loading', resources: [{ id: 1, res: 'Failed' }] }] },
    });
    await hostBridge.getLocalization();
    vi.spyOn(console, 'error').mockImplementation(() => {});
    const show = (items) => (
      <ul>
        {items.map((item) => (
          <li key={item}>{item.title.toUpperCase()}</li>
        ))}
      </ul>
    );
    const bad = Promise.resolve([{ title: { x: 1 } }]);
    const { rerender } = render(
      <div>
        <PromiseView promise={bad} onLoad={show} />
        <p>rest of the page</p>
      </div>,
    );
    expect(await screen.findByText('Failed')).toBeTruthy();
    expect(screen.getByText('rest of the page')).toBeTruthy();
    const good = Promise.resolve([{ title: 'fine' }]);
    rerender(
      <div>
        <PromiseView promise={good} onLoad={(items) => <p>{items[0].title}</p>} />
      </div>,
    );
    expect(await screen.findByText('fine')).toBeTruthy();
  });
});
