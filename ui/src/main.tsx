import { StrictMode } from 'react';
import { createRoot } from 'react-dom/client';
import { RouterProvider } from 'react-router';

import './index.css';
import { createRouter } from './app/routes';
import { MigrationGate } from './migration/MigrationGate';
import { reloadOnAuthSuccess } from './shell/loginWindow';

reloadOnAuthSuccess();

createRoot(document.getElementById('root')!).render(
  <StrictMode>
    <MigrationGate>
      <RouterProvider router={createRouter()} />
    </MigrationGate>
  </StrictMode>,
);
