// Finished tours: the user's `guideTour` holds one single-key object per
// finished tour; this machine keeps "true"/"false" per tour as well.
export type GuideTour = Record<string, boolean>[] | undefined;

export const tourIds = ['home-basic', 'new-first-book'] as const;
export const tourStorageKey = (id: string) => `guide-tour-${id}`;

export const isTourFinished = (guideTour: GuideTour, id: string) =>
  Array.isArray(guideTour) && guideTour.some((entry) => entry?.[id] === true);

export const withTourFinished = (guideTour: GuideTour, id: string): Record<string, boolean>[] => [...(guideTour ?? []), { [id]: true }];
