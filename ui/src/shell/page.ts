// The page's own navigation, behind one object so tests can watch it.
export const page = {
  reload: () => window.location.reload(),
};
