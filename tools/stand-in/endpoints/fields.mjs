// Small checks of request bodies shared by the endpoint families.

export function textField(body, key) {
  const value = body != null && typeof body === 'object' ? body[key] : undefined;
  return typeof value === 'string' ? value : '';
}

export function isObjectBody(body) {
  return body != null && typeof body === 'object' && !Array.isArray(body);
}
