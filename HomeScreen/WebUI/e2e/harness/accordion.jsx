import '../../src/styles/index.css';
import { createRoot } from 'react-dom/client';
import { SimpleAccordion } from '../../src/components/SimpleAccordion.jsx';

// One accordion between two buttons, to try it with the keyboard alone.
createRoot(document.getElementById('root')).render(
  <main className="p-8">
    <h1>Accordion</h1>
    <button id="before" type="button">
      Before
    </button>
    <SimpleAccordion title="Section" uniqueId="harness">
      <a id="inside" href="#inside">
        Inside
      </a>
    </SimpleAccordion>
    <button id="after" type="button">
      After
    </button>
  </main>,
);
