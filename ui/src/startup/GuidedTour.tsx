import { X } from 'lucide-react';
import { useEffect, useRef, useState, type ReactNode } from 'react';
import { createPortal } from 'react-dom';

import { backdropOf, placeCard, type Box, type CardPlace, type TourPosition } from './tourPlacement';

export interface TourStep {
  id: number;
  title: string;
  content: ReactNode;
  targetSelector?: string;
  position?: TourPosition;
  x?: number;
  y?: number;
  highlightRadius?: number;
}

interface Props {
  stepId: number;
  steps: TourStep[];
  onClose: () => void;
  onComplete: () => void;
}

function targetOf(step: TourStep): Element | null {
  if (step.x !== undefined && step.y !== undefined) return null;
  return step.targetSelector ? document.querySelector(step.targetSelector) : null;
}

const boxOf = (element: Element | null): Box | null => {
  if (!element) return null;
  const { left, top, width, height } = element.getBoundingClientRect();
  return { left, top, width, height };
};

// A tour over the page: one card at a time, pointing at its step's element
// through a spotlight in the dimmed backdrop.
export function GuidedTour({ stepId, steps, onClose, onComplete }: Props) {
  const shown = steps.filter((step) => step.id >= stepId);
  const [index, setIndex] = useState(0);
  const [cardVisible, setCardVisible] = useState(false);
  const [placed, setPlaced] = useState<{ place: CardPlace; target: Box | null } | null>(null);
  const timers = useRef<number[]>([]);

  const cancel = () => {
    timers.current.forEach((timer) => window.clearTimeout(timer));
    timers.current = [];
  };

  const moveTo = (next: number) => {
    cancel();
    setCardVisible(false);
    timers.current.push(
      window.setTimeout(() => {
        setIndex(next);
        setPlaced(null);
        const step = shown[next];
        const element = step && targetOf(step);
        element?.scrollIntoView({ behavior: 'smooth', block: 'center' });
        timers.current.push(
          window.setTimeout(() => {
            const target = boxOf(element ?? null);
            const xy = step.x !== undefined && step.y !== undefined ? { x: step.x, y: step.y } : undefined;
            setPlaced({ place: placeCard(target, step.position ?? 'auto', window.innerWidth, window.innerHeight, xy), target });
            timers.current.push(window.setTimeout(() => setCardVisible(true), 50));
          }, 600),
        );
      }, 200),
    );
  };

  useEffect(() => {
    moveTo(0);
    return cancel;
    // the tour starts once, at mount
    // eslint-disable-next-line react-hooks/exhaustive-deps
  }, []);

  if (shown.length === 0) return null;
  const step = shown[index];
  const darkest = getComputedStyle(document.documentElement).getPropertyValue('--theme-darkest-background') || '#000000';
  const spotlight = placed && cardVisible ? backdropOf(placed.target, step.highlightRadius ?? 10, darkest) : backdropOf(null, 0, darkest);
  const close = () => {
    cancel();
    onClose();
  };

  const cardStyle = placed?.place.kind === 'percent'
    ? { left: `${placed.place.left}%`, top: `${placed.place.top}%`, transform: 'translate(-50%, -50%)' }
    : placed
      ? { left: placed.place.left, top: placed.place.top }
      : undefined;

  return createPortal(
    <div className="fixed inset-0 z-[950] font-lora" role="presentation">
      <div className="absolute inset-0 transition-opacity duration-500" style={{ background: spotlight, opacity: cardVisible ? 1 : 0.6 }} onClick={close} />
      {placed && (
        <div className="absolute" style={cardStyle}>
          <TourStepCard
            step={step}
            isVisible={cardVisible}
            currentStep={index}
            totalSteps={shown.length}
            onPrevious={() => index > 0 && moveTo(index - 1)}
            onNext={() => (index === shown.length - 1 ? onComplete() : moveTo(index + 1))}
            onClose={close}
          />
        </div>
      )}
    </div>,
    document.body,
  );
}

interface CardProps {
  step: TourStep;
  isVisible: boolean;
  currentStep: number;
  totalSteps: number;
  onPrevious: () => void;
  onNext: () => void;
  onClose: () => void;
}

export function TourStepCard({ step, isVisible, currentStep, totalSteps, onPrevious, onNext, onClose }: CardProps) {
  const last = currentStep === totalSteps - 1;
  return (
    <div role="dialog" aria-label="guided-tour" className={`w-[24rem] rounded-2xl border border-secondary bg-tertiary p-6 text-text-primary shadow-2xl transition-opacity duration-300 ${isVisible ? 'opacity-100' : 'opacity-0'}`}>
      <div className="flex items-start justify-between gap-3">
        <div className="min-w-0">
          <h3 className="font-display text-xl">{step.title}</h3>
          <div className="mt-2 flex items-center gap-3">
            <span className="rounded-full bg-primary/15 px-2.5 py-0.5 text-xs font-semibold text-primary">{`Étape ${currentStep + 1} sur ${totalSteps}`}</span>
            <span className="flex gap-1">
              {Array.from({ length: totalSteps }, (_, dot) => (
                <span key={dot} className={`h-1.5 w-1.5 rounded-full ${dot <= currentStep ? 'bg-primary' : 'bg-secondary'}`} />
              ))}
            </span>
          </div>
        </div>
        <button type="button" aria-label="Fermer" onClick={onClose} className="cursor-pointer rounded-lg p-1 text-muted hover:bg-secondary hover:text-text-primary">
          <X size={16} aria-hidden />
        </button>
      </div>
      <div className="mt-4 text-sm leading-relaxed text-text-secondary">{step.content}</div>
      <div className="mt-6 flex items-center justify-between">
        {currentStep > 0 ? (
          <button type="button" onClick={onPrevious} className="cursor-pointer text-sm text-muted hover:text-text-primary">
            ← Précédent
          </button>
        ) : (
          <span />
        )}
        <button type="button" onClick={onNext} className="cursor-pointer rounded-xl bg-primary-dark px-4 py-2 text-sm font-semibold text-white hover:bg-primary">
          {last ? '🎉 Terminer' : 'Continuer →'}
        </button>
      </div>
    </div>
  );
}
