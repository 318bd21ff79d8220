import type { ChangeEvent } from 'react';

import { useTranslations } from '../i18n/useTranslations';

export interface SelectOption {
  value: string;
  label: string;
}

const sizes = { sm: 'text-xs px-3 py-1.5 rounded-lg', md: 'text-sm px-4 py-2.5 rounded-xl', lg: 'text-base px-5 py-3 rounded-xl' } as const;

interface Props {
  data: SelectOption[];
  defaultValue?: string;
  onChangeCallBack: (event: ChangeEvent<HTMLSelectElement>) => void;
  placeholder?: string;
  disabled?: boolean;
  size?: keyof typeof sizes;
  // the labels are catalogue keys
  translate?: boolean;
  label?: string;
}

// A drop-down of the given rows, led by the placeholder under the value "0".
// It is rebuilt when `defaultValue` changes, so it follows a value changed
// elsewhere; the chosen value is always text.
export function SelectBox({ data, defaultValue, onChangeCallBack, placeholder, disabled = false, size = 'md', translate = false, label }: Props) {
  const t = useTranslations();
  const start = defaultValue === undefined || defaultValue === '' ? '0' : defaultValue;
  return (
    <select
      key={start}
      defaultValue={start}
      onChange={onChangeCallBack}
      disabled={disabled}
      aria-label={label ?? placeholder}
      className={`input-base cursor-pointer ${sizes[size]} ${disabled ? 'cursor-not-allowed opacity-50' : ''}`}
    >
      {placeholder !== undefined && <option value="0">{placeholder}</option>}
      {data.map((row, index) => (
        <option key={`${row.value}-${index}`} value={row.value}>
          {translate ? t(row.label) : row.label}
        </option>
      ))}
    </select>
  );
}
