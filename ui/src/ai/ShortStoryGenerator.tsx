// The short story generator, loaded with the add-work dialog's choice.
export { ShortStoryGenerator } from './story/ShortStoryGenerator';
