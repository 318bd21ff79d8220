// Hands a file to the web view as a download: a temporary link to an object
// URL of the file, clicked, removed, the URL released.
export function saveDownload(file: Blob, fileName: string) {
  const url = URL.createObjectURL(file);
  const link = document.createElement('a');
  link.href = url;
  link.download = fileName;
  link.hidden = true;
  document.body.appendChild(link);
  link.click();
  link.remove();
  // Released a moment later: a web view may read the URL after the click
  // has returned.
  setTimeout(() => URL.revokeObjectURL(url), 1000);
}
