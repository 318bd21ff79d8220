// The page's own navigation, behind one object so tests can watch it.
export const page = {
  reload: () => window.location.reload(),
  // Loads a path of the application as a new page.
  load: (path: string) => window.location.assign(path),
};
