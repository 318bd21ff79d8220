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

// Offline, the dialogs that need the web service (terms, PIN setup,
// changelog) wait for an online start; the home tour does not, and is
// recorded on this machine when finished.
export function pickStartupDialog(state: StartupDialogState): StartupDialog {
  if (state.offline) {
    if (state.showPinVerify) return 'pinVerify';
    return state.homeStepsGuide ? 'homeTour' : null;
  }
  if (!state.termsAccepted) return 'terms';
  if (state.showPinSetup) return 'pinSetup';
  if (!state.changelogDone) return 'changelog';
  if (state.homeStepsGuide) return 'homeTour';
  return null;
}
