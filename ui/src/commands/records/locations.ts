// Records of book location sections, elements and sub-elements.

export interface LocationSubElement {
  id: string;
  name: string;
  description?: string | null;
  [field: string]: unknown;
}

export interface LocationElement {
  id: string;
  name: string;
  description?: string | null;
  subElements: LocationSubElement[];
  [field: string]: unknown;
}

export interface LocationProps {
  id: string;
  name: string;
  elements: LocationElement[];
  seriesLocationId?: string | null;
}

export interface LocationListResponse {
  locations: LocationProps[];
  enabled: boolean;
}

export interface UpdateLocationsResult {
  message: string;
  success: boolean;
}
