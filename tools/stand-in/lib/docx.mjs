// Just enough of a DOCX reader for the import: the ZIP entry word/document.xml,
// its paragraphs, and chapters cut at each heading paragraph.
import { inflateRawSync } from 'node:zlib';

// The bytes of one ZIP entry, found through the central directory.
export function zipEntry(bytes, wanted) {
  const end = bytes.lastIndexOf(Buffer.from([0x50, 0x4b, 0x05, 0x06]));
  if (end < 0) return null;
  const count = bytes.readUInt16LE(end + 10);
  let at = bytes.readUInt32LE(end + 16);
  for (let i = 0; i < count; i++) {
    if (bytes.readUInt32LE(at) !== 0x02014b50) return null;
    const method = bytes.readUInt16LE(at + 10);
    const compressed = bytes.readUInt32LE(at + 20);
    const nameLength = bytes.readUInt16LE(at + 28);
    const extraLength = bytes.readUInt16LE(at + 30);
    const commentLength = bytes.readUInt16LE(at + 32);
    const local = bytes.readUInt32LE(at + 42);
    const name = bytes.subarray(at + 46, at + 46 + nameLength).toString('utf8');
    if (name === wanted) {
      const dataStart = local + 30 + bytes.readUInt16LE(local + 26) + bytes.readUInt16LE(local + 28);
      const data = bytes.subarray(dataStart, dataStart + compressed);
      return method === 0 ? Buffer.from(data) : inflateRawSync(data);
    }
    at += 46 + nameLength + extraLength + commentLength;
  }
  return null;
}

const decode = (text) => text.replace(/&lt;/g, '<').replace(/&gt;/g, '>').replace(/&quot;/g, '"').replace(/&apos;/g, "'").replace(/&amp;/g, '&');

// Chapters of { index, title, wordCount, paragraphs }; null when the bytes
// are not a readable document.
export function chaptersOfDocx(bytes) {
  let xml;
  try {
    xml = zipEntry(bytes, 'word/document.xml')?.toString('utf8');
  } catch {
    return null;
  }
  if (!xml) return null;
  const chapters = [];
  for (const [, paragraph] of xml.matchAll(/<w:p[ >]([\s\S]*?)<\/w:p>/g)) {
    const text = decode([...paragraph.matchAll(/<w:t(?: [^>]*)?>([^<]*)<\/w:t>/g)].map((m) => m[1]).join(''));
    const heading = /<w:pStyle w:val="(Heading|Titre)\d"/.test(paragraph);
    if (heading || chapters.length === 0) chapters.push({ index: chapters.length, title: heading ? text : `Chapitre ${chapters.length + 1}`, paragraphs: [] });
    if (!heading && text !== '') chapters.at(-1).paragraphs.push(text);
  }
  for (const chapter of chapters) chapter.wordCount = chapter.paragraphs.join(' ').split(/\s+/).filter(Boolean).length;
  return chapters;
}
