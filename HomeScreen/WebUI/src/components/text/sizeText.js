import bytes from 'bytes';
import { isMacUserAgent } from './isMacUserAgent.js';

const decimalUnits = ['B', 'KB', 'MB', 'GB', 'TB', 'PB', 'EB', 'ZB', 'YB'];

// macOS shows sizes as its Finder does: units of 1000, two fraction digits in the user's locale.
function decimalSizeText(size) {
  let exponent = 0;
  while (exponent < decimalUnits.length - 1 && Math.abs(size) >= 1000 ** (exponent + 1)) {
    exponent += 1;
  }
  const value = new Intl.NumberFormat(undefined, { minimumFractionDigits: 2, maximumFractionDigits: 2 }).format(
    size / 1000 ** exponent,
  );
  return `${value} ${decimalUnits[exponent]}`.toUpperCase();
}

// The size of a file as the cards and the recent table show it; the empty text when the size is
// unknown (not a number).
export function sizeText(sizeInBytes, userAgent = typeof navigator === 'undefined' ? '' : navigator.userAgent) {
  const size = typeof sizeInBytes === 'number' ? sizeInBytes : Number(sizeInBytes);
  if (sizeInBytes === null || sizeInBytes === undefined || sizeInBytes === '' || !Number.isFinite(size)) {
    return '';
  }
  if (isMacUserAgent(userAgent)) {
    return decimalSizeText(size);
  }
  return bytes(size, { decimalPlaces: 2, fixedDecimals: true, thousandsSeparator: '', unitSeparator: ' ' });
}
