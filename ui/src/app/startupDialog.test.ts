// @vitest-environment node
import { expect, it } from 'vitest';

import { pickStartupDialog, type StartupDialogState } from './startupDialog';

const settled: StartupDialogState = { offline: false, showPinVerify: false, termsAccepted: true, showPinSetup: false, changelogDone: true, homeStepsGuide: false };

it.each([
  { name: 'nothing pending', change: {}, dialog: null },
  { name: 'offline with the PIN asked, whatever else waits', change: { offline: true, showPinVerify: true, termsAccepted: false, showPinSetup: true, changelogDone: false, homeStepsGuide: true }, dialog: 'pinVerify' },
  { name: 'offline without the PIN asked: none of the online dialogs', change: { offline: true, termsAccepted: false, changelogDone: false }, dialog: null },
  { name: 'terms before the PIN setup', change: { termsAccepted: false, showPinSetup: true }, dialog: 'terms' },
  { name: 'PIN setup before the changelog', change: { showPinSetup: true, changelogDone: false }, dialog: 'pinSetup' },
  { name: 'changelog before the tour', change: { changelogDone: false, homeStepsGuide: true }, dialog: 'changelog' },
  { name: 'the home tour last', change: { homeStepsGuide: true }, dialog: 'homeTour' },
  { name: 'a PIN asked while online is not drawn', change: { showPinVerify: true }, dialog: null },
  { name: 'offline, the unfinished home tour once the PIN is given', change: { offline: true, termsAccepted: false, changelogDone: false, homeStepsGuide: true }, dialog: 'homeTour' },
  { name: 'offline, the PIN before the home tour', change: { offline: true, showPinVerify: true, homeStepsGuide: true }, dialog: 'pinVerify' },
  { name: 'offline, a PIN setup waits for an online start', change: { offline: true, showPinSetup: true }, dialog: null },
])('$name', ({ change, dialog }) => {
  expect(pickStartupDialog({ ...settled, ...change })).toBe(dialog);
});
