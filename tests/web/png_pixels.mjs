// The RGB of each pixel of a PNG of 8 bits or fewer per sample, not interlaced: enough to read
// what `render --format png` writes, without a library.
import { inflateSync } from 'node:zlib';

function paeth(a, b, c) {
  const p = a + b - c;
  const pa = Math.abs(p - a);
  const pb = Math.abs(p - b);
  const pc = Math.abs(p - c);
  return pa <= pb && pa <= pc ? a : pb <= pc ? b : c;
}

export function pngPixels(bytes) {
  let offset = 8;
  let header = null;
  let palette = null;
  const data = [];
  while (offset < bytes.length) {
    const length = bytes.readUInt32BE(offset);
    const type = bytes.toString('latin1', offset + 4, offset + 8);
    const body = bytes.subarray(offset + 8, offset + 8 + length);
    if (type === 'IHDR') {
      header = { width: body.readUInt32BE(0), height: body.readUInt32BE(4), depth: body[8],
        colorType: body[9], interlace: body[12] };
    } else if (type === 'PLTE') {
      palette = body;
    } else if (type === 'IDAT') {
      data.push(body);
    }
    offset += 12 + length;
  }
  const { width, height, depth, colorType } = header;
  if (header.interlace !== 0 || depth > 8) throw new Error('an unsupported PNG');
  const channels = { 0: 1, 2: 3, 3: 1, 4: 2, 6: 4 }[colorType];
  const bitsPerPixel = channels * depth;
  const stride = Math.ceil((width * bitsPerPixel) / 8);
  const step = Math.max(1, bitsPerPixel / 8);
  const raw = inflateSync(Buffer.concat(data));
  const rows = Buffer.alloc(stride * height);
  for (let y = 0; y < height; ++y) {
    const filter = raw[y * (stride + 1)];
    for (let x = 0; x < stride; ++x) {
      const value = raw[y * (stride + 1) + 1 + x];
      const left = x >= step ? rows[y * stride + x - step] : 0;
      const up = y > 0 ? rows[(y - 1) * stride + x] : 0;
      const upLeft = y > 0 && x >= step ? rows[(y - 1) * stride + x - step] : 0;
      const predicted = [0, left, up, (left + up) >> 1, paeth(left, up, upLeft)][filter];
      rows[y * stride + x] = (value + predicted) & 0xff;
    }
  }
  const rgb = Buffer.alloc(width * height * 3);
  for (let y = 0; y < height; ++y) {
    for (let x = 0; x < width; ++x) {
      const bit = x * bitsPerPixel;
      let sample = rows[y * stride + (bit >> 3)];
      if (depth < 8) sample = (sample >> (8 - depth - (bit & 7))) & ((1 << depth) - 1);
      const at = (y * width + x) * 3;
      if (colorType === 3) {
        palette.copy(rgb, at, sample * 3, sample * 3 + 3);
      } else if (colorType === 0 || colorType === 4) {
        const grey = depth < 8 ? Math.round((sample * 255) / ((1 << depth) - 1)) : sample;
        rgb[at] = rgb[at + 1] = rgb[at + 2] = grey;
      } else {
        const start = y * stride + x * step;
        rows.copy(rgb, at, start, start + 3);
      }
    }
  }
  return { width, height, rgb };
}
