// The page's cookies (`lang`, `theme`, `token`), all on the path "/" and
// SameSite=Strict.

export function getCookie(name: string, cookieText = document.cookie): string | null {
  for (const part of cookieText.split(';')) {
    const entry = part.trimStart();
    if (entry.startsWith(`${name}=`)) return entry.slice(name.length + 1);
  }
  return null;
}

export function setCookie(name: string, value: string, days: number, now = Date.now()): void {
  const expires = new Date(now + days * 24 * 60 * 60 * 1000).toUTCString();
  document.cookie = `${name}=${value}; expires=${expires};  path=/;  SameSite=Strict;`;
}

export function deleteCookie(name: string): void {
  document.cookie = `${name}=; expires=Thu, 01 Jan 1970 00:00:00 GMT;  path=/;  SameSite=Strict;`;
}
