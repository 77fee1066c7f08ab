import { useCallback, useMemo } from 'react';
import { useHostBridge } from '../../bridge/useHostBridge.js';
import { useContentQuery } from '../../content/useContentQuery.js';
import { useHostData } from '../../components/useHostData.js';
import { usePromise } from '../../components/usePromise.js';
import { mergeExamples } from './mergeExamples.js';

// The example list of a page: { examples, reload }. The host's samples show at once; the content
// server's join them when they arrive (never while its answer is pending or after it failed).
// reload asks both again.
export function useExampleList() {
  const bridge = useHostBridge();
  const [hostSamples, , reloadHost] = useHostData(bridge.exampleProjects);
  const [serverPromise, reloadServer] = useContentQuery('sample-projects');
  const server = usePromise(serverPromise);
  const serverSamples = server.status === 'fulfilled' ? server.value : undefined;
  const examples = useMemo(() => mergeExamples(hostSamples, serverSamples), [hostSamples, serverSamples]);
  const reload = useCallback(() => {
    reloadHost();
    reloadServer();
  }, [reloadHost, reloadServer]);
  return { examples, reload };
}
