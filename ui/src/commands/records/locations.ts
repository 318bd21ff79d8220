// Records of book location sections, elements and sub-elements, as the
// back end declares them.
export type {
  Element as LocationElement,
  LocationListResponse,
  LocationProps,
  SubElement as LocationSubElement,
  UpdateLocationsResult,
} from '../generated/commandTable';
