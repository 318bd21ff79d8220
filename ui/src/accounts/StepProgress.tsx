// Equal segments; a segment is filled once the current step has reached it.
export function StepProgress({ step, steps }: { step: number; steps: number }) {
  return (
    <div className="flex gap-2" role="progressbar" aria-valuemin={1} aria-valuemax={steps} aria-valuenow={step}>
      {Array.from({ length: steps }, (_, index) => (
        <span key={index} className={`h-1.5 flex-1 rounded-full transition-colors duration-300 ${index < step ? 'bg-primary' : 'bg-secondary'}`} />
      ))}
    </div>
  );
}

// The box that ends a finished form.
export function SuccessBox({ text }: { text: string }) {
  return <p className="rounded-xl border border-success/40 bg-success/10 px-4 py-4 text-center font-semibold text-success">{text}</p>;
}
