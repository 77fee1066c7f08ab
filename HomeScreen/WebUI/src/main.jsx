import './styles/index.css';
import './styles/webFont.css';
import { boot } from './app/boot.js';
import { loadWebFont } from './app/webFont.js';

// `npm run dev` works in a plain browser against the scripted fake host.
if (import.meta.env.DEV && !window.hostApp) {
  import('./testing/devHost.js').then(({ installDevHost }) => installDevHost(window));
}

boot({ loadFont: __WITH_WEB_FONT__ ? loadWebFont : undefined });
