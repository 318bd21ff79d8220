const sizes = {
  sm: { track: 'h-5 w-9', knob: 'h-4 w-4', on: 'translate-x-4' },
  md: { track: 'h-6 w-11', knob: 'h-5 w-5', on: 'translate-x-5' },
} as const;

interface Props {
  checked: boolean;
  onChange: (checked: boolean) => void;
  disabled?: boolean;
  size?: keyof typeof sizes;
  // the switch's accessible name, when no visible label names it
  label?: string;
}

// An on/off switch; a click asks for the opposite of what it shows.
export function ToggleSwitch({ checked, onChange, disabled = false, size = 'md', label }: Props) {
  const look = sizes[size];
  return (
    <button
      type="button"
      role="switch"
      aria-checked={checked}
      aria-label={label}
      disabled={disabled}
      onClick={() => onChange(!checked)}
      className={`relative inline-flex shrink-0 items-center rounded-full p-0.5 transition-colors duration-200 ${look.track} ${checked ? 'bg-primary' : 'bg-gray-dark'} ${
        disabled ? 'cursor-not-allowed opacity-50' : 'cursor-pointer'
      }`}
    >
      <span className={`rounded-full bg-gray-light shadow transition-transform duration-200 ${look.knob} ${checked ? look.on : 'translate-x-0'}`} />
    </button>
  );
}
