// The generation stream as the service sends it: one "data: <json>" line
// per event, the body cut into pieces sent one after another with a pause
// between them. The cuts fall where a reader has to join pieces: inside the
// "data: " prefix of the first line, in the middle of every line and inside
// the first character that takes several bytes. Each stream is noted in
// `notes`, with whether the caller closed the connection before the end.

export function eventLines(events) {
  return Buffer.from(events.map((event) => `data: ${JSON.stringify(event)}\n`).join(''), 'utf8');
}

// Byte offsets at which the body is cut.
export function cutPoints(body) {
  const points = new Set([3]);
  let lineStart = 0;
  for (let at = 0; at < body.length; at++) {
    if (body[at] !== 0x0a) continue;
    points.add(lineStart + Math.floor((at - lineStart) / 2));
    lineStart = at + 1;
  }
  const firstWide = body.findIndex((byte) => byte >= 0xc0);
  if (firstWide >= 0) points.add(firstWide + 1);
  return [...points].filter((point) => point > 0 && point < body.length).sort((a, b) => a - b);
}

export function piecesOf(body) {
  const bounds = [0, ...cutPoints(body), body.length];
  return bounds.slice(1).map((end, index) => body.subarray(bounds[index], end));
}

const pause = (ms) => new Promise((resolve) => setTimeout(resolve, ms));

// Sends the events; `closing` (the closing object) is made only once every
// piece before it has gone out, so a stream stopped early costs nothing.
// Answers the stream's note once the body has ended or the caller left.
export async function sendEventStream(res, { notes, path, userId, events, closing, delayMs }) {
  const note = { path, userId, piecesSent: 0, finished: false, closedEarly: false, startedAt: Date.now() };
  notes.push(note);
  res.on('close', () => {
    if (!note.finished) note.closedEarly = true;
  });
  res.writeHead(200, { 'Content-Type': 'text/event-stream; charset=utf-8', 'Cache-Control': 'no-cache' });
  const send = async (body) => {
    for (const piece of piecesOf(body)) {
      if (note.closedEarly) return false;
      await pause(delayMs);
      if (note.closedEarly) return false;
      res.write(piece);
      note.piecesSent += 1;
    }
    return true;
  };
  if ((await send(eventLines(events))) && (await send(eventLines(closing ? [closing()] : [])))) {
    note.finished = true;
    res.end();
  }
  return note;
}
