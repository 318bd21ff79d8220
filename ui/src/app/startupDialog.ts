// Which start-up dialog the frame draws over itself: at most one, the first
// row that matches.
export type StartupDialog = 'pinVerify' | 'terms' | 'pinSetup' | 'changelog' | 'homeTour' | null;

export interface StartupDialogState {
  offline: boolean;
  showPinVerify: boolean;
  termsAccepted: boolean;
  showPinSetup: boolean;
  changelogDone: boolean;
  homeStepsGuide: boolean;
}

export function pickStartupDialog(state: StartupDialogState): StartupDialog {
  if (state.offline) return state.showPinVerify ? 'pinVerify' : null;
  if (!state.termsAccepted) return 'terms';
  if (state.showPinSetup) return 'pinSetup';
  if (!state.changelogDone) return 'changelog';
  if (state.homeStepsGuide) return 'homeTour';
  return null;
}
