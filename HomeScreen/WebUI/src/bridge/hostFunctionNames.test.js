import { readdirSync, readFileSync, statSync } from 'node:fs';
import { join } from 'node:path';
import { describe, expect, it } from 'vitest';
import { hostFunctions } from './hostFunctions.js';

// Every source file of the app outside tests and the generated contract.
function appSources(folder) {
  return readdirSync(folder).flatMap((name) => {
    const path = join(folder, name);
    if (statSync(path).isDirectory()) {
      return appSources(path);
    }
    return /\.jsx?$/.test(name) && !/\.test\.jsx?$/.test(name) && name !== 'hostFunctions.js' ? [path] : [];
  });
}

describe('HostFunction names', () => {
  // A function renamed or dropped in the contract must not leave a call to `undefined`, which
  // the bridge would answer with nothing.
  it('names only functions the contract declares', () => {
    const source = join(import.meta.dirname, '..');
    const used = appSources(source).flatMap((path) =>
      [...readFileSync(path, 'utf8').matchAll(/HostFunction\.(\w+)/g)].map((match) => match[1]),
    );
    expect(used.length).toBeGreaterThan(20);
    expect(used.filter((name) => !Object.hasOwn(hostFunctions, name))).toEqual([]);
  });
});
