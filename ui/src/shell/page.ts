// The page's own navigation and state, behind one object so tests can
// watch and reset it.
export const page = {
  reload: () => window.location.reload(),
  // Set once this page has announced a sign-in to every window: it closes
  // itself rather than reload on its own announcement (a reload racing the
  // close could keep the sign-in page where the application should appear).
  signInAnnounced: false,
};
