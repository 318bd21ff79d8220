// The types of the command road: the back end's commands by name, each with
// its argument object and its answer, from the table generated from the
// back end (generated/commandTable.ts).
import { backEndCommandNames, type BackEndCommands } from './generated/commandTable';
import { plannedCommandNames, type PlannedCommandName } from './plannedCommands';

export type { BackEndCommands } from './generated/commandTable';
export type { PlannedCommandName } from './plannedCommands';

export type CommandName = keyof BackEndCommands & string;
export type ArgsOf<N extends CommandName> = BackEndCommands[N]['args'];
export type AnswerOf<N extends CommandName> = BackEndCommands[N]['answer'];

// The record a command takes under `data`, for the commands that take one.
export type DataOf<N extends CommandName> = ArgsOf<N> extends { data: infer D } ? D : never;
export type DataCommandName = { [N in CommandName]: ArgsOf<N> extends { data: unknown } ? N : never }[CommandName];

// Arguments may be left out when the command needs none of its keys.
export type ArgsParameter<N extends CommandName> = Record<string, never> extends ArgsOf<N>
  ? [args?: ArgsOf<N>]
  : [args: ArgsOf<N>];

const registered: ReadonlySet<string> = new Set(backEndCommandNames);
const planned: ReadonlySet<string> = new Set(plannedCommandNames);

export const isCommandName = (name: string): name is CommandName => registered.has(name);
export const isPlannedCommandName = (name: string): name is PlannedCommandName => planned.has(name);
