// The desktop web view's engine; Chromium's user agents name AppleWebKit too.
export const isWebKitEngine = (userAgent = typeof navigator === 'undefined' ? '' : navigator.userAgent) =>
  userAgent.includes('AppleWebKit') && !/Chrome|Chromium|Edg/.test(userAgent);

// The engines whose pages drop the first-line indent of paragraphs.
export const indentLimitedEngine = () => isWebKitEngine();
