// The error a request to the web service raises when it is answered outside
// the 2xx range: the service's message and the HTTP status.
export class ApiError extends Error {
  readonly statusCode: number;

  constructor(message: string, statusCode: number) {
    super(message);
    this.name = 'ApiError';
    this.statusCode = statusCode;
  }
}
