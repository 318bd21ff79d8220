// The commands of the program's closed list that the back end does not
// register yet. Their typed operations carry hand-written records and call
// `invokePlannedCommand`; when the back end registers one, its name leaves
// this list (a test says so) and its operation moves onto `invokeCommand`,
// whose records are generated from the back end.
export const plannedCommandNames = [
] as const;

export type PlannedCommandName = (typeof plannedCommandNames)[number];
