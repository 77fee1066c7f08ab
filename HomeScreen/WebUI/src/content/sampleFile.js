import { hostBridge } from '../bridge/HostBridge.js';
import { joinServerUrl } from './serverAddress.js';

function firstFileRecord(sampleFiles) {
  return Array.isArray(sampleFiles) && sampleFiles.length > 0 ? sampleFiles[0] : undefined;
}

function isObject(value) {
  return value !== null && typeof value === 'object';
}

export async function getSampleFileUrl(sampleFiles, bridge = hostBridge) {
  const record = firstFileRecord(sampleFiles);
  if (!isObject(record)) {
    return undefined;
  }
  if ('download_url' in record) {
    return record.download_url;
  }
  if ('uploaded_file' in record) {
    const url = record.uploaded_file?.url;
    if (typeof url === 'string' && url.startsWith('/')) {
      return joinServerUrl(await bridge.getStrapiUri(), url);
    }
    return url;
  }
  return undefined;
}

export function getSampleFileSize(sampleFiles, size) {
  const record = firstFileRecord(sampleFiles);
  if (!isObject(record)) {
    return size;
  }
  if ('download_url' in record) {
    return record.size;
  }
  if ('uploaded_file' in record) {
    return record.uploaded_file?.size;
  }
  return size;
}
